#pragma once

namespace ferrowick {

/// What a button sounds like: `Click` confirms and opens, `Close` leaves.
enum class UiSound { None, Click, Close };

void play(UiSound sound);

} // namespace ferrowick
