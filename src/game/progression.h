#pragma once

#include <cstdint>

namespace ferrowick {

/// How an amount of coins grows with the player's wave: in stages of five waves, faster and faster for a hundred
/// stages, and evenly from then on. It is 0 for waves 5 to 9, and negative before them.
struct WaveCurve {
    std::int64_t step = 0;
    std::int64_t acceleration = 0;
    std::int64_t lateStep = 0;

    std::int64_t at(int wave) const;
};

/// The curves of levels: what they cost the player, and what they give a monster.
///
/// They read no state. Their single precision and their order of operations are part of the game's balance.
class LevelFormulas {
public:
    /// The coins for `count` levels from `level`, each rounded to 50. The price rises quadratically up to `initLevel`,
    /// and linearly beyond it, where every level of one purchase costs as much as its first.
    static std::int64_t getUplevelPrice(float initCoin, float growth, int initLevel, int level, int count);

    /// Rises by a growing step for ten levels, then by `growth` a level.
    static float getMonsterMoney(float base, float growth, int level);
    static float getMonsterExp(float base, float growth, int level) { return getMonsterMoney(base, growth, level); }

    /// Health or damage: each level adds `growth`, and one percent more of it for every twenty levels passed.
    static float getMonsterPower(float base, float growth, int level);
};

} // namespace ferrowick
