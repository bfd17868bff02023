/*
 * Turns the steps of a tutorial into the JSON that the game reads. compileTutorial hands the steps
 * in their order to writeStep, which resolves event names through eventOf and positions through
 * placeOf. The balloon's text goes through refer as a text key, so Output learns of the reference.
 */
#include "content/data/tutorials.h"

#include "content/data/meanings.h"
#include "content/json.h"

namespace ferrowick::content {

namespace {

// Only the name reaches the output, so the order here is free, unlike that of kBalloonSides.
const std::vector<std::string> kEvents{
    "CHOOSE_GADGET",       "SHOW_GADGET_DETAIL", "SHOW_LIST_GADGET",     "TOUCH_ANYWHERE",      "TOUCH_BATTLE",
    "TOUCH_BUY_CHARACTER", "TOUCH_DECK",         "TOUCH_PROMOTION",      "TOUCH_QUEST",         "TOUCH_SKILLPOINT",
    "TOUCH_SLOT_GADGET",   "TOUCH_TOWN",         "TOUCH_UPGRADE_ARCHER", "TOUCH_UPGRADE_ROBOT", "USED_SKILL_GADGET",
};

/// In the order of their numbers.
const std::vector<std::string> kBalloonSides{"below_right", "below_left", "above_right", "above_left"};

// These values are written as numbers, so their order is part of the file format. None is 1 for a
// gesture but 0 for an action.
enum class Gesture { Spotlight, None };
enum class Action { None, Pause };

// A step that names no event gets an empty string; TOUCH_TOWN becomes "TUTORIAL_EVENT_TOUCH_TOWN".
std::string eventOf(const Yaml& event) {
    return event.isNull() ? "" : "TUTORIAL_EVENT_" + kEvents[event.choice(kEvents, "tutorial event")];
}

/// A node's path, or a point with an optional size.
Json::Members placeOf(const Yaml& place) {
    if (place.isScalar())
        return {{"nodePath", place.text()}};
    place.allowKeys({"x", "y", "width", "height", "isScaleXByScreen", "isScaleYByScreen", "isWideScreen"});
    Json::Members members;
    for (const auto& [key, value] : place.entries()) {
        // The game looks only at whether a switch is present.
        if (!key.text().starts_with("is"))
            members.emplace_back(key.text(), value.number());
        else if (value.flag())
            members.emplace_back(key.text(), true);
    }
    return members;
}

Json writeStep(const Yaml& step, Output& output) {
    step.allowKeys(
        {"begin", "until", "touch", "endTouch", "anywhere", "spotlight", "pause", "text", "balloon", "at", "delay"});
    const Yaml& touch = step["touch"];
    // The balloon sits at the touched place unless the step gives its own "at". Without a touch
    // there is nothing to borrow, so "at" is asked for in any case.
    Json::Members balloon = placeOf(touch.isNull() || step.find("at") ? step.at("at") : touch);
    // The side is stored among the members of the position, as its index: above_right is 2.
    balloon.emplace_back("type", step.at("balloon").choice(kBalloonSides, "side"));
    const Json toolTip =
        Json::object({{"delay", step.integer("delay", 0)},
                      {"text", refer(Meaning::Text, step.at("text").text(), step["text"].where(), output)},
                      {"position", Json::object(balloon)}});
    // The spotlight is on by default when the step has a touch and off when it has none;
    // "spotlight" overrides either.
    return Json::object({
        {"beginEvent", eventOf(step["begin"])},
        {"endEvent", eventOf(step["until"])},
        {"gestureType", static_cast<int>(step.flag("spotlight", !touch.isNull()) ? Gesture::Spotlight : Gesture::None)},
        {"actionType", static_cast<int>(step.flag("pause", false) ? Action::Pause : Action::None)},
        {"isAllowTouchAnyWhere", step.flag("anywhere", false)},
        {"beginTouchPos", Json::object(placeOf(touch))},
        {"endTouchPos", Json::object(placeOf(step["endTouch"]))},
        {"toolTip", toolTip},
    });
}

} // namespace

std::string compileTutorial(const Yaml& steps, const std::string& /*path*/, Output& output) {
    Json::Array written;
    for (const Yaml& step : steps.items())
        written.push_back(writeStep(step, output));
    return Json::object({{"steps", written}}).text();
}

} // namespace ferrowick::content
