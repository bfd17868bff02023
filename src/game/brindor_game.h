#pragma once

#include "core/singleton.h"
#include "game/battle_data.h"
#include "game/component_data_files.h"
#include "game/database/transaction.h"
#include "game/play_areas.h"
#include "game/progress/armory.h"
#include "game/progress/boosters.h"
#include "game/progress/decks.h"
#include "game/progress/growth.h"
#include "game/progress/inventory.h"
#include "game/progress/profile.h"
#include "game/progress/roster.h"
#include "game/progress/shop.h"
#include "game/progress/world.h"
#include "game/progression.h"

namespace ferrowick {

/// The game root: every design record with the player's progress laid over it. Each of its bases is one topic.
///
/// Records are loaded once and keep their addresses for as long as the root lives, also through a failed action. A
/// look-up gives null when nothing matches. To change progress, change the record and call its writer at once; a writer
/// tells whether it worked, and writers that belong together go inside a `Transaction`.
class BrindorGame final : public Singleton<BrindorGame>,
                          public Profile,
                          public Roster,
                          public Decks,
                          public Growth,
                          public Inventory,
                          public Armory,
                          public World,
                          public Boosters,
                          public Shop,
                          public PlayAreas,
                          public LevelFormulas,
                          public ComponentDataFiles,
                          private SaveMirror {
public:
    /// Installs the game data, brings the save up to date and loads both. Throws `DatabaseError` when either is
    /// unusable.
    BrindorGame();

    /// The statistics of the battle in progress, or of the last one.
    BattleData battleData;
    void resetBattleData();

    /// Stops and starts the battle's systems; screens go on.
    void pauseGame();
    void resumeGame();
    bool isPause() const { return isPause_; }

private:
    void initGadget();
    void restoreFromSave() override;

    bool isPause_ = false;
};

} // namespace ferrowick
