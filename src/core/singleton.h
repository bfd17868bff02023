#pragma once

#include <memory>

namespace ferrowick {

/// How long a singleton lives.
enum class Lifetime {
    Game,        ///< Until the game restarts, as it does after a save is restored.
    Application, ///< Until the application ends: factories and caches of files that never change.
};

/// Destroys every singleton of `Lifetime::Game`, the youngest first. Their next user makes them anew.
void resetGameSingletons();

/// Destroys every singleton: those of the game, then those of the application.
void resetAllSingletons();

namespace detail {
void rememberSingleton(Lifetime lifetime, void (*destroy)());
void forgetSingleton(void (*destroy)());
} // namespace detail

/// The one instance of a manager, made by its first user and known to the two reset functions above.
///
/// A singleton that another one uses in its constructor is older, and so outlives it. Game thread only.
template <class T, Lifetime kLifetime = Lifetime::Game>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& instance() {
        if (!instance_) [[unlikely]] {
            instance_ = std::make_unique<T>().release();
            detail::rememberSingleton(kLifetime, &destroyInstance);
        }
        return *instance_;
    }

    /// The instance if there is one. Destructors use this, so that they never bring a manager back.
    static T* existingInstance() { return instance_; }

    static void destroyInstance() {
        const std::unique_ptr<T> doomed(instance_);
        instance_ = nullptr;
        detail::forgetSingleton(&destroyInstance);
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    // A plain pointer, so that nothing is torn down in the unknown order of static destruction.
    static inline T* instance_ = nullptr;
};

} // namespace ferrowick
