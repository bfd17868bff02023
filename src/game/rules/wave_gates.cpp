/*
 * Compares the account's wave with a required one, which itself counts as reached, and can show a
 * notice with that wave when the player falls short.
 */
#include "game/rules/wave_gates.h"

#include "core/text/format_text.h"
#include "game/brindor_game.h"
#include "game/language_manager.h"
#include "game/notices.h"

namespace ferrowick {

bool hasReachedWave(int wave) { return BrindorGame::instance().account.getWave() >= wave; }

bool requireWave(int wave) {
    const bool isReached = hasReachedWave(wave);
    if (!isReached)
        showNotice(formatText(localized("title_noti_waverequire"), wave));
    return isReached;
}

} // namespace ferrowick
