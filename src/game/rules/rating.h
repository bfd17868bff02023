#pragma once

/// The request to rate the game, which is repeated until the player has rated it or declined twice.
namespace ferrowick {

bool isRatingWanted();
void acceptRating();
void declineRating();

} // namespace ferrowick
