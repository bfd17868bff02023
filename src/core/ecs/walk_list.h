#pragma once

#include "core/ecs/address_map.h"

#include <algorithm>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

namespace ferrowick {

template <class T>
class WalkList;

/// Where an item stands on the one `WalkList` that holds it, kept in the item as a public member `walkPlace`.
///
/// The list then finds the item through the item itself, which whoever adds or removes it has at hand, instead of
/// through its index, whose slots lie anywhere. An item of such a class must never be on two lists at once, nor twice
/// on one. Only the list reads and writes it.
class WalkPlace {
private:
    template <class T>
    friend class WalkList;

    static constexpr std::uint32_t kUnlisted = std::numeric_limits<std::uint32_t>::max();

    std::uint32_t position_ = kUnlisted;
};

/// Whether the items of a class keep their own `WalkPlace`.
template <class T>
concept KeepsWalkPlace = std::same_as<decltype((std::declval<T&>().walkPlace)), WalkPlace&>;

/// An ordered list of shared pointers that may change in any way while it is walked, also by nested walks.
///
/// A walk visits each entry at most once, never one that has been removed, and keeps the current one alive unless it
/// borrows it.
/// A plain `for` walks it from first to last and leaves out entries that are added meanwhile.
///
/// Battles list thousands of short-lived components, so finding and removing one must not cost a pass over the list:
/// an index keeps where each item first stands, unless the item keeps its `WalkPlace` itself, and removal leaves a gap
/// that is closed only when gaps make up half of the list and no walk is under way.
template <class T>
class WalkList {
public:
    using Entry = std::shared_ptr<T>;

    struct End {};

    enum class Course { Forward, Growing, Backward };

    /// How a walk holds the entry at hand. A share keeps it alive through anything that the step does. A borrowed entry
    /// is a plain pointer, which costs no locked count on the entry's own line: it suits a list whose entries something
    /// else keeps alive for as long as the walk lasts, even once they are off the list. The step may then change the
    /// list in any way, since the walk finds its place again by position.
    enum class Hold { Share, Borrow };

    /// One walk. While any is under way removed entries leave a gap, so that positions stay put.
    template <Hold kHold>
    class BasicCursor {
    public:
        using Held = std::conditional_t<kHold == Hold::Share, const Entry&, T*>;

        BasicCursor(const WalkList& list, Course course) : list_(list), course_(course), length_(list.entries_.size()) {
            ++list_.walks_;
            ++*this;
        }
        BasicCursor(const BasicCursor&) = delete;
        BasicCursor& operator=(const BasicCursor&) = delete;
        ~BasicCursor() {
            if (--list_.walks_ == 0)
                list_.closeGaps();
        }

        /// The entry at hand: the walk's share of it, or the borrowed item.
        Held operator*() const { return current_; }
        bool operator==(End) const { return !current_; }

        BasicCursor& operator++() {
            const std::vector<Entry>& entries = list_.entries_;
            const std::size_t length = course_ == Course::Growing ? entries.size() : length_;
            current_ = {};
            for (; !current_ && steps_ < length; ++steps_) {
                const Entry& entry = entries[course_ == Course::Backward ? length - 1 - steps_ : steps_];
                if constexpr (kHold == Hold::Share)
                    current_ = entry;
                else
                    current_ = entry.get();
            }
            // Walks are bound by memory, so the entries to come are fetched while this one is worked on. An entry made
            // by `make_shared` has its counts just in front of it, which the next step's share writes.
            if constexpr (kHold == Hold::Share) {
                if (const T* coming = ahead(kFetchAhead))
                    __builtin_prefetch(reinterpret_cast<const char*>(coming) - kCountsSize, 1);
            }
            return *this;
        }

        /// The entry that the walk reaches so many steps on, if the list stays as it is; null past its end.
        const T* ahead(std::size_t distance) const {
            const std::vector<Entry>& entries = list_.entries_;
            const std::size_t length = course_ == Course::Growing ? entries.size() : length_;
            const std::size_t step = steps_ - 1 + distance;
            if (step >= length)
                return nullptr;
            return entries[course_ == Course::Backward ? length - 1 - step : step].get();
        }

    private:
        static constexpr std::size_t kFetchAhead = 8;
        static constexpr std::size_t kCountsSize = 2 * sizeof(int) + sizeof(void*);

        const WalkList& list_;
        Course course_;
        std::size_t length_;
        std::size_t steps_ = 0;
        std::conditional_t<kHold == Hold::Share, Entry, T*> current_{};
    };
    using Cursor = BasicCursor<Hold::Share>;
    using BorrowingCursor = BasicCursor<Hold::Borrow>;

