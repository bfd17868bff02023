/*
 * Drives a list, a tab strip, localized widgets and a window full of interface pieces through a
 * simulated player, and compares the resulting texts, scroll offsets and callbacks with numbers
 * worked out by hand. The fixture starts the player and then takes its screen, to which the list
 * tests and the widget showcase add their nodes. Lists are filled with 1, 2, 3 and so on, so the
 * card at index i should read i + 1 and a wrongly recycled card gives itself away.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "engine/ui/edit_box.h"
#include "game/language_manager.h"
#include "support/player.h"
#include "ui/framework/list_view.h"
#include "ui/framework/tab_strip.h"
#include "ui/framework/text_styles.h"

namespace ferrowick::test {
namespace {

using testing::ElementsAre;

// Turns its state into a string, so that one comparison covers number and highlight: look() gives
// "7" for a plain card and "7*" for a highlighted one. The pieces are added while the members are
// initialized, before the constructor body sizes them, so slot, highlight and label become
// children in that order.
class NumberCard : public engine::Node {
public:
    NumberCard() {
        setContentSize({100, 100});
        for (const View& frame : {slot_, highlight_}) {
            frame->setContentSize(contentSize());
            frame->setPosition(contentRect().center());
        }
    }

    void setData(int number) { label_.setText(std::to_string(number)); }
    void setHighlighted(bool highlighted) { highlight_->setVisible(highlighted); }
    std::string look() const { return label_.text() + (highlight_->isVisible() ? "*" : ""); }

private:
    View slot_ = addPiece(*this, "slot");
    View highlight_ = addPiece(*this, "slot_highlight");
    engine::Label& label_ = addLabel(*this, "", outlinedText(30), {.position = {50, 50}});
};

using NumberList = ListView<int, NumberCard>;

std::vector<int> numbersUpTo(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

class HeroKit : public testing::Test {
protected:
    // The player has to be started before its screen is asked for. Since player_ is declared
    // first, screen_ lets go of its layer before the player is torn down.
    HeroKit() {
        player_.startBare();
        screen_ = player_.screen<GUILayer>();
    }

    NumberList& addList(const ListShape& shape, int count) {
        auto& list = *screen_->add<NumberList>(shape);
        list.setPosition(screen_->contentRect().center());
        list.updateList(numbersUpTo(count));
        return list;
    }

    Player player_;
    engine::Ref<GUILayer> screen_;
};

TEST_F(HeroKit, TheHighlightFollowsTheChoiceThroughRecycledCards) {
    // Forty cards at four to a row make ten rows of 107, so 1070 of content passes through a view
    // 300 high and cards have to be reused.
    NumberList& list = addList({{428, 300}, {107, 107}, 4}, 40);
    player_.tap("TableViewCell_0");
    std::vector<int> chosen;
    // Set after the first tap, so number 1 goes unrecorded. The single 2 expected at the end then
    // also shows that neither scrolling nor updateData() reports a choice.
    list.chooseCallback = [&](int number, int) { chosen.push_back(number); };
    player_.tap("TableViewCell_1");
    EXPECT_EQ(list.cardAt(0)->look(), "1");

    // After 450 of scrolling the view covers 450 to 750 from the top, which takes in rows 4 to 6
    // (428 to 749), or indices 16 to 27. No card there may have inherited the asterisk of card 1.
    player_.drag({667, 250}, {667, 700});
    EXPECT_EQ(list.cardAt(1), nullptr);
    for (int index = 16; index < 28; ++index)
        EXPECT_EQ(list.cardAt(index)->look(), std::to_string(index + 1));
    player_.drag({667, 500}, {667, 10});
    list.updateData(99, 1);
    EXPECT_EQ(list.cardAt(1)->look(), "99*");
    EXPECT_THAT(chosen, ElementsAre(2));
}

TEST_F(HeroKit, AListScrollsToItsSelectionAndCanKeepItsRowsInView) {
    NumberList& list = addList({{431, 592}, {431, 102}}, 10);
    // Ten rows of 102 in a view of 592 give offsets from 592 - 1020 = -428 at the top to 0 at the
    // bottom. Row 7 has two rows below it, hence -204; row 0 would need -918 and is held at -428.
    for (const auto& [selected, offset] : {std::pair{7, -204}, {0, -428}, {-1, -428}, {9, 0}}) {
        list.select(selected);
        list.scrollToSelected();
        player_.wait(0.25f);
        EXPECT_FLOAT_EQ(list.getCurrentOffset().y, offset) << selected;
    }
    // The list stood at offset 0. One more row adds 102 below, so keeping the same rows in view
    // means -102.
    list.updateList(numbersUpTo(11), true);
    EXPECT_EQ(list.getCurrentOffset().y, -102);
    // A resize goes back to the top: 204 - 11 * 102 = -918. Two rows fit, so index 3 has no card.
    list.resizeList({431, 204});
    EXPECT_EQ(list.getCurrentOffset().y, -9 * 102);
    EXPECT_FALSE(list.cardAt(3));
}

TEST_F(HeroKit, AWidgetTakesTheTextThatItsOwnNameKeys) {
    const View button = addPiece(*screen_, "button_green");
    button->setName("title_tobattle");
    localizeWidget(button.button());
    EXPECT_EQ(button.get<engine::Label>("Text").text(), localized("title_tobattle"));
    // Without this, the comparison above would also pass on two empty texts.
    EXPECT_FALSE(localized("title_tobattle").empty());

    // A key without a text goes the same way as a known one: the label takes whatever localized()
    // returns for it.
    for (const char* key : {"title_tobattle", "no_such_text"}) {
        engine::Label& label = addLabel(*screen_, "before", outlinedText(30), {});
        label.setName(key);
        localizeWidget(label);
        EXPECT_EQ(label.text(), localized(key));
    }
}

TEST(HeroKitSlots, ArePaddedToFullRows) {
    // At least 15 slots, then whole rows of 5: 16 grows to 20 and 21 to 25.
    for (const auto& [count, padded] : {std::pair{0u, 15u}, {15u, 15u}, {16u, 20u}, {21u, 25u}}) {
        std::vector<int*> slots(count);
        padToFullRows(slots, 15, 5);
        EXPECT_EQ(slots.size(), padded);
    }
}

TEST_F(HeroKit, ShowsEveryWidget) {
    screen_->add<engine::ColorLayer>(engine::Color::hex(0x9AD4EA));
    const View window = addPiece(*screen_, "window");
    window->setContentSize({1160, 660});
    window->setPosition(690, 360);
    // Positions are in the window's own coordinates. A name is passed just for the pieces that are
    // looked up by it further down.
    const auto put = [&](std::string_view piece, Vec2 position, std::string name = {}) {
        const View added = addPiece(window.node(), piece);
        added->setPosition(position);
        added->setName(std::move(name));
        return added;
    };

    put("name_board", {580, 652}).get<engine::Label>("Text_Name").setText("EVERY WIDGET");
    put("button_close", {1144, 644});
    put("button_help", {16, 644});
    // std::exchange hands out the old value, so the six buttons stand at 560, 480 and so on to
    // 160, and the locked one lands at 80.
    float y = 560;
    for (const char* piece :
         {"button_green", "button_red", "button_blue", "button_yellow", "button_purple", "button_wood"})
        put(piece, {150, std::exchange(y, y - 80)}).setText("Text", piece);
    const View locked = put("button_green", {150, y});
    locked.setText("Text", "Schneller schießen");
    locked.button().setEnabled(false);
    put("check_box", {330, 560}, "CheckBox");
    put("check_box", {400, 560});
    put("button_plus", {480, 560});
    put("button_back", {560, 560});
    put("slider", {450, 480}, "Slider");
    put("progress_bar", {450, 420}).get<engine::LoadingBar>("LoadingBar").setPercent(35);
    put("edit_box", {480, 350}, "EditBox");
    put("name_board_wood", {450, 270}).setText("Text_Name", "Sub-title");
    put("tab_top", {370, 190}).setText("Text", "Tab");
    showRichText(window.node(), "Rich",
                 "Costs <font color='#D9483B'>25</font> <img src='res/icon/icon_gem.png' width='32' height='32'/> each",
                 inkText(26), {}, {.position = {450, 100}});
    put("inset", {910, 320})->setContentSize({448, 540});
    NumberList& list = addList({{428, 520}, {107, 107}, 4}, 30);
    // The list hangs on the screen and not on the window, so the centre of the inset has to be
    // converted to world coordinates.
    list.setPosition(window->toWorld({910, 320}));
    list.select(5);

    put("tab_side", {0, 520}, "Heroes").setPicture("Sprite_Icon", "res/icon/ui/hero.png");
    put("tab_side", {0, 430}, "Pets").setPicture("Sprite_Icon", "res/icon/ui/pet.png");
    std::vector<int> tabsChosen;
    const TabStrip<int> tabs(window, {{"Heroes", 1}, {"Pets", 2}}, [&](int tab) { tabsChosen.push_back(tab); });

    // The edit box comes last because the typing that follows goes to the widget tapped before it.
    for (const char* path : {"Pets", "CheckBox", "Slider", "EditBox"})
        player_.tap(path);
    player_.type("Sir Whiskers");
    EXPECT_THAT(tabsChosen, ElementsAre(2));
    EXPECT_LT(window["Pets"]->position().x, window["Heroes"]->position().x);
    EXPECT_EQ(window.get<engine::Slider>("Slider").percent(), 50);
    player_.expectReadableTexts();
    player_.screenshot("framework/widgets");
}

} // namespace
} // namespace ferrowick::test
