/*
 * Moves a blueprint from Received through Researching and Finished to Taken, each step refusing
 * any other starting status. Progress and the price of finishing early both derive from the share
 * of time left, which is computed from the clock on each call. Paid steps change the record first
 * and then share one routine that charges the gems, writes account and blueprint, and commits.
 */
#include "game/rules/research.h"

#include <algorithm>

#include "core/events/event_bus.h"
#include "core/events/progress_events.h"
#include "core/math/measures.h"
#include "core/text/date_time.h"
#include "engine/base/clock.h"
#include "game/brindor_game.h"
#include "game/database/transaction.h"
#include "game/rules/stock.h"

namespace ferrowick {
namespace {

constexpr float kWholePercent = 100;

// A material without a stock record counts as present, matching start(), which skips it when
// taking the price.
bool isInStock(const MaterialsData& needed) {
    const MaterialsData* stock = BrindorGame::instance().getMaterial(needed.getId());
    return !stock || stock->getQuantity() >= needed.getQuantity();
}

/// Takes the price, stores the blueprint and ends the step.
Research::Outcome payFor(const BlueprintData& blueprint, int gems, Transaction& step) {
    BrindorGame& game = BrindorGame::instance();
    game.account.addGem(-gems);
    game.saveAccount();
    game.updateBlueprint(blueprint);
    // Listeners hear of the new balance only after the commit, so a failed step announces nothing.
    if (!step.commit())
        return Research::Outcome::Failed;
    publish(ChangeCoinGemEvent{});
    return Research::Outcome::Done;
}

} // namespace

std::vector<Research> Research::listOpen() {
    std::vector<Research> open;
    for (BlueprintData& blueprint : BrindorGame::instance().blueprints) {
        if (blueprint.getIsCollected() && blueprint.getStatus() != BlueprintStatus::Taken)
            open.emplace_back(blueprint);
    }
    return open;
}

Research::Research(BlueprintData& blueprint)
    : blueprint_(&blueprint), startTime_(stringToDateTime(blueprint.getStartTime())) {}

std::time_t Research::secondsLeft() const {
    // A negative required time becomes 0, which keeps the bounds of the clamp below in order.
    const std::time_t total = std::max(blueprint_->getRequireTime(), 0);
    // With 600 seconds required, a start 150 seconds ago leaves 450. A clock set back before the
    // start gives 600, and one far ahead gives 0.
    return std::clamp<std::time_t>(startTime_ + total - engine::clock::now(), 0, total);
}

float Research::shareLeft() const {
    const std::time_t left = secondsLeft();
    // Time left above 0 implies a required time above 0, so this never divides by zero.
    return left > 0 ? static_cast<float>(left) / static_cast<float>(blueprint_->getRequireTime()) : 0;
}

float Research::percentDone() const { return (1 - shareLeft()) * kWholePercent; }

int Research::finishPrice() const {
    // With 450 of 600 seconds left and a full price of 20 gems, the share is 0.75 and the price
    // 15.
    return truncateToInt(shareLeft() * static_cast<float>(blueprint_->getBoostUpGem()));
}

Research::Outcome Research::start() const {
    BrindorGame& game = BrindorGame::instance();
    if (status() != BlueprintStatus::Received)
        return Outcome::Failed;
    // Materials and gems are both checked before the transaction opens, so a refusal leaves stock
    // and account as they were.
    if (!std::ranges::all_of(blueprint_->materials, isInStock))
        return Outcome::NoMaterials;
    if (game.account.getGem() < blueprint_->getRequireGem())
        return Outcome::NoGems;

    Transaction step;
    for (const MaterialsData& needed : blueprint_->materials) {
        if (MaterialsData* stock = game.getMaterial(needed.getId()))
            addToStock(*stock, -needed.getQuantity());
    }
    // Start time and status must be set before payFor(), which writes the blueprint.
    blueprint_->setStartTime(currentDateTime());
    blueprint_->setStatus(BlueprintStatus::Researching);
    return payFor(*blueprint_, blueprint_->getRequireGem(), step);
}

Research::Outcome Research::finishNow() const {
    if (status() != BlueprintStatus::Researching)
        return Outcome::Failed;
    // The price falls as time passes, so it is read once: the amount checked is then the amount
    // charged.
    const int price = finishPrice();
    if (BrindorGame::instance().account.getGem() < price)
        return Outcome::NoGems;

    Transaction step;
    blueprint_->setStatus(BlueprintStatus::Finished);
    return payFor(*blueprint_, price, step);
}

bool Research::finishIfDue() const {
    // The status is tested first, so a blueprint that was never started is not taken for one whose
    // time has run out.
    const bool isDue = status() == BlueprintStatus::Researching && secondsLeft() == 0;
    if (isDue)
        blueprint_->setStatus(BlueprintStatus::Finished);
    return isDue;
}

Research::Outcome Research::collect() const {
    if (status() != BlueprintStatus::Finished)
        return Outcome::Failed;

    BrindorGame& game = BrindorGame::instance();
    Transaction step;
    blueprint_->setStatus(BlueprintStatus::Taken);
    game.updateBlueprint(*blueprint_);
    // A blueprint without a character still becomes Taken, and so leaves the open list.
    if (CharacterData* character = blueprint_->characterData) {
        character->setIsBought(true);
        game.addResearchCharacter(*character);
        game.insertCharacter(*character);
    }
    return step.commit() ? Outcome::Done : Outcome::Failed;
}

} // namespace ferrowick
