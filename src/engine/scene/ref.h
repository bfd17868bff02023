#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/base/object_arena.h"

/// Handles to scene objects. `Ref` owns and `WeakRef` watches; both can be made from a plain
/// pointer and turn back into one, so functions simply take and return pointers. Game thread only.
namespace engine {

/// Base of everything that handles point to. Its count starts at one, held by whoever makes the
/// object, so a constructor may hand out handles to `this` and an object may live on the stack.
/// What is made with `new` lives in the object arena, since a frame of a crowded scene walks thousands of these.
class RefCounted : public ArenaPlaced {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class WeakRef;

    void retain() const { ++owners_; }
    void release() const;
    std::weak_ptr<const void> watch() const;

    mutable int owners_ = 1;
    mutable std::shared_ptr<const void> lifeToken_;
};

/// An owning handle: the object lives for as long as one exists.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), counted_(object) { retain(); }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    ~Ref() {
        if (counted_)
            counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    template <class... Args>
    static Ref make(Args&&... args) {
        Ref made;
        made.object_ = new T(std::forward<Args>(args)...);
        made.counted_ = made.object_;
        return made;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }
    void reset() { *this = nullptr; }

private:
    void retain() const {
        if (counted_)
            counted_->retain();
    }

    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    // Kept beside the typed pointer so that a member handle needs only a forward declaration of T.
    const RefCounted* counted_ = nullptr;
};

/// Makes an object and returns its first owner.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>::make(std::forward<Args>(args)...);
}

/// A handle that keeps nothing alive and reads as null once its object is gone.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : object_(object) {
        if (object)
            life_ = static_cast<const RefCounted*>(object)->watch();
    }
    template <class U>
    requires std::convertible_to<U*, T*> WeakRef(const Ref<U>& owner) : WeakRef(owner.get()) {}

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    Ref<T> lock() const { return get(); }
    void reset() { *this = nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

} // namespace engine
