#pragma once

#include "support/prepared_save.h"

namespace ferrowick::test {

/// Makes the save that of a player at wave 105, who has everything unlocked and something of everything: a promoted
/// army in the first deck, fame, skill points, boosters, castles, research at each stage, chests, billets, materials
/// and worn and spare equipment. Times are set against `engine::clock::now`.
void prepareLateGame(PreparedSave& save);

} // namespace ferrowick::test
