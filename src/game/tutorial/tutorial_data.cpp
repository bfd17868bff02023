/*
 * Turns a row of the design table and the JSON file that it names into the steps of a tutorial,
 * and keeps the position among them. Each place in a step is either a node path or an area with
 * numbers, which is fitted to the screen when the file is read. Turning a place into a world
 * rectangle waits until locate is called, since the nodes may move or not exist before then.
 */
#include "game/tutorial/tutorial_data.h"

#include "core/data/data_file.h"
#include "core/scene/node_path.h"
#include "engine/scene/scene.h"
#include "game/play_areas.h"

namespace ferrowick {
namespace {

constexpr int kSpotlightGesture = 0;
constexpr int kPauseAction = 1;

// A node path wins: any coordinates beside it are ignored, and the node supplies the size.
TutorialPlace readPlace(JsonValue place) {
    if (place["nodePath"].exists())
        return {place["nodePath"].asString(), {0, 0}, {}};

    // A switch counts by its presence, whatever its value.
    const Vec2 stretch = engine::visibleSize().toVec2() / PlayAreas::kDesignSize.toVec2();
    // Only the centre adapts to the screen; width and height stay as written. If the visible width
    // is 1.2 times the design width, a scaled x of 500 becomes 600, and the extra width is added
    // after that, unscaled.
    Vec2 centre{place["x"].asFloat(), place["y"].asFloat()};
    if (place["isScaleXByScreen"].exists())
        centre.x *= stretch.x;
    if (place["isWideScreen"].exists())
        centre.x += PlayAreas::getExtraWidth();
    if (place["isScaleYByScreen"].exists())
        centre.y *= stretch.y;
    return {{}, centre, {place["width"].asFloat(), place["height"].asFloat()}};
}

std::vector<TutorialStep> readSteps(const std::string& path) {
    const JsonDocument file = readDataFile(path);
    std::vector<TutorialStep> steps;
    for (const JsonValue entry : file["steps"]) {
        std::optional<TutorialStep> step = TutorialStep::read(entry);
        if (!step) {
            // Steps lead into one another, so one bad entry discards those already read too.
            logSkippedEntry(path, "a tutorial with a malformed step");
            return {};
        }
        steps.push_back(std::move(*step));
    }
    return steps;
}

} // namespace

std::optional<Rect> TutorialPlace::locate(engine::Node& tutorialNode) const {
    // A Rect starts at its corner, hence the half size: a world centre of (100, 50) with size 40
    // by 20 gives the corner (80, 40).
    if (nodePath.empty())
        return Rect(tutorialNode.toWorld(centre) - size.toVec2() / 2.f, size);
    const engine::Node* node = getChildNodeByPath(&tutorialNode, nodePath);
    if (!node)
        return std::nullopt;
    return Rect(node->toWorld(node->contentRect().center()) - node->contentSize().toVec2() / 2.f, node->contentSize());
}

std::optional<TutorialStep> TutorialStep::read(JsonValue step) {
    const JsonValue balloon = step["toolTip"];
    const std::optional<int> gesture = step["gestureType"].toInt();
    const std::optional<int> action = step["actionType"].toInt();
    const std::optional<int> side = balloon["position"]["type"].toInt();
    // Tests whether the codes are present, not whether they are nonzero: 0 is a valid code, such
    // as the spotlight gesture.
    if (!gesture || !action || !side)
        return std::nullopt;
    return TutorialStep{
        .beginEvent = step["beginEvent"].asString(),
        .endEvent = step["endEvent"].asString(),
        .isAllowTouchAnyWhere = step["isAllowTouchAnyWhere"].asBool(),
        .hasSpotlight = *gesture == kSpotlightGesture,
        .pausesGame = *action == kPauseAction,
        .beginTouch = readPlace(step["beginTouchPos"]),
        .nodePathEnd = step["endTouchPos"]["nodePath"].asString(),
        .toolTip = readPlace(balloon["position"]),
        .toolTipSide = static_cast<BalloonSide>(*side),
        .toolTipDelay = static_cast<float>(balloon["delay"].asInt()),
        .toolTipKey = balloon["text"].asString(),
    };
}

TutorialData::TutorialData(const RecordData& row) {
    setId(row.get<int>("Id"));
    setName(row.getValueMember("Name"));
    setStepUrl(row.getValueMember("StepUrl"));
    steps_ = readSteps(getStepUrl());
}

bool TutorialData::nextStep() {
    // Adding to the index rather than subtracting from the size keeps an empty list from wrapping
    // around, as the size is unsigned.
    if (index_ + 1 >= steps_.size())
        return false;
    ++index_;
    return true;
}

} // namespace ferrowick
