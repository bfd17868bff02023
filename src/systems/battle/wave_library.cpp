/*
 * Finds the wave for a battle by first choosing a file and then an index in it. The constructor
 * reads the index once; `findWave` loads a wave file when it differs from the last one, so
 * repeated battles from one file need no reading. Campaign and endless battles choose the file by
 * wave number, map battles by their mode.
 */
#include "systems/battle/wave_library.h"

#include "core/data/data_file.h"
#include "core/data/json_entries.h"
#include "game/records/map.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace ferrowick {
namespace {

constexpr const char* kIndexFile = "waves/waveInfo.json";

constexpr std::pair<BattleMode, std::string_view> kMapMembers[] = {
    {BattleMode::Castle, "map1"}, {BattleMode::Forest, "map_forest"}, {BattleMode::Dungeon, "map_dungeon"}};

std::optional<WaveLevelInfo> readLevel(JsonValue json) {
    const auto level = json["level"].toInt();
    const auto file = json["file"].toString();
    if (!level || !file)
        return std::nullopt;
    return WaveLevelInfo{.level = *level, .file = std::string(*file)};
}

std::optional<CreepInfo> readCreep(JsonValue json) {
    const auto name = json["name"].toString();
    const auto number = json["number"].toInt();
    const auto delay = json["delay"].toFloat();
    const auto arrange = json["arrange"].toInt();
    if (!name || !number || !delay || !arrange)
        return std::nullopt;
    return CreepInfo{
        .name = std::string(*name), .number = *number, .delay = *delay, .arrange = static_cast<Arrangement>(*arrange)};
}

std::optional<InitInfo> readInit(JsonValue json) {
    const auto name = json["name"].toString();
    const auto x = json["position"]["x"].toFloat();
    const auto y = json["position"]["y"].toFloat();
    const auto z = json["position"]["z"].toFloat();
    if (!name || !x || !y || !z)
        return std::nullopt;
    return InitInfo{.name = std::string(*name), .position = {*x, *y, *z}, .boss = json["boss"].asBool()};
}

WaveInfo readWave(JsonValue json, std::string_view file) {
    // Only logs. The wave is still built from fallback values, because leaving it out would shift
    // the index of every wave after it.
    if (!json["boss"].toString() || !json["boss_delay"].toFloat() || !json["creeps"].isArray())
        logSkippedEntry(file, "a wave's boss, boss delay or creeps");

    WaveInfo wave{.creeps = readEntries(json["creeps"], readCreep, file, "a creep group"),
                  .init = readEntries(json["init"], readInit, file, "an initial unit"),
                  .boss = json["boss"].asString(),
                  .tower = json["tower"].asString(),
                  .endless = json["endless"].asBool(),
                  .bossDelay = json["boss_delay"].asFloat()};
    // Groups with delays of 3, 5 and 4 give 12 seconds for one pass. Groups that were left out add
    // nothing.
    for (const CreepInfo& group : wave.creeps)
        wave.totalDelay += group.delay;
    return wave;
}

} // namespace

WaveLibrary::WaveLibrary() {
    const JsonDocument index = readDataFile(kIndexFile);
    levels_ = readEntries(index["level"], readLevel, kIndexFile, "a level");
    for (const auto& [mode, member] : kMapMembers) {
        const auto file = index[member]["file"].toString();
        if (index[member].exists() && !file)
            logSkippedEntry(kIndexFile, member);
        // A mode without a file still gets an entry, so that `findWave` does not fall through to
        // the campaign files for it.
        mapFiles_[mode] = file.value_or("");
    }
}

std::optional<WaveInfo> WaveLibrary::findWave(BattleMode mode, int waveNumber, const MapData* map) {
    if (const auto mapFile = mapFiles_.find(mode); mapFile != mapFiles_.end()) {
        loadWaveInfo(mapFile->second);
        // Map indexes count from 1. An index of 0 becomes a huge unsigned number and so finds no
        // wave.
        return loadedWave(map ? static_cast<std::size_t>(map->getMapIndex() - 1) : 0);
    }
    if (levels_.empty())
        return std::nullopt;

    const WaveLevelInfo& level = levelOf(waveNumber);
    loadWaveInfo(level.file);
    // The empty case must leave here, since the remainder below would divide by zero.
    if (mode == BattleMode::Endless || waves_.empty())
        return loadedWave(0);
    // Unsigned, so that a wave before the file's first still finds a place in it.
    const std::uint32_t offset = static_cast<std::uint32_t>(waveNumber) - static_cast<std::uint32_t>(level.level);
    // If the file starts at wave 101 and holds 50 waves, wave 163 has offset 62 and plays index
    // 12.
    return loadedWave(offset % waves_.size());
}

// Needs at least one entry, and entries in rising order. With levels 1, 50 and 100, wave 75 stops
// at 100 and steps back to 50. The search starts at the second entry, so a wave before the first
// level gets the first entry.
const WaveLevelInfo& WaveLibrary::levelOf(int waveNumber) const {
    const auto isLater = [waveNumber](const WaveLevelInfo& entry) { return entry.level > waveNumber; };
    return *(std::find_if(levels_.begin() + 1, levels_.end(), isLater) - 1);
}

void WaveLibrary::loadWaveInfo(const std::string& file) {
    if (file == loadedFile_)
        return;
    // Noted before reading, so a file that gives no waves is not read again while it is the last
    // one used.
    loadedFile_ = file;
    waves_.clear();
    const JsonDocument document = readDataFile(file);
    for (const JsonValue wave : document["waves"])
        waves_.push_back(readWave(wave, file));
}

// Gives a copy, which stays usable after another file replaces the loaded waves.
std::optional<WaveInfo> WaveLibrary::loadedWave(std::size_t index) const {
    return index < waves_.size() ? std::optional(waves_[index]) : std::nullopt;
}

} // namespace ferrowick
