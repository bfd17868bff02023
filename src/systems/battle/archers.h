#pragma once

#include <string>

namespace ferrowick {

/// The archers on the robot's roof at one archer level.
///
/// The first twelve levels fill the twelve places. From then on every third level promotes one place to the next of
/// the four tiers, and the archer who is promoted next swells with each level in between.
class ArcherFormation {
public:
    explicit ArcherFormation(int level);

    /// "Archer_1" to "Archer_4".
    static std::string prefabName(int number);

    /// How many times every place has been filled or promoted, up to 3.
    int getTier() const;

    /// The level of each single archer.
    int getArcherLevel() const;

    /// What that level adds to an archer's damage: faster and faster for five hundred levels, evenly from then on.
    float getDamageBonus() const;

    /// Creates the archers, standing at this height.
    void field(float floor) const;

private:
    void createArcher(int number, int place, float floor, float scale) const;

    int level_;
    /// The places filled and the promotions made, added up.
    int steps_;
};

} // namespace ferrowick