    /// The list as a range with another course or hold.
    template <Hold kHold>
    struct BasicWalk {
        const WalkList& list;
        Course course;

        BasicCursor<kHold> begin() const { return {list, course}; }
        End end() const { return {}; }

        /// The same course, borrowing each entry.
        BasicWalk<Hold::Borrow> borrowed() const { return {list, course}; }
    };
    using Walk = BasicWalk<Hold::Share>;

    Cursor begin() const { return {*this, Course::Forward}; }
    End end() const { return {}; }

    /// From last to first.
    Walk backward() const { return {*this, Course::Backward}; }

    /// From first to last, on through the entries that are added meanwhile.
    Walk growing() const { return {*this, Course::Growing}; }

    /// From first to last, borrowing each entry: for lists whose entries are kept alive elsewhere.
    BasicWalk<Hold::Borrow> borrowed() const { return {*this, Course::Forward}; }

    std::size_t size() const { return entries_.size() - gaps_; }
    bool empty() const { return size() == 0; }
    bool contains(const T* item) const {
        if constexpr (KeepsWalkPlace<T>)
            return item && item->walkPlace.position_ != WalkPlace::kUnlisted;
        else
            return index_.contains(item);
    }

    /// The first entry, or an empty pointer.
    Entry front() const { return *begin(); }

    void add(Entry item) {
        if (!item)
            return;
        if constexpr (KeepsWalkPlace<T>) {
            // A second place would overwrite the first, and the list that holds it could then lose its entry.
            assert(item->walkPlace.position_ == WalkPlace::kUnlisted);
            item->walkPlace.position_ = static_cast<std::uint32_t>(entries_.size());
        } else {
            ++index_.tryEmplace(item.get(), Place{entries_.size(), 0}).count;
        }
        entries_.push_back(std::move(item));
    }

    /// Removes the first entry that is this item, and tells whether there was one.
    bool remove(const T* item) {
        Entry last; // Dies only once the list is in order again.
        if (!takeFirst(item, last))
            return false;
        ++gaps_;
        if (walks_ == 0)
            closeGaps();
        return true;
    }

    void clear() {
        for (const Entry& entry : backward())
            remove(entry.get());
    }

private:
    /// Where an item first stands, and how often it is listed.
    struct Place {
        std::size_t first;
        std::size_t count;
    };

    /// Moves the item's first entry out into `taken`, and leaves a gap there. False when the item is not listed.
    bool takeFirst(const T* item, Entry& taken) {
        if constexpr (KeepsWalkPlace<T>) {
            if (!contains(item))
                return false;
            taken = std::move(entries_[item->walkPlace.position_]);
            taken->walkPlace.position_ = WalkPlace::kUnlisted;
            return true;
        } else {
            return index_.changeOrErase(item, [&](Place& place) {
                taken = std::move(entries_[place.first]);
                if (--place.count == 0)
                    return false;
                place.first = nextPosition(item, place.first + 1);
                return true;
            });
        }
    }

    std::size_t nextPosition(const T* item, std::size_t from) const {
        while (entries_[from].get() != item)
            ++from;
        return from;
    }

    /// Closes the gaps once they make up half of the list, which keeps a removal's share of the work constant.
    void closeGaps() const {
        if (gaps_ * 2 > entries_.size())
            pack();
    }

    /// Every walk ends with the check above, and its loop compiles leaner when this seldom needed part stays out of it.
    /// Only the entries after the first gap move, so only their places are written.
    [[gnu::noinline]] void pack() const {
        const auto firstGap = std::find(entries_.begin(), entries_.end(), nullptr);
        const auto moved = static_cast<std::size_t>(firstGap - entries_.begin());
        entries_.erase(std::remove(firstGap, entries_.end(), nullptr), entries_.end());
        gaps_ = 0;
        if constexpr (KeepsWalkPlace<T>) {
            for (std::size_t position = moved; position < entries_.size(); ++position)
                entries_[position]->walkPlace.position_ = static_cast<std::uint32_t>(position);
        } else {
            // From the back, so that an item that is listed twice ends with its first position. One that is also
            // listed before the first gap keeps its first position there.
            for (std::size_t position = entries_.size(); position-- > moved;) {
                Place& place = *index_.find(entries_[position].get());
                if (place.first >= moved)
                    place.first = position;
            }
        }
    }

    /// Items that keep their own places need no index.
    struct Unindexed {};

    mutable std::vector<Entry> entries_;
    [[no_unique_address]] mutable std::conditional_t<KeepsWalkPlace<T>, Unindexed, AddressMap<T, Place>> index_;
    mutable std::size_t gaps_ = 0;
    mutable int walks_ = 0;
};

} // namespace ferrowick
