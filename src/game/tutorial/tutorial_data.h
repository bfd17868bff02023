#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/data/json.h"
#include "core/geometry.h"
#include "core/property.h"
#include "game/database/record_data.h"

namespace engine {
class Node;
}

namespace ferrowick {

/// Where a balloon lies, seen from the area that it is about. Step files hold these numbers.
enum class BalloonSide { BelowRight = 0, BelowLeft = 1, AboveRight = 2, AboveLeft = 3 };

/// A part of the screen that a step names: a node below the tutorial's node, or an area in that node's space.
struct TutorialPlace {
    std::string nodePath;
    Vec2 centre{0, 0};
    Size size;

    /// In world space; nothing when the path names no node.
    std::optional<Rect> locate(engine::Node& tutorialNode) const;
};

/// One step of a tutorial: the events that start and complete it, and what it shows in between.
struct TutorialStep {
    /// Nothing for a step that lacks one of its three codes.
    static std::optional<TutorialStep> read(JsonValue step);

    /// Empty: the step starts as soon as it is current.
    std::string beginEvent;
    /// Empty: any event but the begin event completes it.
    std::string endEvent;
    bool isAllowTouchAnyWhere = false;
    /// Dims and blocks all but the touch area.
    bool hasSpotlight = false;
    bool pausesGame = false;
    TutorialPlace beginTouch;
    /// Lends its size to the touch filter when `beginTouch` is no node.
    std::string nodePathEnd;

    TutorialPlace toolTip;
    BalloonSide toolTipSide = BalloonSide::BelowRight;
    float toolTipDelay = 0;
    std::string toolTipKey;
};

/// A running tutorial: its row of the design table, the steps of its file, and how far it has come. A file that is
/// malformed anywhere gives no steps.
class TutorialData {
public:
    explicit TutorialData(const RecordData& row);

    PROPERTY(int, Id);
    PROPERTY(std::string, Name);
    PROPERTY(std::string, StepUrl);

    /// Null when there are no steps.
    const TutorialStep* getCurrentStep() const { return steps_.empty() ? nullptr : &steps_[index_]; }

    /// False on the last step, which then stays current.
    bool nextStep();

private:
    std::vector<TutorialStep> steps_;
    std::size_t index_ = 0;
};

} // namespace ferrowick
