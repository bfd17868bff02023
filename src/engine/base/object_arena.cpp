#include "engine/base/object_arena.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <new>
#include <queue>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_ADDRESS_SANITIZER 1
#endif
#endif

namespace engine::object_arena {
namespace {

#ifdef ENGINE_ADDRESS_SANITIZER
constexpr bool kIsInUse = false;
#else
constexpr bool kIsInUse = true;
#endif

constexpr std::size_t kStep = 16;
// Room for a game object, which keeps a slot for every component type, with its reference count.
constexpr std::size_t kLargestBlock = 2048;
constexpr std::size_t kClassCount = kLargestBlock / kStep;
constexpr std::size_t kLargePage = std::size_t{2} << 20;
// Address space only: a page costs memory once it is first touched.
constexpr std::size_t kReserveSize = std::size_t{1} << 30;

std::size_t classOf(std::size_t size) { return (size - 1) / kStep; }

void* heapAllocate(std::size_t size, std::size_t alignment) {
    if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
        return ::operator new (size, std::align_val_t{alignment});
    return ::operator new(size);
}

void heapFree(void* block, std::size_t alignment) noexcept {
    if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
        ::operator delete (block, std::align_val_t{alignment});
    else
        ::operator delete(block);
}

/// The reserved stretch: fresh blocks are cut from its unused end, freed ones wait in their class's queue.
class Reserve {
public:
    Reserve() {
        void* const mapped = mmap(nullptr, kReserveSize + kLargePage, PROT_READ | PROT_WRITE,
                                  MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (mapped == MAP_FAILED)
            return;
        // Large pages cover only whole, aligned stretches of their size.
        const auto address = reinterpret_cast<std::uintptr_t>(mapped);
        const std::uintptr_t aligned = (address + kLargePage - 1) & ~(kLargePage - 1);
        begin_ = static_cast<std::byte*>(mapped) + (aligned - address);
        next_ = begin_;
        end_ = begin_ + kReserveSize;
        madvise(begin_, kReserveSize, MADV_HUGEPAGE);
    }

    /// Null when the reserve is spent.
    void* take(std::size_t sizeClass) {
        const std::lock_guard lock(mutex_);
        auto& freed = freed_[sizeClass];
        if (!freed.empty()) {
            std::byte* const block = freed.top();
            freed.pop();
            return block;
        }
        const std::size_t size = (sizeClass + 1) * kStep;
        if (static_cast<std::size_t>(end_ - next_) < size)
            return nullptr;
        return std::exchange(next_, next_ + size);
    }

    void giveBack(void* block, std::size_t sizeClass) {
        const std::lock_guard lock(mutex_);
        freed_[sizeClass].push(static_cast<std::byte*>(block));
    }

    bool holds(const void* block) const { return block >= begin_ && block < end_; }

private:
    using LowestFirst = std::priority_queue<std::byte*, std::vector<std::byte*>, std::greater<>>;

    std::mutex mutex_;
    std::byte* begin_ = nullptr;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::array<LowestFirst, kClassCount> freed_;
};

Reserve& reserve() {
    // Never destroyed, since objects that other statics hold may be let go after it would be.
    static Reserve& instance = *std::make_unique<Reserve>().release();
    return instance;
}

bool fitsAClass(std::size_t size, std::size_t alignment) {
    return size > 0 && size <= kLargestBlock && alignment <= kStep;
}

} // namespace

void* allocate(std::size_t size, std::size_t alignment) {
    if (kIsInUse && fitsAClass(size, alignment)) {
        if (void* const block = reserve().take(classOf(size)))
            return block;
    }
    return heapAllocate(size, alignment);
}

void deallocate(void* block, std::size_t size, std::size_t alignment) noexcept {
    if (kIsInUse && reserve().holds(block))
        reserve().giveBack(block, classOf(size));
    else
        heapFree(block, alignment);
}

} // namespace engine::object_arena
