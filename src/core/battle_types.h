#pragma once

// The vocabulary that components, events, records and screens share. Data files and saves hold these numbers.

namespace ferrowick {

enum class Team { None = 0, Player = 1, Enemy = 2 };

enum class ElementType { None = 0, Thunder = 1, Poison = 2, Ice = 3, Fire = 4, Wind = 5 };

enum class BattleMode { Wave = 0, Endless = 1, Castle = 2, Forest = 3, Dungeon = 4 };

enum class BattleEnd { Interrupted = 0, Victory = 1, Defeat = 2 };

enum class LootType {
    Coin = 0, ///< Counts in the battle's coin tally.
    Experience = 1,
    Material = 2,
    GiftCoin = 3, ///< Shown as a gain, outside the tally.
    CommonItem = 4,
};

/// The kinds of deck slot.
enum class SlotType { None = 0, Gadget = 2, Hero = 7, Pet = 12 };

/// How a skill's energy cost is meant.
enum class EnergyCostType { Fixed = 0, Percent = 1 };

} // namespace ferrowick
