#include "engine/base/object_arena.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <utility>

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
// Blocks of whole cache lines start on a line, so that an object laid out by lines, such as a game object's slots,
// keeps to them.
constexpr std::size_t kLine = 64;
// Room for a game object, which keeps a slot for every component type, with its reference count.
constexpr std::size_t kLargestBlock = 2048;
constexpr std::size_t kClassCount = kLargestBlock / kStep;
// Kinds of their own beyond this many share their size class's runs.
constexpr std::size_t kKindCount = 256;
constexpr std::size_t kLargePage = std::size_t{2} << 20;
// Blocks of one class are cut in runs of about this much, so that a walk over the objects of one kind reads few pages
// and few lines that it does not need. A run is a whole number of blocks, which keeps its end, and with it the start of
// the next run, off any power of two larger than the block's own.
constexpr std::size_t kRunSize = std::size_t{64} << 10;
// A pool's first run is an eighth of that, and each next one twice the last: most of the kinds have a few blocks in
// play at a time, and the reserve lies on large pages, each of which costs its whole size once any of it is touched.
constexpr std::size_t kFirstRunSize = kRunSize / 8;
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

/// The freed blocks of one size class, as one bit for each step of the reserve, with a summary above: a bit on each
/// level tells whether the word beneath it on the level below has any bit set. The lowest block is also kept by its
/// step, so that taking it needs no search from the top: only the next lowest is looked for, and it is nearly always
/// in the same word. A queue ordered by address would reach into a long-untouched line on every level of its tree
/// instead.
class FreeBlocks {
public:
    static constexpr std::size_t kBitsPerWord = 64;
    static constexpr std::size_t kSteps = kReserveSize / kStep;
    static constexpr std::size_t kLevels = 5;

    /// Words on each level, from the one with a bit for each step up to the single word at the top.
    static constexpr std::array<std::size_t, kLevels> kWords = [] {
        std::array<std::size_t, kLevels> words{};
        std::size_t bits = kSteps;
        for (std::size_t& count : words) {
            count = (bits + kBitsPerWord - 1) / kBitsPerWord;
            bits = count;
        }
        return words;
    }();
    static_assert(kWords.back() == 1, "the top level must be a single word");
    static constexpr std::size_t kTotalWords = [] {
        std::size_t total = 0;
        for (const std::size_t count : kWords)
            total += count;
        return total;
    }();

    /// Lays the levels out in `words`, which holds `kTotalWords` zeros.
    explicit FreeBlocks(std::uint64_t* words) {
        for (std::size_t level = 0; level < kLevels; ++level) {
            levels_[level] = words;
            words += kWords[level];
        }
    }

    void insert(std::size_t step) {
        lowest_ = std::min(lowest_, step);
        for (std::uint64_t* const level : levels_) {
            std::uint64_t& word = level[step / kBitsPerWord];
            const bool wasEmpty = word == 0;
            word |= std::uint64_t{1} << (step % kBitsPerWord);
            if (!wasEmpty)
                return;
            step /= kBitsPerWord;
        }
    }

    /// The step of the lowest block, which is taken out; false when there is none.
    bool takeLowest(std::size_t& step) {
        if (lowest_ == kNone)
            return false;
        step = lowest_;
        // Clears the bit, and the summary bits above it of each word that it leaves empty. The first word that keeps a
        // bit holds the next lowest block beneath its lowest bit, since every block below the one taken was already
        // gone.
        std::size_t index = lowest_;
        for (std::size_t level = 0; level < kLevels; ++level) {
            std::uint64_t& word = levels_[level][index / kBitsPerWord];
            word &= ~(std::uint64_t{1} << (index % kBitsPerWord));
            index /= kBitsPerWord;
            if (word != 0) {
                lowest_ = descend(level, index * kBitsPerWord + static_cast<std::size_t>(std::countr_zero(word)));
                return true;
            }
        }
        lowest_ = kNone;
        return true;
    }

private:
    static constexpr std::size_t kNone = kSteps;

    /// The lowest step beneath bit `bit` of `level`, which is set.
    std::size_t descend(std::size_t level, std::size_t bit) const {
        while (level-- > 0)
            bit = bit * kBitsPerWord + static_cast<std::size_t>(std::countr_zero(levels_[level][bit]));
        return bit;
    }

    std::array<std::uint64_t*, kLevels> levels_{};
    std::size_t lowest_ = kNone;
};

/// The lock around the free blocks and the fresh space. Any thread may allocate, but the game's own thread does nearly
/// all of it and holds the lock for a few dozen instructions, so it is almost never contended: taking it is one
/// exchange and giving it back one store, where a mutex costs two calls into the thread library for every block. A
/// thread that finds it held lets others run until it is free, since the holder may have been preempted.
class BlockLock {
public:
    void lock() noexcept {
        while (held_.exchange(true, std::memory_order_acquire)) {
            while (held_.load(std::memory_order_relaxed))
                std::this_thread::yield();
        }
    }
    void unlock() noexcept { held_.store(false, std::memory_order_release); }

private:
    std::atomic<bool> held_ = false;
};

