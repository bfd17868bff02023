/*
 * Takes a skip's gems and saves the account in one transaction. Only the payment happens here; the
 * account's wave is not touched.
 */
#include "game/rules/wave_skips.h"

#include "game/brindor_game.h"

namespace ferrowick {

SkipPayment payForWaveSkip(const WaveSkip& skip) {
    BrindorGame& game = BrindorGame::instance();
    if (game.account.getGem() < skip.gems)
        return SkipPayment::NoGems;
    Transaction payment;
    game.account.addGem(-skip.gems);
    game.saveAccount();
    return payment.commit() ? SkipPayment::Paid : SkipPayment::Failed;
}

} // namespace ferrowick
