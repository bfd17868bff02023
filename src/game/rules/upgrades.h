#pragma once

#include <cstdint>

/// The levels of the robot and the archers, which are bought with coins and have no cap.
namespace ferrowick {

enum class Upgrade { Archer, Robot };

/// The price of `count` levels, starting at `level`.
std::int64_t getRobotUpgradeCoin(int level, int count);
std::int64_t getArcherUpgradeCoin(int level, int count);

/// The player's level, and what the next `count` levels cost.
int upgradeLevel(Upgrade upgrade);
std::int64_t upgradePrice(Upgrade upgrade, int count);

/// Buys `count` levels and has the army follow; false when the coins are short. Purchases come in quick series, so the
/// caller saves the account after the last one: coins and level are one row, and are never stored apart.
bool buyUpgrade(Upgrade upgrade, int count);

/// Have the battle field them afresh at the account's level. Quests count the paid ones.
void reloadRobot(bool isPaid);
void reloadArcher(bool isPaid);

} // namespace ferrowick
