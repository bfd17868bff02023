#pragma once

#include "components/effects/battle_state.h"
#include "core/events/battle_events.h"
#include "core/events/progress_events.h"
#include "game/brindor_game.h"
#include "support/arena.h"
#include "support/prepared_save.h"

#include <string_view>
#include <vector>

namespace ferrowick::test {

/// Lets a fixture make its save before its world.
struct SmallSave {
    explicit SmallSave(std::string_view moreDesign);

    PreparedSave save;
};

/// An `Arena` with a save, a battle manager and a robot, for whole battles on the small design, with the units of
/// `small_field`.
class Battlefield : public SmallSave, public Arena {
protected:
    /// `moreDesign` is SQL that changes the small design.
    explicit Battlefield(std::string_view moreDesign = {});

    /// Starts the game on the save as it has been prepared, and sets up the field as the battle screen does.
    void enter();

    /// Makes these, written as in a wave file without the brackets, the waves of every kind of battle.
    void writeWaves(std::string_view waves) const;

    static BrindorGame& game() { return BrindorGame::instance(); }
    GameObjectPtr robot() const { return manager->get<BrindorManagerComp>()->getRobot(); }
    SpawnWaveComp& wave() const { return *manager->get<SpawnWaveComp>(); }
    static std::vector<GameObjectPtr> tagged(Tag tag) { return GameManager::instance().getAllGameObjectsByTag(tag); }
    static std::vector<GameObjectPtr> named(std::string_view prefabName);

    /// Takes all its health; it dies in the next frame.
    static void kill(const GameObjectPtr& unit) { unit->get<HealComp>()->setCurrentHP(0); }
    /// Kills every monster that comes until the battle ends, and tells whether it did.
    bool fightToTheEnd();

    GameObjectPtr manager;
    const std::vector<EndBattleEvent>& ends = record<EndBattleEvent>();
};

} // namespace ferrowick::test
