#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace ferrowick {

/// Keeps a callable in its `CallbackSlot`. Dropping the binding empties the slot, unless someone else has filled it
/// since.
using SlotBinding = std::shared_ptr<const void>;

/// Holds at most one callable; the last one given wins, and calling an empty slot does nothing.
///
/// A callable may refill or empty its own slot while it runs.
template <class... Arguments>
class CallbackSlot {
public:
    using Callable = std::function<void(Arguments...)>;

    /// Fills the slot until it is filled again or cleared. For callables that refer to nothing that can go away.
    void set(Callable callable) { kept_ = bind(std::move(callable)); }

    /// Fills the slot for as long as the caller keeps the binding.
    [[nodiscard]] SlotBinding bind(Callable callable) {
        auto shared = std::make_shared<const Callable>(std::move(callable));
        kept_.reset();
        callable_ = shared;
        return shared;
    }

    void clear() {
        kept_.reset();
        callable_.reset();
    }

    explicit operator bool() const { return !callable_.expired(); }

    void operator()(Arguments... arguments) const {
        if (const auto callable = callable_.lock())
            (*callable)(arguments...);
    }

private:
    std::weak_ptr<const Callable> callable_;
    SlotBinding kept_;
};

} // namespace ferrowick