/// Address space of its own: a page costs memory once it is first touched.
void* mapUntouched(std::size_t size) {
    void* const mapped =
        mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return mapped == MAP_FAILED ? nullptr : mapped;
}

/// The blocks of one size class or one kind: a stretch of whole blocks from which fresh ones are cut, taken from the
/// reserve's unused end when the last is spent, and the blocks freed again.
struct Pool {
    /// Whether it can keep freed blocks; false only when there is no address space left for them.
    bool keepsFreed() {
        if (!freed) {
            void* const words = mapUntouched(FreeBlocks::kTotalWords * sizeof(std::uint64_t));
            if (!words)
                return false;
            freed.emplace(static_cast<std::uint64_t*>(words));
        }
        return true;
    }

    std::byte* next = nullptr;
    std::byte* end = nullptr;
    /// About how long the next run is.
    std::size_t runSize = kFirstRunSize;
    std::optional<FreeBlocks> freed;
    /// For a kind's own pool, the size class of its blocks, from the first that is asked for.
    std::optional<std::size_t> sizeClass;
};

/// The reserved stretch: fresh blocks are cut from its unused end, freed ones wait among their pool's free blocks.
class Reserve {
public:
    Reserve() {
        void* const mapped = mapUntouched(kReserveSize + kLargePage);
        if (!mapped)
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
    void* take(std::size_t sizeClass, Kind kind) {
        const std::lock_guard lock(lock_);
        Pool& pool = poolOf(sizeClass, kind);
        if (std::size_t step = 0; pool.freed && pool.freed->takeLowest(step))
            return begin_ + step * kStep;
        return cutFresh(pool, sizeClass);
    }

    void giveBack(void* block, std::size_t sizeClass, Kind kind) {
        const std::lock_guard lock(lock_);
        poolOf(sizeClass, kind)
            .freed->insert(static_cast<std::size_t>(static_cast<std::byte*>(block) - begin_) / kStep);
    }

    bool holds(const void* block) const { return block >= begin_ && block < end_; }

private:
    /// A kind's own pool holds the size class that it was first asked for; a block of another size shares the runs
    /// of its class, so that a pool never holds blocks of two sizes.
    Pool& poolOf(std::size_t sizeClass, Kind kind) {
        if (kind == kBySize)
            return bySize_[sizeClass];
        Pool& own = byKind_[kind - 1];
        if (!own.sizeClass)
            own.sizeClass = sizeClass;
        return *own.sizeClass == sizeClass ? own : bySize_[sizeClass];
    }

    void* cutFresh(Pool& pool, std::size_t sizeClass) {
        const std::size_t size = (sizeClass + 1) * kStep;
        if (pool.next == pool.end) {
            const std::size_t runSize = size * ((pool.runSize + size - 1) / size);
            // A run of blocks of whole lines begins on a line, and so does each of its blocks. The reserve itself
            // begins on a large page, so its offsets tell where the lines are.
            std::byte* const start = size % kLine == 0 ? begin_ + alignedUp(next_ - begin_, kLine) : next_;
            if (end_ - start < static_cast<std::ptrdiff_t>(runSize) || !pool.keepsFreed())
                return nullptr;
            pool.next = start;
            next_ = start + runSize;
            pool.end = next_;
            pool.runSize = std::min(2 * pool.runSize, kRunSize);
        }
        return std::exchange(pool.next, pool.next + size);
    }

    static std::size_t alignedUp(std::ptrdiff_t offset, std::size_t alignment) {
        return (static_cast<std::size_t>(offset) + alignment - 1) & ~(alignment - 1);
    }

    BlockLock lock_;
    std::byte* begin_ = nullptr;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::array<Pool, kClassCount> bySize_;
    std::array<Pool, kKindCount> byKind_;
};

Reserve& reserve() {
    // Never destroyed, since objects that other statics hold may be let go after it would be.
    static Reserve& instance = *std::make_unique<Reserve>().release();
    return instance;
}

bool fitsAClass(std::size_t size, std::size_t alignment) {
    return size > 0 && size <= kLargestBlock && (alignment <= kStep || (alignment <= kLine && size % kLine == 0));
}

std::atomic<Kind> lastKind = kBySize;

} // namespace

Kind newKind() noexcept {
    const Kind kind = lastKind.fetch_add(1, std::memory_order_relaxed) + 1;
    return kind <= kKindCount ? kind : kBySize;
}

void* allocate(std::size_t size, std::size_t alignment, Kind kind) {
    if (kIsInUse && fitsAClass(size, alignment)) {
        if (void* const block = reserve().take(classOf(size), kind))
            return block;
    }
    return heapAllocate(size, alignment);
}

void deallocate(void* block, std::size_t size, std::size_t alignment, Kind kind) noexcept {
    if (kIsInUse && reserve().holds(block))
        reserve().giveBack(block, classOf(size), kind);
    else
        heapFree(block, alignment);
}

} // namespace engine::object_arena
