#pragma once

#include "components/effects/battle_state.h"
#include "core/ecs/game_system.h"
#include "core/events/battle_events.h"
#include "systems/battle/army.h"
#include "systems/battle/battle_account.h"

#include <memory>
#include <optional>

namespace ferrowick {

/// Runs a battle from its beginning to its saved end, and hands the events of the player's side to the `Army` and the
/// `BattleAccount`.
///
/// It is enabled exactly while a battle runs, hears events in and out of battle, and does nothing at all until an
/// object carries a `BrindorManagerComp`. A victory or defeat is marked in one frame and carried out in the next. The
/// end of a battle is one transaction, which whatever the listeners of `EndBattleEvent` write joins.
class BrindorManagerSystem final : public GameSystem {
public:
    BrindorManagerSystem();

    void onStart() override;
    void update(float dt) override;
    void attach(const ComponentPtr& component, const GameObjectPtr& object) override;
    void detach(const ComponentPtr& component, const GameObjectPtr& object) override;

private:
    /// Hears an event only while there is a manager component.
    template <class Event>
    void route(void (BrindorManagerSystem::*handler)(const Event&));
    template <class Part, class Event>
    void route(std::optional<Part>& part, void (Part::*handler)(const Event&));

    void onInitGame(const InitGameEvent& event);
    void onBeginBattle(const BeginBattleEvent& event);
    void onInterruptBattle(const InterruptBattleEvent& event);
    void onWaveEvent(const WaveEvent& event);
    void onUpgradeWave(const UpgradeWaveEvent& event);
    void onReloadRobot(const ReloadRobotEvent& event);
    void onTakeLoot(const TakeLootEvent& event);
    void onChangeAutoEvent(const ChangeAutoEvent& event);
    void onChangeAudioVolumeEvent(const ChangeAudioVolumeEvent& event);

    void checkVictory();
    void checkDefeat();
    void markEnd(BattleEnd type);
    void endBattle(BattleEnd type);
    void advanceWave(SpawnWaveComp& wave) const;
    void playMusic(std::string_view key) const;

    /// These three come and go together.
    std::shared_ptr<BrindorManagerComp> manager_;
    std::optional<Army> army_;
    std::optional<BattleAccount> account_;

    /// The units that joined the battle on the monsters' side and still have health and a team.
    WalkList<GameObject> enemies_;
    /// How many waves a campaign victory advances.
    int waveStep_ = 1;
};

} // namespace ferrowick
