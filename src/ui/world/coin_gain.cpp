/*
 * Builds a label showing a gain and lets a chain of actions raise, fade and remove it.
 */
#include "ui/world/coin_gain.h"

#include "core/text/number_text.h"
#include "engine/actions/actions.h"
#include "ui/framework/view.h"

namespace ferrowick {
namespace {

constexpr Vec2 kRise{0, 40};
constexpr float kRiseSeconds = 0.4f;
constexpr Vec2 kFadingRise{0, 30};
constexpr float kFadeSeconds = 0.3f;

} // namespace

// The label removes itself 0.7 seconds after the wait ends, so the returned reference must not be
// used beyond that.
engine::Label& floatCoinGain(engine::Node& parent, std::int64_t coins, Vec2 position, float wait) {
    using namespace engine::act;
    engine::Label& gain = addPiece(parent, "rising_coins").label();
    gain.setText("+ " + coinToShortString(coins));
    gain.setPosition(position);
    // It climbs 40 in full view and 30 more while fading, 70 in all.
    gain.run(sequence(delay(wait), moveBy(kRiseSeconds, kRise),
                      parallel(moveBy(kFadeSeconds, kFadingRise), fadeOut(kFadeSeconds)), removeSelf()));
    return gain;
}

} // namespace ferrowick
