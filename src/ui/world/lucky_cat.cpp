/*
 * Animates a head and a hand with two sets of actions, an endless idle and a single strike that
 * leads back to it. Each set starts from a known pose, because most of the moves are relative.
 */
#include "ui/world/lucky_cat.h"

#include "engine/actions/actions.h"

namespace ferrowick {
namespace {

using namespace engine::act;

constexpr Vec2 kNod{0, -5};
constexpr float kNodSeconds = 1.5f;
constexpr float kWaveDegrees = 20;
constexpr float kWaveSeconds = 1;

constexpr float kWindUpSeconds = 0.15f;
constexpr Vec2 kHeadWindUp{-5, -10};
constexpr float kHandWindUp = 20;
constexpr float kStrikeSeconds = 0.1f;
constexpr Vec2 kHeadStrike{10, 15};
constexpr float kHandStrike = -80;
constexpr float kHeadReturnSeconds = 0.6f;
constexpr float kHandReturnSeconds = 0.5f;

} // namespace

// The rest position is read before the first action starts; later the head could be caught in
// mid-nod.
LuckyCat::LuckyCat(const View& cat)
    : head_(cat["cat_lucky_head"]), hand_(cat["cat_lucky_hand1"]), headRestPosition_(head_->position()) {
    playCatIdle();
}

void LuckyCat::playCatSpin() const {
    takePose(0);
    // From rest the head goes to (-5, -10), then to (5, 5), and returns by an absolute move. It
    // takes 0.85 seconds against the hand's 0.75, so the idle is resumed from the head, when both
    // are done.
    head_->run(sequence(moveBy(kWindUpSeconds, kHeadWindUp) | ease::sineOut, moveBy(kStrikeSeconds, kHeadStrike),
                        moveTo(kHeadReturnSeconds, headRestPosition_), call([this] { playCatIdle(); })));
    hand_->run(sequence(rotateBy(kWindUpSeconds, kHandWindUp) | ease::sineOut, rotateBy(kStrikeSeconds, kHandStrike),
                        rotateTo(kHandReturnSeconds, 0)));
}

void LuckyCat::playCatIdle() const {
    // Starting half a swing back makes the hand wave evenly, from -10 to 10 degrees.
    takePose(-kWaveDegrees / 2);
    head_->run(forever(sequence(moveBy(kNodSeconds, kNod), moveBy(kNodSeconds, -kNod))));
    hand_->run(forever(sequence(rotateBy(kWaveSeconds, kWaveDegrees), rotateBy(kWaveSeconds, -kWaveDegrees))));
}

// Stopping the old actions also drops a pending return to idle, so a new strike is not cut short
// by the last one.
void LuckyCat::takePose(float handDegrees) const {
    head_->stopAllActions();
    head_->setPosition(headRestPosition_);
    hand_->stopAllActions();
    hand_->setRotation(handDegrees);
}

} // namespace ferrowick
