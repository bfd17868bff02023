/*
 * Drags characters between the slots of the deck bar and checks both the events sent to the field
 * and the deck that is saved. The fixture starts the game, then writes each event down as a short
 * line, so a test can compare the whole sequence in order. Slots are addressed by index and looked
 * up on the screen.
 */
#include "ui/battle/deck_bar.h"

#include "core/events/battle_events.h"
#include "support/player.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace ferrowick::test {
namespace {

using testing::ElementsAre;

/// On a wide screen, where the field and the world differ.
struct BattleDeckBar : testing::Test {
    // Subscribing after the start keeps the placing of the saved deck out of the list.
    BattleDeckBar() {
        player.save.withCoins(1000);
        player.start();
        subscriptions.add<AddCharacterEvent>([this](const AddCharacterEvent& added) {
            heard.push_back(fmt::format("{} to {} at {}", added.characterId, added.slotIndex, added.position.x));
        });
        subscriptions.add<RemoveCharacterEvent>(
            [this](const RemoveCharacterEvent& removed) { heard.push_back(removed.characterId + " off"); });
        subscriptions.add<ChangeCharacterPositionEvent>([this](const ChangeCharacterPositionEvent& moved) {
            if (moved.isEnd)
                heard.push_back(fmt::format("{} settles at {}", moved.slotIndex, moved.position.x));
        });
    }

    Vec2 slot(int index) const { return player.centreOf(fmt::format("Button_Gadget_{}", index)); }
    std::string deck() const { return player.save.read("SELECT Character, StayIndex FROM DeckCharacter ORDER BY 2"); }

    // Declared before the subscriptions, the player is built first and destroyed after them.
    Player player{{.window = kWideWindow}};
    Subscriptions subscriptions;
    std::vector<std::string> heard;
};

TEST_F(BattleDeckBar, DraggingSwapsMovesAndTakesOff) {
    player.drag(slot(3), slot(2));
    // Both characters leave before either is placed, so neither lands on an occupied slot.
    // Neighbouring slots are 77 apart, 363 and 440.
    EXPECT_THAT(heard, ElementsAre("Gadget_ArrowShooter off", "Gadget_CartonBox off", "Gadget_ArrowShooter to 2 at 363",
                                   "Gadget_CartonBox to 3 at 440"));
    player.drag(slot(3), slot(1));
    EXPECT_EQ(deck(), "Gadget_CartonBox,1;Gadget_ArrowShooter,2");

    player.press(slot(2));
    player.moveTo(slot(2) + Vec2(0, 40));
    // The button is there only during a drag, so its place can be asked for only after the first
    // move.
    player.moveTo(player.centreOf("Button_TakeOff"));
    player.lift();
    EXPECT_EQ(deck(), "Gadget_CartonBox,1");
    EXPECT_FALSE(player.sees("Button_TakeOff"));
}

TEST_F(BattleDeckBar, ACharacterGoesBackFromAClosedSlotAndWhenTheSwapCannotBeSaved) {
    const std::string before = deck();
    // The first drag ends one slot's distance above, where no slot is open. In the second the save
    // fails, and neither character may stay moved.
    player.drag(slot(3), slot(3) + Vec2(0, 77));
    player.save.failWrite(2);
    player.drag(slot(3), slot(2));
    EXPECT_THAT(heard, ElementsAre("3 settles at 440", "3 settles at 440"));
    EXPECT_EQ(deck(), before);
    player.takeWarnings();
}

TEST_F(BattleDeckBar, ATouchThatEndsWithinAFrameStartsNoDrag) {
    // The pointer events go straight to the stage so that no frame passes between them.
    engine::stage().pointer(engine::PointerPhase::Began, slot(3));
    engine::stage().pointer(engine::PointerPhase::Ended, {1000, 600});
    player.wait(0.2f);
    EXPECT_EQ(player.find("Button_Gadget_3")->actionCount(), 0);
}

TEST_F(BattleDeckBar, UpgradingTheRobotOpensSlots) {
    EXPECT_FALSE(player.sees("Button_Hero_1"));
    player.tap("Button_UpgradeRobot");
    player.tap("Button_UpgradeRobot");
    EXPECT_TRUE(player.sees("Button_Hero_1"));
}

} // namespace
} // namespace ferrowick::test
