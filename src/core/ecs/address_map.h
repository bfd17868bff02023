#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ferrowick {

/// A map from addresses to small values, kept in one array with open addressing.
///
/// The lists of the systems index thousands of components that come and go every frame. Here a look-up reads one or
/// two neighbouring slots instead of a bucket and a node elsewhere, and adding and removing allocate nothing until the
/// table grows. A removal moves later entries of a run back into the hole, so that no slot is ever left marked dead.
template <class Key, class Value>
class AddressMap {
public:
    std::size_t size() const { return size_; }

    Value* find(const Key* key) {
        if (size_ == 0)
            return nullptr;
        Slot& slot = slots_[slotOf(key)];
        return slot.key ? &slot.value : nullptr;
    }
    const Value* find(const Key* key) const { return const_cast<AddressMap*>(this)->find(key); }
    bool contains(const Key* key) const { return find(key) != nullptr; }

    /// The value of the key, which is given `value` first if the key is new.
    Value& tryEmplace(const Key* key, Value value) {
        if (2 * (size_ + 1) > slots_.size())
            grow();
        Slot& slot = slots_[slotOf(key)];
        if (!slot.key) {
            slot = {key, value};
            ++size_;
        }
        return slot.value;
    }

    /// Removes the key, if it is there.
    void erase(const Key* key) {
        changeOrErase(key, [](Value&) { return false; });
    }

    /// Lets `change` update the key's value, and removes the key when it answers false: one search where a look-up
    /// and a removal would take two. False when the key is not there.
    template <class Change>
    bool changeOrErase(const Key* key, Change&& change) {
        if (size_ == 0)
            return false;
        const std::size_t slot = slotOf(key);
        if (!slots_[slot].key)
            return false;
        if (!change(slots_[slot].value))
            eraseAt(slot);
        return true;
    }

private:
    struct Slot {
        const Key* key = nullptr;
        Value value{};
    };

    static constexpr std::size_t kFirstCapacity = 16;

    /// Empties a slot that holds a key.
    void eraseAt(std::size_t hole) {
        --size_;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t next = (hole + 1) & mask; slots_[next].key; next = (next + 1) & mask) {
            // An entry may fill the hole unless its home lies after the hole, where a search for it would stop first.
            if (((next - homeOf(slots_[next].key)) & mask) >= ((next - hole) & mask)) {
                slots_[hole] = slots_[next];
                hole = next;
            }
        }
        slots_[hole] = {};
    }

    /// Fibonacci hashing: the product's high bits mix all bits of the address, also the low ones that alignment fixes.
    std::size_t homeOf(const Key* key) const {
        constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(key) * kGoldenRatio) >> shift_);
    }

    /// The slot that holds the key, or else the empty one where it would go.
    std::size_t slotOf(const Key* key) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = homeOf(key);
        while (slots_[slot].key && slots_[slot].key != key)
            slot = (slot + 1) & mask;
        return slot;
    }

    /// Doubles the table, which stays at most half full so that runs stay short.
    void grow() {
        std::vector<Slot> old(slots_.empty() ? kFirstCapacity : 2 * slots_.size());
        old.swap(slots_);
        shift_ = 64 - static_cast<unsigned>(std::countr_zero(slots_.size()));
        for (const Slot& slot : old) {
            if (slot.key)
                slots_[slotOf(slot.key)] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
    unsigned shift_ = 64;
};

} // namespace ferrowick
