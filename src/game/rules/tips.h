#pragma once

namespace ferrowick {

class TipData;

/// Something for the mayor to say that suits the player's wave: advice four times in five, otherwise small talk. Null
/// when the kind that is drawn has nothing yet.
const TipData* drawTip();

} // namespace ferrowick
