/*
 * Drives QuestManager against a prepared save and checks both the quests held in memory and the
 * rows stored for them. The fixture starts the game at wave 100 and creates the entry quests, so a
 * test begins with quests in its slots. Deeds reach the quests through updateParam, and a
 * completion comes back as an event. A restart is played by calling start on the save again and
 * then loadQuest.
 */
#include "game/quests/quest_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events/event_bus.h"
#include "core/events/progress_events.h"
#include "game/brindor_game.h"
#include "support/captured_log.h"
#include "support/prepared_save.h"
#include "support/small_design.h"

namespace ferrowick {
namespace {

using Counted = QuestParamNameType;
using testing::ElementsAre;

class GameQuests : public testing::Test {
protected:
    GameQuests() {
        save.atWave(100).start();
        quests().createEntryQuests();
    }

    static QuestManager& quests() { return QuestManager::instance(); }
    static AccountData& account() { return BrindorGame::instance().account; }

    // Slots count from 1, and an empty one shows as 0, so a position in the list still tells the
    // slot.
    static std::vector<int> ids() {
        std::vector<int> held;
        for (int slot = 1; slot <= QuestManager::kSlotCount; ++slot)
            held.push_back(quests().getQuest(slot) ? quests().getQuest(slot)->getId() : 0);
        return held;
    }

    test::PreparedSave save{test::kSmallDesign};
};

TEST_F(GameQuests, DeedsRaiseOnlyTheirOwnCountersAndCompleteAQuestOnce) {
    int completions = 0;
    Subscriptions subscriptions;
    // The handler calls updateParam while the completing call is still running, so the manager
    // must bear re-entry without raising the event again.
    subscriptions.add<QuestCompleteEvent>([&](const QuestCompleteEvent&) {
        ++completions;
        quests().updateParam(Counted::QuestCompleted, "", 1, true);
    });

    quests().updateParam(Counted::TotalDamage, "", 499, false);
    quests().updateParam(Counted::CharacterDamage, "Hero_Knight", 900, false);
    EXPECT_EQ(completions, 0);
    // 499 + 1 reaches the target of 500; the point after it must not complete the quest a second
    // time.
    quests().updateParam(Counted::TotalDamage, "", 1, false);
    quests().updateParam(Counted::TotalDamage, "", 1, false);

    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(quests().getQuest(2)->getIsComplete());
    EXPECT_EQ(quests().getQuest(1)->getCurrentValue(), 0);
    EXPECT_EQ(save.read("SELECT max(CurrentValue) FROM QuestCondition"), "0");
}

TEST_F(GameQuests, QuestsSurviveARestartAndALostOneIsReplaced) {
    // The reward is larger than a 32-bit integer holds, so it has to survive both memory and the
    // save at full width.
    quests().getQuest(3)->setCoin(3'000'000'000);
    quests().updateParam(Counted::CharacterDamage, "Gadget_ArrowShooter", 40, true);
    // Loading finds no quest for Id 77, so slot 1 gets quest 4 while the other two slots keep
    // theirs.
    save.with("UPDATE Quest SET Id = 77 WHERE QuestIndex = 1").start();
    quests().loadQuest();

    EXPECT_THAT(ids(), ElementsAre(4, 21, 3));
    QuestData& quest = *quests().getQuest(3);
    EXPECT_EQ(quest.getCoin(), 3'000'000'000);
    EXPECT_EQ(quest.getCurrentValue(), 40);
    EXPECT_EQ(quest.getDescriptionXML(),
              "Deal <font color = '#3FDE93'>900</font> with<font color = '#3FDE93'>"
              "<font color = '#FFFFFF'> gadget</font> Bow</font>");
}

TEST_F(GameQuests, EntryQuestsComeFirstThenWhateverQualifies) {
    EXPECT_EQ(quests().getQuest(1)->getCoin(), 100);
    ASSERT_TRUE(quests().createNewQuest(1));
    EXPECT_EQ(quests().getQuest(1)->getCoin(), 4933);
    EXPECT_EQ(quests().getQuest(1)->getConditionValue(), 30000);
    EXPECT_EQ(save.read("SELECT CurrentIndexEntryQuest FROM Account"), "4");

    // Level 360 is the first at which nothing qualifies for slot 2; one level lower quest 14 does.
    account().setLevel(360);
    EXPECT_FALSE(quests().createNewQuest(2));
    account().setLevel(359);
    EXPECT_TRUE(quests().createNewQuest(2));
    EXPECT_THAT(ids(), ElementsAre(4, 14, 3));

    // The completed quest leaves the save although nothing can replace it, so only slots 1 and 2
    // remain stored.
    quests().getQuest(3)->setIsComplete(true);
    EXPECT_FALSE(quests().createNewQuest(3));
    EXPECT_EQ(save.read("SELECT Id FROM Quest"), "4;14");
}

TEST_F(GameQuests, AQuestWithNobodyToBeAboutCompletesWhenItIsDescribed) {
    save.with("DELETE FROM Character").with("DELETE FROM QuestCondition").start();
    quests().loadQuest();

    // Asking for the description is what completes the quest, so this check has to come before the
    // next one.
    EXPECT_EQ(quests().getQuest(3)->getDescriptionXML(), "");
    EXPECT_TRUE(quests().getQuest(3)->getIsComplete());
}

TEST_F(GameQuests, NeitherAFailedWriteNorAFailedReadLosesTheSavedQuests) {
    const test::CapturedLog log;
    const std::string before = save.dump();
    save.failStatements("INSERT INTO QuestCondition");
    EXPECT_FALSE(quests().saveQuest());

    save.start();
    // The trailing space keeps this text from matching a statement on QuestCondition as well.
    save.failStatements("SELECT * FROM Quest ");
    EXPECT_FALSE(quests().loadQuest());
    save.stopFailing();
    // Statements work again, yet saving is still refused after the failed load; otherwise the
    // stored quests would be overwritten with whatever memory holds.
    EXPECT_FALSE(quests().saveQuest());

    EXPECT_EQ(save.dump(), before);
}

TEST_F(GameQuests, RewardsAndTargetsScaleWithTheWave) {
    const int coins[][3] = {{1000, 25, 1648}, {1000, 600, 61200}, {100, 509, 1600}, {100, 510, 1680}};
    for (const auto& [coin, wave, expected] : coins) {
        // The scaling functions take the wave from the account, so it must be set before each
        // call.
        account().setWave(wave);
        EXPECT_EQ(QuestManager::getRealQuestCoin(coin), expected);
    }

    const int targets[][4] = {{2, 10000, 4, 10000}, {3, 30, 100, 50},  {4, 30, 900, 90},     {6, 1000, 100, 3500},
                              {11, 9, 100, 16},     {25, 12, 300, 24}, {29, 100, 5000, 500}, {13, 5, 900, 5}};
    for (const auto& [type, value, wave, expected] : targets) {
        account().setWave(wave);
        EXPECT_EQ(QuestManager::getRealQuestParam(static_cast<Counted>(type), value), expected) << type;
    }
}

} // namespace
} // namespace ferrowick
