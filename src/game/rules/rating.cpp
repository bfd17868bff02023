/*
 * Stops the request through a single flag, set by accepting or by the last refusal that is
 * allowed.
 */
#include "game/rules/rating.h"

#include "game/brindor_game.h"

namespace ferrowick {
namespace {

constexpr int kMostRefusals = 2;

} // namespace

bool isRatingWanted() { return !BrindorGame::instance().account.getIsRatedGame(); }

void acceptRating() {
    BrindorGame& game = BrindorGame::instance();
    game.account.setIsRatedGame(true);
    game.saveAccount();
}

void declineRating() {
    BrindorGame& game = BrindorGame::instance();
    game.account.setNumberDenyRateGame(game.account.getNumberDenyRateGame() + 1);
    // The count is raised before this test, so going from 1 to 2 sets the flag at once.
    if (game.account.getNumberDenyRateGame() >= kMostRefusals)
        game.account.setIsRatedGame(true);
    game.saveAccount();
}

} // namespace ferrowick
