#pragma once

#include "core/battle_types.h"
#include "core/geometry.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ferrowick {

class MapData;

/// How the monsters of one group enter. Wave files hold these numbers; any other is a `Line`.
enum class Arrangement {
    Ambush = -1, ///< Appear inside the field, one by one.
    Straggle = 0,
    Line = 1,
    Arrowhead = 2,
    Crescent = 3,
    Slant = 4,
};

/// One group of monsters.
struct CreepInfo {
    std::string name;
    int number = 0;
    /// Seconds until the next group follows.
    float delay = 0;
    Arrangement arrange = Arrangement::Line;
};

/// A unit that stands on the field from the start.
struct InitInfo {
    std::string name;
    Vec3 position{};
    bool boss = false;
};

/// Everything that one battle sends against the player.
struct WaveInfo {
    /// The delays of all groups, added up.
    float totalDelay = 0;
    std::vector<CreepInfo> creeps;
    std::vector<InitInfo> init;
    /// Comes late in the wave; empty for none.
    std::string boss;
    /// Kept for the data files; no rule reads it.
    std::string tower;
    bool endless = false;
    /// How long before the end of spawning the boss comes.
    float bossDelay = 0;
};

/// The file that serves the campaign from a wave on.
struct WaveLevelInfo {
    int level = 0;
    std::string file;
};

/// The wave files and their index. It keeps the file that was used last. What is malformed is logged and left out,
/// except that a wave always keeps its place.
class WaveLibrary {
public:
    /// Reads the index.
    WaveLibrary();

    /// The wave of a battle, or nothing when the files have none for it. A campaign file starts over after its last
    /// wave, the endless battle plays that file's first, and a map has the wave at its index in the file of its kind.
    std::optional<WaveInfo> findWave(BattleMode mode, int waveNumber, const MapData* map);

private:
    const WaveLevelInfo& levelOf(int waveNumber) const;
    void loadWaveInfo(const std::string& file);
    std::optional<WaveInfo> loadedWave(std::size_t index) const;

    std::vector<WaveLevelInfo> levels_;
    std::map<BattleMode, std::string> mapFiles_;
    std::string loadedFile_;
    std::vector<WaveInfo> waves_;
};

} // namespace ferrowick
