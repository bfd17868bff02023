#pragma once

#include <string_view>

#include "core/ecs/fwd.h"
#include "support/prepared_save.h"

namespace ferrowick::test {

/// The units, waves and robot of whole battles on the small design, with no test framework behind them, so that the
/// fuzzers can fight too.
///
/// The robot has 100 health and 200 energy and gains 10 and 20 a level. "Monster_Rat" and the flier "Monster_Bat"
/// stand where they enter; they have 10 health and 2 damage, gain 5 and 1 a level, and carry 7 coins. "Boss_Jaw" is
/// the same with a boss's tag. Archers, "Gadget_ArrowShooter", "Hero_Knight", "Pet_Owl" and "Fame_Peasant" have 10
/// damage and gain 1 a level.
namespace small_field {

/// The small design with the texts that a battle shows.
std::string design(std::string_view more = {});

/// Writes the robot's levels and the waves of every kind of battle into the save's assets: two rats, and nothing else.
void writeFiles(const PreparedSave& save);

/// Makes these, written as in a wave file without the brackets, the waves of every kind of battle.
void writeWaves(const PreparedSave& save, std::string_view waves);

/// Registers the prefabs of the units, in a world whose systems all run.
void defineUnits();

/// Starts the game on the save as it is, and sets up the field as the battle screen does. Gives the battle manager.
GameObjectPtr enter();

} // namespace small_field
} // namespace ferrowick::test
