/*
 * Reads the level file into lists of sprite parts and hangs such a list on a game object as
 * sub-sprites. A look's place in the loaded list stands for the robot's level, counted from zero.
 */
#include "systems/battle/robot_looks.h"

#include "core/data/data_file.h"
#include "core/data/json_entries.h"
#include "core/ecs/game_object.h"
#include "render/drawables/sub_visuals.h"

#include <optional>

namespace ferrowick {
namespace {

constexpr const char* kLevelsFile = "res/robot/level.json";

std::optional<RobotDetailInfo> readPart(JsonValue json) {
    const auto sprite = json["sprite"].toString();
    const auto anchorX = json["anchorX"].toFloat();
    const auto anchorY = json["anchorY"].toFloat();
    const auto x = json["positionX"].toFloat();
    const auto y = json["positionY"].toFloat();
    // Tests only whether a value is there, so an anchor or position of 0 is kept, while one number
    // that cannot be read drops the part.
    if (!sprite || !anchorX || !anchorY || !x || !y)
        return std::nullopt;
    return RobotDetailInfo{.sprite = std::string(*sprite),
                           .animation = json["animation"].asString(),
                           .anchor = {*anchorX, *anchorY},
                           .position = {*x, *y}};
}

} // namespace

std::vector<RobotInfo> loadRobotLooks() {
    const JsonDocument file = readDataFile(kLevelsFile);
    std::vector<RobotInfo> looks;
    // Pushes a look even when no part of the level was usable, so that the later levels keep their
    // index.
    for (const JsonValue level : file["levels"])
        looks.push_back(readEntries(level, readPart, kLevelsFile, "a robot part"));
    return looks;
}

// Takes no earlier part off, so changing a look means removing the old sub-sprites first.
void dressRobot(GameObject& robot, const RobotInfo& look) {
    for (const RobotDetailInfo& part : look) {
        robot.add<SubSpriteComp>([&part](SubSpriteComp& picture) {
            picture.setIsFrameCached(true);
            picture.setIsAutoRunAnim(false);
            picture.setTextureName(part.sprite);
            picture.setAnimName(part.animation);
            picture.setAnchorPoint(part.anchor);
            picture.setPosition(part.position);
        });
    }
}

} // namespace ferrowick
