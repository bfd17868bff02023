/*
 * Turns finished quests into coins and fame, and fame points into ranks. Claiming pays first and
 * then replaces the quest, while skipping secures the replacement before it takes the gem. Points
 * and ranks change in memory until the caller's save, and events and host reports follow the
 * commit.
 */
#include "game/rules/fame.h"

#include <string>

#include "core/events/progress_events.h"
#include "core/math/amounts.h"
#include "game/brindor_game.h"
#include "game/merchandise_manager.h"
#include "game/quests/quest_manager.h"
#include "platform/platforms_helper.h"

namespace ferrowick {
namespace {

void reportQuest(const char* deed, int questId) {
    PlatformsHelper::instance().logEvent("quest", deed, std::to_string(questId));
}

void reportRank() {
    const std::string rank = std::to_string(BrindorGame::instance().account.getFame());
    PlatformsHelper::instance().setUserProperty("current_fame", rank);
    PlatformsHelper::instance().logEvent("fame", "current_fame", rank);
}

} // namespace

bool hasTopFame() {
    const BrindorGame& game = BrindorGame::instance();
    // Ranks count up to the number of fames: with 10 of them, rank 10 is the top.
    return game.account.getFame() >= std::ssize(game.fames);
}

bool addFamePoints(std::int64_t points) {
    BrindorGame& game = BrindorGame::instance();
    AccountData& account = game.account;
    if (!hasTopFame())
        account.setCurrentFamePoint(addBounded(account.getCurrentFamePoint(), points));
    if (!game.currentFame || account.getCurrentFamePoint() < game.currentFame->getPoint())
        return false;

    if (!hasTopFame()) {
        account.setFame(account.getFame() + 1);
        game.checkUnlockCharacter();
    }
    // Surplus is dropped: 90 points plus 30 on a rank that needs 100 start the next rank at 0, not
    // at 20.
    account.setCurrentFamePoint(0);
    // This has to follow the change of rank, since it looks up the record of the rank now held.
    game.currentFame = game.getFame(account.getFame());
    return true;
}

std::optional<QuestClaim> claimQuest(int slot) {
    BrindorGame& game = BrindorGame::instance();
    QuestManager& quests = QuestManager::instance();
    const QuestData* quest = quests.getQuest(slot);
    if (!quest || !quest->getIsComplete())
        return std::nullopt;

    // The id is copied because createNewQuest replaces the quest in this slot before the report is
    // sent.
    const int questId = quest->getId();
    QuestClaim claim;
    // The bonus equals the quest's own points, so a quest of 15 brings 30. At the top rank it
    // stays 0, as no points are gained there.
    if (!hasTopFame() && MerchandiseManager::instance().isX2FamePoint())
        claim.bonusFame = quest->getFamePoint();

    Transaction action;
    game.account.addCoin(quest->getCoin());
    claim.completesRank = addFamePoints(std::int64_t{quest->getFamePoint()} + claim.bonusFame);
    game.saveAccount();
    // The claim does not depend on the outcome: if no quest follows, refillQuestSlot can fill the
    // slot later.
    quests.createNewQuest(slot);
    if (!action.commit())
        return std::nullopt;

    publish(ChangeCoinGemEvent{});
    if (claim.completesRank)
        reportRank();
    reportQuest("take_reward", questId);
    return claim;
}

bool refillQuestSlot(int slot) {
    QuestManager& quests = QuestManager::instance();
    // The slot is checked first, so a quest already there is never replaced.
    return !quests.getQuest(slot) && quests.createNewQuest(slot);
}

SkipOutcome skipQuest(int slot) {
    BrindorGame& game = BrindorGame::instance();
    if (game.account.getGem() < kSkipQuestGems)
        return SkipOutcome::NoGems;
    const QuestData* quest = QuestManager::instance().getQuest(slot);
    if (!quest || quest->getIsComplete())
        return SkipOutcome::Failed;

    const int questId = quest->getId();
    Transaction action;
    // Without a replacement this returns before the gem is touched.
    if (!QuestManager::instance().createNewQuest(slot))
        return SkipOutcome::Failed;
    game.account.addGem(-kSkipQuestGems);
    game.saveAccount();
    if (!action.commit())
        return SkipOutcome::Failed;

    publish(ChangeCoinGemEvent{});
    reportQuest("skip_quest", questId);
    return SkipOutcome::Skipped;
}

} // namespace ferrowick
