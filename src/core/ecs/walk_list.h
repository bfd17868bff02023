#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace ferrowick {

/// An ordered list of shared pointers that may change in any way while it is walked, also by nested walks.
///
/// A walk visits each entry at most once, never one that has been removed, and keeps the current one alive.
/// A plain `for` walks it from first to last and leaves out entries that are added meanwhile.
template <class T>
class WalkList {
public:
    using Entry = std::shared_ptr<T>;

    struct End {};

    /// One walk. While any is under way removed entries leave a gap, so that positions stay put.
    class Cursor {
    public:
        enum class Course { Forward, Growing, Backward };

        Cursor(const WalkList& list, Course course) : list_(list), course_(course), length_(list.entries_.size()) {
            ++list_.walks_;
            ++*this;
        }
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;
        ~Cursor() {
            if (--list_.walks_ == 0)
                list_.closeGaps();
        }

        const Entry& operator*() const { return current_; }
        bool operator==(End) const { return !current_; }

        Cursor& operator++() {
            const std::vector<Entry>& entries = list_.entries_;
            const std::size_t length = course_ == Course::Growing ? entries.size() : length_;
            current_.reset();
            for (; !current_ && steps_ < length; ++steps_)
                current_ = entries[course_ == Course::Backward ? length - 1 - steps_ : steps_];
            return *this;
        }

    private:
        const WalkList& list_;
        Course course_;
        std::size_t length_;
        std::size_t steps_ = 0;
        Entry current_;
    };

    /// The list as a range with another course.
    struct Walk {
        const WalkList& list;
        typename Cursor::Course course;

        Cursor begin() const { return {list, course}; }
        End end() const { return {}; }
    };

    Cursor begin() const { return {*this, Cursor::Course::Forward}; }
    End end() const { return {}; }

    /// From last to first.
    Walk backward() const { return {*this, Cursor::Course::Backward}; }

    /// From first to last, on through the entries that are added meanwhile.
    Walk growing() const { return {*this, Cursor::Course::Growing}; }

    std::size_t size() const { return entries_.size() - gaps_; }
    bool empty() const { return size() == 0; }
    bool contains(const T* item) const { return find(item) != entries_.end(); }

    /// The first entry, or an empty pointer.
    Entry front() const { return *begin(); }

    void add(Entry item) { entries_.push_back(std::move(item)); }

    /// Removes the first entry that is this item, and tells whether there was one.
    bool remove(const T* item) {
        const auto found = find(item);
        if (found == entries_.end())
            return false;
        const Entry last = std::move(*found); // Dies only once the list is in order again.
        if (walks_ > 0)
            ++gaps_;
        else
            entries_.erase(found);
        return true;
    }

    void clear() {
        for (const Entry& entry : backward())
            remove(entry.get());
    }

private:
    auto find(const T* item) const {
        if (!item)
            return entries_.end();
        return std::find_if(entries_.begin(), entries_.end(), [item](const Entry& one) { return one.get() == item; });
    }

    void closeGaps() const {
        if (gaps_ > 0)
            std::erase(entries_, nullptr);
        gaps_ = 0;
    }

    mutable std::vector<Entry> entries_;
    mutable std::size_t gaps_ = 0;
    mutable int walks_ = 0;
};

} // namespace ferrowick
