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
/// space, lowest address first, so the crowd stays dense and the objects of one kind stay among their own. Blocks of
/// whole cache lines start on a line, and may be asked for with that alignment. A block too large for any class, or one
/// asked for once the reserve is spent, or with a larger alignment than its class keeps, comes from the general heap.
/// Sanitizer builds use the general heap throughout, so that a use after free is still caught. Any thread may allocate
/// and free.
namespace object_arena {

/// Which runs a block is cut from. Blocks of the same size but of different classes would share runs, and a walk over
/// one class would skip over the others: a class that is walked, such as a component's, asks for a kind of its own.
/// The blocks of one kind must all have the same size.
using Kind = std::size_t;
/// Blocks that are grouped by their size alone.
inline constexpr Kind kBySize = 0;

/// A kind never handed out before, or `kBySize` once there are as many as the arena keeps runs for.
Kind newKind() noexcept;

/// The kind of the class's blocks, the same for the whole run of the program.
template <class T>
Kind kindOf() noexcept {
    static const Kind kind = newKind();
    return kind;
}

/// A block is freed with the size and kind that it was asked for with.
void* allocate(std::size_t size, std::size_t alignment, Kind kind = kBySize);
void deallocate(void* block, std::size_t size, std::size_t alignment, Kind kind = kBySize) noexcept;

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

/// Whether an allocator's blocks are grouped by their size alone or lie among those of their own class.
enum class ArenaGrouping { BySize, ByClass };

/// An allocator in the arena. Blocks grouped by class must all hold one `T`: `makeInArena` places an object and its
/// reference count in one such block.
template <class T, ArenaGrouping kGrouping = ArenaGrouping::BySize>
struct ArenaAllocator {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = ArenaAllocator<U, kGrouping>;
    };

    ArenaAllocator() = default;
    template <class U>
    ArenaAllocator(const ArenaAllocator<U, kGrouping>& /*other*/) noexcept {}

    T* allocate(std::size_t count) {
        return static_cast<T*>(object_arena::allocate(count * sizeof(T), alignof(T), kind()));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        object_arena::deallocate(block, count * sizeof(T), alignof(T), kind());
    }

    template <class U>
    bool operator==(const ArenaAllocator<U, kGrouping>& /*other*/) const noexcept {
        return true;
    }

private:
    static object_arena::Kind kind() noexcept {
        if constexpr (kGrouping == ArenaGrouping::ByClass)
            return object_arena::kindOf<T>();
        else
            return object_arena::kBySize;
    }
};

/// `std::make_shared` in the arena, among the other objects of the class.
template <class T, class... Arguments>
std::shared_ptr<T> makeInArena(Arguments&&... arguments) {
    return std::allocate_shared<T>(ArenaAllocator<T, ArenaGrouping::ByClass>(), std::forward<Arguments>(arguments)...);
}

} // namespace engine
