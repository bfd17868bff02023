#pragma once

#include "core/battle_types.h"
#include "core/ecs/fwd.h"
#include "core/events/event_bus.h"
#include "core/geometry.h"

#include <cstdint>
#include <string>

// The events on which screens and systems run a battle: its course, the displays, the army, skills and touches.

namespace engine {
struct Touch;
}

namespace ferrowick {

class MapData;

enum class RobotGauge { Health = 0, Energy = 1 };

enum class AudioChannel { Effects = 0, Music = 1 };

enum class TouchPhase {
    Began = 0,
    Moved = 1,
    Ended = 2,
    EndedOutside = 3, ///< Of a touch on an object only: released off it.
};

/// The field is set up between battles.
struct InitGameEvent {};

/// The army is put back to its state between battles.
struct ResetGameEvent {};

/// A battle starts.
struct BeginBattleEvent {
    bool isReplay = false; ///< Fights the wave before the account's.
    float delay = 0;       ///< Seconds until the first spawn.
    BattleMode battleMode = BattleMode::Wave;
    MapData* map = nullptr; ///< Owned by the game root.
};

/// The offer to skip waves has opened in place of a battle.
struct RunEvent {};

/// The player leaves the battle.
struct InterruptBattleEvent {};

/// A battle has ended. What listeners write is saved together with its results.
struct EndBattleEvent {
    BattleEnd typeEnd = BattleEnd::Interrupted;
    bool isNoPet = false;
    bool isRobotFullHp = false;
    bool isAllHeroAlive = false;
};

/// A wave starts or, when there is a boss, its boss has come.
struct WaveEvent {
    int wave = 0;
    float duration = 0;
    BattleMode battleMode = BattleMode::Wave;
    GameObjectPtr boss{};
    float bossHp = 0;
};

/// How far the wave has come, in seconds.
struct WaveProgressEvent {
    float elapsed = 0;
    float duration = 0;
};

/// The player has answered the offer to skip waves.
struct UpgradeWaveEvent {
    int waveOffset = 0;
    float multiplier = 1;
    int waveStep = 1; ///< How many waves a victory advances.
};

/// The boss's health has changed.
struct UpdateBossHudEvent {
    float currentHp = 0;
    float maxHp = 0;
};

/// One of the robot's gauges has changed. Only the pair that `type` names is set.
struct UpdateRobotHudEvent {
    RobotGauge type = RobotGauge::Health;
    float currentHp = 0;
    float maxHp = 0;
    float currentEnergy = 0;
    float maxEnergy = 0;
};

/// The player's experience has changed.
struct UpdateLevelHudEvent {
    bool isLevelUp = false;
    int level = 0;
    std::int64_t currentExp = 0;
    std::int64_t maxExp = 0; ///< What the next level needs.
};

/// Auto-play or one of its options was switched.
struct ChangeAutoEvent {
    bool isAuto = false;
};

/// A volume was set.
struct ChangeAudioVolumeEvent {
    AudioChannel type = AudioChannel::Effects;
    float volume = 1;
};

/// A character was put on a deck slot.
struct AddCharacterEvent {
    SlotType slotType{};
    int slotIndex = 0;
    std::string characterId{};
    Vec2 position{0.0f};
};

/// A character was taken off its deck slot.
struct RemoveCharacterEvent {
    SlotType slotType{};
    int slotIndex = 0;
    std::string characterId{};
};

/// The deck is being changed for another.
struct RemoveAllCharacterEvent {};

/// A deck slot's character is dragged, or dropped back on its slot.
struct ChangeCharacterPositionEvent {
    bool isEnd = false;
    SlotType slotType{};
    int slotIndex = 0;
    Vec2 position{0.0f};
};

/// The archers are to be fielded at this level.
struct ReloadArcherEvent {
    int level = 0;
    bool isUpgrade = false;
};

/// The robot is to be fielded at this level.
struct ReloadRobotEvent {
    int level = 0;
    bool isUpgrade = false;
};

/// The bonuses of skill points have changed.
struct ReloadSkillPointEvent {};

/// The bonuses of fame have changed.
struct ReloadFameEvent {};

/// The bonuses of boosters have changed.
struct ReloadMerchandiseEvent {};

/// A skill fires and its cost is due.
struct SkillEvent {
    float energy = 0;
    EnergyCostType energyType = EnergyCostType::Fixed;
    GameObjectPtr owner{};
};

/// Asks whether the robot's energy covers a skill's cost.
struct CheckEnergyEvent {
    GameObjectPtr owner{};
    bool* isEnough = nullptr; ///< Starts false.
    float energy = 0;
    EnergyCostType energyType = EnergyCostType::Fixed;
    bool isShowWarning = true;
};

/// Asks for a line of text over the battle.
struct ShowTextInfoEvent {
    float duration = 1;
    std::string text{};
};

/// A touch on the battlefield.
struct TouchEvent {
    const engine::Touch* touch = nullptr;
    Vec2 position{0.0f}; ///< In the game layer's space.
    TouchPhase phase = TouchPhase::Began;
};

/// A touch on an object.
struct SelfTouchEvent {
    const engine::Touch* touch = nullptr; ///< Null when auto-play touches.
    Vec2 position{0.0f};
    TouchPhase phase = TouchPhase::Began;
    GameObjectPtr object{};
};

} // namespace ferrowick
