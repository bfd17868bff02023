/*
 * Turns one skill point into one level of a node, with the account, the node and the quests that
 * listen all changed before a single commit. Both refusals come before anything is spent.
 */
#include "game/rules/skill_points.h"

#include "core/events/event_bus.h"
#include "core/events/progress_events.h"
#include "game/brindor_game.h"
#include "game/database/transaction.h"

namespace ferrowick {

bool isUnlocked(const SkillPointData& node) { return BrindorGame::instance().account.getWave() >= node.getWave(); }

bool isAtMaximum(const SkillPointData& node) { return node.getCurrentLevel() >= node.getMaxLevel(); }

LearningOutcome learn(SkillPointData& node) {
    BrindorGame& game = BrindorGame::instance();
    const int points = game.account.getCurrentSkillPoint();
    if (points < 1)
        return LearningOutcome::NoPoint;
    if (isAtMaximum(node))
        return LearningOutcome::AtMaximum;

    Transaction lesson;
    game.account.setCurrentSkillPoint(points - 1);
    game.saveAccount();
    node.setCurrentLevel(node.getCurrentLevel() + 1);
    // Level 1 means the node was at 0 until now, so its row is inserted; later levels update that
    // row.
    if (node.getCurrentLevel() == 1)
        game.insertSkillPoint(node);
    else
        game.updateSKillPoint(node);
    // Published before the commit, so that the progress the quests record belongs to the same
    // transaction.
    publish(UpgradeSkillPointEvent{});
    return lesson.commit() ? LearningOutcome::Learned : LearningOutcome::Failed;
}

} // namespace ferrowick
