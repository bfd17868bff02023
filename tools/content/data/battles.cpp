/*
 * Turns the YAML files of the waves and of the robot into encrypted JSON, as two jobs that run
 * independently. compileWaves() writes one output for each wave file and collects the paths in two
 * maps, from which it writes the index after the last file. compileRobot() gathers all levels into
 * a single output. The names of prefabs, frames and animations pass through refer() together with
 * the job's output, and values are checked on the YAML node that holds them, so that a fault can
 * name its place.
 */
#include "content/data/battles.h"

#include "content/data/encryption.h"
#include "content/data/meanings.h"
#include "content/json.h"
#include "content/templates.h"

#include <fmt/format.h>

#include <algorithm>

namespace ferrowick::content {

namespace {

/// In the order of their numbers, which begin at -1.
const std::vector<std::string> kFormations{"close", "loose", "line", "wedge", "cup", "slant"};

/// The members of the index, by the kind of map that they serve.
const std::map<std::string, std::string> kMapMembers{
    {"castle", "map1"}, {"forest", "map_forest"}, {"dungeon", "map_dungeon"}};

// Serves both the check for 0 and the value written, so the two cannot disagree when `bossDelay`
// is left out.
constexpr double kUsualBossDelay = 1;

std::string prefabOf(const Yaml& name, Output& output) {
    return name.isNull() ? "" : refer(Meaning::Prefab, name.text(), name.where(), output);
}

Json writeGroups(const Yaml& wave, Output& output) {
    // The positions of the cells in a group. The size checks below use them too: a group has three
    // cells, or four with a formation.
    enum Column { Name, Number, Delay, Formation };
    Json::Array groups;
    double totalDelay = 0;
    for (const Yaml& group : wave.at("creeps").items()) {
        const std::vector<Yaml>& cells = group.items();
        if (cells.size() <= Delay || cells.size() > Formation + 1)
            group.fail("expected [prefab, number, delay] or [prefab, number, delay, formation]");
        // The position in kFormations less 1: "close" is 0 and becomes -1, "slant" is 5 and
        // becomes 4. A group without a formation gets 0, the same as "loose".
        const int formation =
            cells.size() > Formation ? static_cast<int>(cells[Formation].choice(kFormations, "formation")) - 1 : 0;
        totalDelay += cells[Delay].number();
        groups.push_back(Json::object({{"name", prefabOf(cells[Name], output)},
                                       {"number", cells[Number].integer()},
                                       {"delay", cells[Delay].number()},
                                       {"arrange", formation}}));
    }
    // Checked on the sum, so single delays may be 0: groups with 0 and 1.5 pass, while a list of
    // zeros or an empty list fails.
    if (totalDelay <= 0)
        wave["creeps"].fail("a wave needs groups whose delays add up to more than 0");
    return groups;
}

Json writeStandingUnits(const Yaml& wave, Output& output) {
    Json::Array units;
    for (const Yaml& unit : wave["init"].items()) {
        unit.allowKeys({"name", "at", "boss"});
        const std::vector<double> at = unit.at("at").numbers(3);
        units.push_back(Json::object({{"name", prefabOf(unit.at("name"), output)},
                                      {"position", Json::object({{"x", at[0]}, {"y", at[1]}, {"z", at[2]}})},
                                      {"boss", unit.flag("boss", false)}}));
    }
    return units;
}

/// `map` is empty for the campaign.
Json writeWave(const Yaml& wave, const std::string& map, Output& output) {
    wave.allowKeys({"creeps", "boss", "bossDelay", "endless", "init"});
    const bool isEndless = wave.flag("endless", false);
    const auto isBoss = [](const Yaml& unit) { return unit.flag("boss", false); };
    if (isEndless && map.empty())
        wave["endless"].fail("a campaign wave that is endless could never be won");
    // A forest wave and a campaign wave may do without such a unit.
    if ((map == "castle" || map == "dungeon") && std::ranges::none_of(wave["init"].items(), isBoss))
        wave.fail(fmt::format("a {} wave needs a unit under 'init' with 'boss: true'", map));
    if (wave.number("bossDelay", kUsualBossDelay) == 0)
        wave["bossDelay"].fail("the boss delay must not be 0");
    return Json::object({{"boss", prefabOf(wave["boss"], output)},
                         {"boss_delay", wave.number("bossDelay", kUsualBossDelay)},
                         {"endless", isEndless},
                         {"creeps", writeGroups(wave, output)},
                         {"init", writeStandingUnits(wave, output)}});
}

// Both the wave files and their index go through here, so a reader has to undo two layers. The
// robot's file has only one.
void writeTwiceEncrypted(const std::string& path, const Json& json, const Location& where, Output& output) {
    output.write(path, encrypt(encrypt(json.text())), where);
}

void compileWaves(const SourceList& files, Output& output) {
    // Sorted by first wave, so the index lists the campaign in that order whatever order the files
    // are read in.
    std::map<int, std::string> campaign;
    std::map<std::string, std::string> maps;
    Templates(files, output).forEach(output, [&](const Yaml& name, const Yaml& file) {
        const Yaml* kind = file.find("map");
        // A file has either `map` or `from`, never both: the one that does not apply is refused as
        // an unknown key.
        file.allowKeys({kind ? "map" : "from", "waves"});
        const std::string path = pathOf(Meaning::Waves, name.text());
        // Every kind allowed here needs an entry in kMapMembers, because the index looks it up
        // with at(), which throws for a missing key.
        if (kind)
            kind->choice({"castle", "forest", "dungeon"}, "kind of map");
        // emplace() does not replace an existing entry, so a second file for the same map, or with
        // the same `from`, is noticed here instead of displacing the first.
        if (!(kind ? maps.emplace(kind->text(), path).second
                   : campaign.emplace(file.at("from").integer(), path).second))
            name.fail("another wave file serves the same battles");
        if (file.at("waves").items().empty())
            name.fail("there are no waves");

        Json::Array waves;
        for (const Yaml& wave : file["waves"].items()) {
            waves.push_back(writeWave(wave, file.text("map", ""), output));
            // The wave is already in the array, so its size counts from 1: the first castle wave
            // is declared as "castle/1".
            if (kind)
                output.declare(Kind::MapWave, fmt::format("{}/{}", kind->text(), waves.size()), wave.where());
        }
        writeTwiceEncrypted(path, Json::object({{"waves", waves}}), name.where(), output);
    });

    Json::Array levels;
    for (const auto& [firstWave, path] : campaign)
        levels.push_back(Json::object({{"level", firstWave}, {"file", path}}));
    Json::Members index{{"level", levels}};
    // Only maps that have a wave file get a member in the index.
    for (const auto& [kind, path] : maps)
        index.emplace_back(kMapMembers.at(kind), Json::object({{"file", path}}));
    writeTwiceEncrypted("waves/waveInfo.json", Json::object(index), {"waves"}, output);
}

Json writeRobotPart(const Yaml& part, Output& output) {
    constexpr double kCentre = 0.5;
    part.allowKeys({"sprite", "animation", "anchor", "pos"});
    // A part without an anchor is held at its centre, 0.5 and 0.5.
    const std::vector<double> anchor = part.find("anchor") ? part["anchor"].numbers(2) : std::vector{kCentre, kCentre};
    const std::vector<double> position = part.at("pos").numbers(2);
    return Json::object({{"sprite", refer(Meaning::Frame, part.at("sprite").text(), part.where(), output)},
                         {"animation", refer(Meaning::Animation, part.text("animation", ""), part.where(), output)},
                         {"anchorX", anchor[0]},
                         {"anchorY", anchor[1]},
                         {"positionX", position[0]},
                         {"positionY", position[1]}});
}

void compileRobot(const SourceList& files, Output& output) {
    Json::Array levels;
    Templates(files, output).forEach(output, [&](const Yaml& /*name*/, const Yaml& level) {
        Json::Array parts;
        // The names of parts and levels are not written. Their order in the arrays is all that
        // tells them apart, so moving an entry changes what its number refers to.
        for (const auto& [name, part] : level.entries())
            parts.push_back(writeRobotPart(part, output));
        levels.emplace_back(parts);
    });
    output.write("res/robot/level.json", encrypt(Json::object({{"levels", levels}}).text()), {"robot"});
}

} // namespace

Jobs planBattles(const Sources& sources) {
    const SourceList waves = sources.below("waves", ".yaml");
    const SourceList robot = sources.below("robot", ".yaml");
    // Each job has a hash of its own files, so an edit to the robot does not redo the waves. The
    // lists are captured by value because the jobs run after this function has returned.
    return {{"waves", hashOf(waves), [waves](Output& output) { compileWaves(waves, output); }},
            {"robot", hashOf(robot), [robot](Output& output) { compileRobot(robot, output); }}};
}

} // namespace ferrowick::content
