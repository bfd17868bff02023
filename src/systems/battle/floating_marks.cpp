/*
 * Puts short-lived icons and numbers on the game layer for coins, pick-ups, gifts and energy. A
 * public function picks a picture or text, a look and a motion; `showIcon` and `showNumber` build
 * the node, and `launch` places it and runs the motion with a removal at its end. No list of marks
 * is kept: the layer's own children are the only record of what is still showing, and energy costs
 * search them by tag to avoid overlapping. The layer is looked up again for every mark.
 */
#include "systems/battle/floating_marks.h"

#include "core/math/measures.h"
#include "core/scene/layer_manager.h"
#include "core/text/number_text.h"
#include "engine/actions/actions.h"
#include "engine/effects/particle_emitter.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"

#include <cmath>
#include <string>

namespace ferrowick {
namespace {

using namespace engine::act;
using engine::Action;
using engine::Color;

// A local z among the layer's children; the coin shower takes it as its global z as well.
constexpr int kInFront = 9999;
constexpr const char* kFont = "fonts/main.ttf";
constexpr std::string_view kCoinPicture = "res/icon/icon_coin.png";
constexpr std::string_view kEnergyPicture = "res/icon/icon_enegry.png";

constexpr Vec2 kLeftEdge{0, 0.5f};
constexpr Vec2 kRightEdge{1, 0.5f};

constexpr Color kGold{255, 250, 111, 255};
constexpr Color kLootOutline{84, 58, 58, 255};
constexpr Color kEnergyGreen{63, 222, 147, 255};
constexpr Color kEnergyOutline{93, 69, 69, 255};

// The anchor is the point of the picture that lands on position plus offset, the middle unless a
// look says otherwise.
struct IconLook {
    Vec2 offset;
    float scale;
    Vec2 anchor = engine::kAnchorMiddle;
};

// Numbers hang by their left edge by default, so a longer text grows to the right, away from an
// icon at its left.
struct NumberLook {
    Vec2 offset;
    float size;
    Vec2 anchor = kLeftEdge;
    Color color = kGold;
    Color outline = kLootOutline;
};

constexpr IconLook kCoinIcon{.offset = {0, 50}, .scale = 0.6f};
constexpr NumberLook kCoinNumber{.offset = {20, 55}, .size = 25};
constexpr IconLook kPopIcon{.offset = {0, 40}, .scale = 0.6f};
constexpr IconLook kPickUpIcon{.offset = {0, 10}, .scale = 0.8f};
// Centred 45 units above the icon, as these two are stacked rather than set side by side.
constexpr NumberLook kPickUpNumber{
    .offset = {0, 55}, .size = 32, .anchor = engine::kAnchorMiddle, .color = engine::kWhite};
constexpr IconLook kGiftIcon{.offset = {0, -15}, .scale = 0.6f};
constexpr NumberLook kGiftNumber{.offset = {20, -15}, .size = 45};
// The icon ends 2 units left of the object's x and the number starts 2 units right of it, so the
// gap stays at 4 whatever the length of the text.
constexpr IconLook kSpentIcon{.offset = {-2, 50}, .scale = 0.8f, .anchor = kRightEdge};
constexpr NumberLook kSpentNumber{.offset = {2, 55}, .size = 27, .color = kEnergyGreen, .outline = kEnergyOutline};
constexpr IconLook kShortageIcon{.offset = {0, 80}, .scale = 0.7f};

/// Costs paid close together, as a row of gadgets often is in one frame, stack a line apart rather than overlap.
constexpr int kSpentNumberTag = 7001;
/// An icon and a number such as "-30.25".
constexpr float kSpentWidth = 120;
constexpr float kSpentLine = 34;

constexpr std::string_view kCoinShower = "particles/ingame/gift_coin.plist";
/// From the top left corner of the screen.
constexpr float kCoinCounterInset = 35;
constexpr float kCoinShowerSpeed = 400;
constexpr float kCoinShowerEndScale = 0.5f;

// Climbs 70 units in 0.7 s, fading during the last 0.3 s.
Action riseAndFade() { return sequence(moveBy(0.4f, {0, 40}), parallel(moveBy(0.3f, {0, 30}), fadeOut(0.3f))); }

Action riseThenFade() { return sequence(moveBy(0.9f, {0, 80}), fadeOut(0.2f)); }

Action hopThenFade() { return sequence(moveBy(0.4f, {0, 30}), fadeOut(0.2f)); }

// Three swings to each side take 3 * 2 * 0.08 = 0.48 s; the return to upright and the fade bring
// the whole to 0.66 s. The angles are absolute, so the last turn to 0 levels the icon.
Action shakeThenFade() {
    constexpr float kSwingTime = 0.08f;
    constexpr float kSwingAngle = 15;
    constexpr int kShakes = 3;
    return sequence(repeat(sequence(rotateTo(kSwingTime, kSwingAngle), rotateTo(kSwingTime, -kSwingAngle)), kShakes),
                    rotateTo(kSwingTime, 0), fadeOut(0.1f));
}

// The position has to be set before the motion runs, since relative moves start from it. The
// removal comes last in the sequence, so the motion must be finite, and a pointer to the mark must
// not be used after it ends.
void launch(engine::Node& mark, Vec2 position, const Action& motion) {
    mark.setPosition(position);
    mark.setLocalZ(kInFront);
    mark.run(sequence(motion, removeSelf()));
}

void showIcon(std::string_view picture, Vec2 position, const IconLook& look, const Action& motion) {
    if (engine::Node* layer = LayerManager::instance().getLayer()) {
        auto* icon = layer->add<engine::Sprite>(picture);
        icon->setAnchor(look.anchor);
        icon->setScale(look.scale);
        launch(*icon, position + look.offset, motion);
    }
}

// Gives the label so that a caller can tag it, or null when there is no layer to hold it.
engine::Label* showNumber(std::string_view text, Vec2 position, const NumberLook& look, const Action& motion) {
    engine::Label* number = nullptr;
    if (engine::Node* layer = LayerManager::instance().getLayer()) {
        number = layer->add<engine::Label>(text, engine::TextStyle{.font = kFont,
                                                                   .size = look.size,
                                                                   .color = look.color,
                                                                   .outline = {.width = 1, .color = look.outline},
                                                                   .shadow = {}});
        number->setAnchor(look.anchor);
        launch(*number, position + look.offset, motion);
    }
    return number;
}

/// How far above `spot` a cost's number must start to clear those that are still near it.
Vec2 clearOfOtherCosts(Vec2 spot) {
    const engine::Node* layer = LayerManager::instance().getLayer();
    if (!layer)
        return {0, 0};
    // `spot` must include the number's offset, because the positions it is compared with include
    // theirs.
    Vec2 clear = spot;
    // Each pass lifts the spot above one more number, so there are at most as many passes as numbers.
    for (bool lifted = true; lifted;) {
        lifted = false;
        for (const auto& child : layer->children()) {
            // This is where the other mark is now, in mid-rise, so a cost that has already climbed
            // a line away no longer pushes a new one up.
            const Vec2 other = child->position();
            if (child->tag() == kSpentNumberTag && std::abs(other.x - clear.x) < kSpentWidth &&
                std::abs(other.y - clear.y) < kSpentLine) {
                // A lift can bring the spot near a number that this pass has already checked,
                // hence the repeat. With costs at y 155 and 180 and a spot at 155, the first pass
                // lifts it to 189 and then 214; the second finds gaps of 59 and 34, neither below
                // 34, and stops with a lift of 59.
                clear.y = other.y + kSpentLine;
                lifted = true;
            }
        }
    }
    return clear - spot;
}

void showCoinShower(Vec2 position) {
    if (engine::Node* layer = LayerManager::instance().getLayer()) {
        const Vec2 counter(kCoinCounterInset, engine::visibleSize().height - kCoinCounterInset);
        // The speed is constant, so 800 units take 2 s. Move and shrinking share this time and end
        // together.
        const float flightTime = glm::distance(position, counter) / kCoinShowerSpeed;
        auto* shower = layer->add<engine::ParticleEmitter>(kCoinShower);
        shower->setGlobalZ(kInFront);
        launch(*shower, position, parallel(moveTo(flightTime, counter), scaleTo(flightTime, kCoinShowerEndScale)));
    }
}

std::string wholeNumber(float amount) { return Int64ToString(truncateToInt64(amount)); }

} // namespace

void showCoinDrop(Vec2 position, float amount) {
    showIcon(kCoinPicture, position, kCoinIcon, riseAndFade());
    showNumber(wholeNumber(amount), position, kCoinNumber, riseAndFade());
}

void showCoinPop(Vec2 position) { showIcon(kCoinPicture, position, kPopIcon, hopThenFade()); }

void showPickUp(Vec2 position, std::string_view picture) {
    showIcon(picture, position, kPickUpIcon, riseAndFade());
    showNumber("+1", position, kPickUpNumber, riseAndFade());
}

void showGiftCoins(Vec2 position, float amount) {
    showCoinShower(position);
    showIcon(kCoinPicture, position, kGiftIcon, riseAndFade());
    showNumber("+" + wholeNumber(amount), position, kGiftNumber, riseAndFade());
}

void showEnergySpent(Vec2 position, float cost) {
    // Only the lift is added here, as each look adds its own offset later. Icon and number share
    // `start` and so stay on one line. The new number is tagged after this search, which therefore
    // cannot meet it.
    const Vec2 start = position + clearOfOtherCosts(position + kSpentNumber.offset);
    showIcon(kEnergyPicture, start, kSpentIcon, riseThenFade());
    if (engine::Label* number = showNumber(FloatToString(-cost), start, kSpentNumber, riseThenFade()))
        number->setTag(kSpentNumberTag);
}

void showEnergyShortage(Vec2 position) { showIcon(kEnergyPicture, position, kShortageIcon, shakeThenFade()); }

} // namespace ferrowick
