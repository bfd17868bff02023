#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace engine {

/// Where the objects that a frame walks by the thousand live: the scene's nodes and their actions, and the game's
/// objects and components. Spread over the general heap they touch more pages than the processor can keep the addresses
/// of; packed together on large pages they need few. The arena reserves one stretch of address space, carves blocks
/// from it in 16-byte size classes, each class from runs of its own, and hands a freed block out again before fresh
/// space, lowest address first, so the crowd stays dense and the objects of one kind stay among their own. A block too
/// large for any class, or one asked for once the reserve is spent, comes from the general heap. Sanitizer builds use
/// the general heap throughout, so that a use after free is still caught. Any thread may allocate and free.
namespace object_arena {

void* allocate(std::size_t size, std::size_t alignment);
void deallocate(void* block, std::size_t size, std::size_t alignment) noexcept;

} // namespace object_arena

/// A base that places every object of its class and of those derived from it in the arena whenever it is made with
/// `new`, so that the places that make them need not know.
class ArenaPlaced {
public:
    // The arena frees a block by its size, so only the sized forms of delete are given: an unsized one would be chosen
    // over them.
    static void* operator new(std::size_t size) { // NOLINT(misc-new-delete-overloads)
        return object_arena::allocate(size, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    }
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return object_arena::allocate(size, static_cast<std::size_t>(alignment));
    }
    static void operator delete(void* block, std::size_t size) noexcept {
        object_arena::deallocate(block, size, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    }
    static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept {
        object_arena::deallocate(block, size, static_cast<std::size_t>(alignment));
    }

protected:
    ArenaPlaced() = default;
    ~ArenaPlaced() = default;
};

/// The allocator by which `makeInArena` places an object and its reference count in one block of the arena.
template <class T>
struct ArenaAllocator {
    using value_type = T;

    ArenaAllocator() = default;
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(object_arena::allocate(count * sizeof(T), alignof(T))); }
    void deallocate(T* block, std::size_t count) noexcept {
        object_arena::deallocate(block, count * sizeof(T), alignof(T));
    }

    template <class U>
    bool operator==(const ArenaAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

/// `std::make_shared` in the arena.
template <class T, class... Arguments>
std::shared_ptr<T> makeInArena(Arguments&&... arguments) {
    return std::allocate_shared<T>(ArenaAllocator<T>(), std::forward<Arguments>(arguments)...);
}

} // namespace engine
