/*
 * Runs a screen with the fame beast, the fame rank and the quest slots. The reload methods read
 * the game's present state, so a handler changes that state first and then reloads what it
 * touches. Taking a reward is the longest path: it claims the quest, updates the points, may
 * celebrate a rank, and then refills and redraws the slot. The celebration flies the badge over a
 * backdrop to its place and ends by opening the rating.
 */
#include "ui/hero/fame/fame_screen.h"

#include <fmt/format.h>

#include "core/math/measures.h"
#include "core/text/number_text.h"
#include "engine/actions/actions.h"
#include "engine/ui/scroll_view.h"
#include "game/brindor_game.h"
#include "game/descriptions.h"
#include "game/language_manager.h"
#include "game/quests/quest_manager.h"
#include "game/rules/fame.h"
#include "render/animation/frame_animation_library.h"
#include "ui/framework/notifications.h"
#include "ui/framework/routes.h"
#include "ui/framework/text_styles.h"
#include "ui/hero/character_chooser.h"
#include "ui/hero/sparkles.h"

namespace ferrowick {
namespace {

using namespace engine::act;

constexpr Size kBeastSize{140, 140};
constexpr Vec2 kBeastFeet{0, -30};
constexpr float kFullBar = 100;

constexpr int kShortProgressLimit = 1000;
constexpr float kIconGap = 8;
constexpr float kRewardGap = 48;

constexpr float kBonusFontSize = 32;
constexpr float kBadgeScale = 1.7f;
constexpr float kBadgeHoldSeconds = 1;
constexpr float kBadgeFlightSeconds = 0.2f;

std::string progressOf(const QuestData& quest) {
    const std::int64_t current = quest.getCurrentValue();
    const std::int64_t target = quest.getConditionValue();
    return fmt::format("<font color = '{}'>{} </font>/ {}", current < target ? kShortColor : kValueColor,
                       coinToShortString(current, kShortProgressLimit), coinToShortString(target, kShortProgressLimit));
}

/// Writes an amount at `x` with its icon after it, and gives the icon's x.
float showReward(const View& card, const std::string& kind, const std::string& amount, float x) {
    engine::Label& text = card.label("Text_" + kind);
    text.setText(amount);
    text.setPositionX(x);
    // With x at 100 and a text 50 wide the icon stands at 158. showQuestInfo puts the next amount
    // 48 further on, at 206, so a longer amount pushes it to the right.
    const float iconX = x + text.contentSize().width + kIconGap;
    card["Sprite_" + kind]->setPositionX(iconX);
    return iconX;
}

engine::Action riseAndFade() {
    // Rises 30 in 0.6 seconds and 20 more in 0.4, fading out in the first 0.3 of those. removeSelf
    // comes last, so the node leaves its parent after one second.
    return sequence(moveBy(0.6f, {0, 30}), parallel(moveBy(0.4f, {0, 20}), fadeOut(0.3f)), removeSelf());
}

} // namespace

GLayerFame::GLayerFame() : GUIDialog("FameLayer") {
    closeOnTap("Panel_Fame/Button_Close");
    beast_.onTap("Button_Change", UiSound::None, [this] { changeBeast(); });
    for (int slot = 1; slot <= QuestManager::kSlotCount; ++slot) {
        // The slot is captured by value, as the loop variable is gone by the time the button is
        // tapped.
        questCard(slot).onTap("Button_TakeReward", UiSound::Click, [this, slot] { takeReward(slot); });
        questCard(slot).onTap("Button_Skip", UiSound::Click, [this, slot] { skip(slot); });
        showQuestInfo(slot);
    }
    reloadFameBeast();
    reloadRank();
    reloadFamePoint();
    engine::Node& badge = fame_.node("Sprite_Fame");
    addSparkles(badge, "particles/fame_plink.plist", badge.contentRect().center());
}

View GLayerFame::questCard(int slot) const { return quests_[fmt::format("Panel_Quest_{}", slot)]; }

void GLayerFame::reloadFameBeast() {
    BrindorGame& game = BrindorGame::instance();
    const CharacterData* beast = game.getCharacterData(game.account.getFameBeast());
    const engine::SpriteFramePtr frame = beast ? FrameAnimationLibrary::getFirstFrame(beast->getAvatar()) : nullptr;
    // Without a beast or a picture for it the panel keeps what it showed.
    if (!frame)
        return;
    engine::Sprite& avatar = beast_.sprite("Sprite_Avatar");
    avatar.setFrame(frame);
    // The scale depends on the size of the frame just set, so the frame has to come first.
    avatar.setScale(getScaleFix(avatar.contentSize(), kBeastSize));
    FrameAnimationLibrary::loop(avatar, beast->getAvatar());
    beast_.setText("Text_Name", beast->getName());
}

void GLayerFame::reloadRank() {
    const BrindorGame& game = BrindorGame::instance();
    const FameData* rank = game.currentFame;
    if (!rank)
        return;
    fame_.setText("Text_Name", fmt::format("{} ({})", rank->getName(), game.account.getFame()));
    fame_.setPicture("Sprite_Fame", rank->getAvatar());
    for (const char* path : {"Text_Point", "Sprite_Bar", "LoadingBar_Point"})
        fame_.setVisible(path, !hasTopFame());

    auto& page = fame_.get<engine::ScrollView>("Sprite_Board/ScrollView_FameEffect");
    engine::Label& effects = View(page.container()).label("RichTextDescriptionSkill");
    effects.setText(describeFame(*rank));
    // The page takes the size of its text first; the container's height, read next, then gives the
    // top edge where the text goes.
    page.setInnerSize(effects.contentSize());
    effects.setPositionY(page.container().contentSize().height);
}

void GLayerFame::reloadFamePoint() {
    const BrindorGame& game = BrindorGame::instance();
    if (!game.currentFame)
        return;
    const std::int64_t points = game.account.getCurrentFamePoint();
    const std::int64_t needed = game.currentFame->getPoint();
    fame_.setText("Text_Point", fmt::format("{}/{}", points, needed));
    // 30 points of 120 fill the bar to 25. A rank that needs none shows a full bar instead of
    // dividing by zero.
    fame_.get<engine::LoadingBar>("LoadingBar_Point")
        .setPercent(needed > 0 ? static_cast<float>(points) / static_cast<float>(needed) * kFullBar : kFullBar);
}

void GLayerFame::showQuestInfo(int slot) {
    QuestData* quest = QuestManager::instance().getQuest(slot);
    if (!quest)
        return;
    const View card = questCard(slot);

    // First, because describing a quest that nobody can do completes it.
    card.setText("RichTextQuest", quest->getDescriptionXML());
    card.setText("RichTextProcess", progressOf(*quest));
    card.setVisible("Button_TakeReward", quest->getIsComplete());
    card.setVisible("Button_Skip", !quest->getIsComplete());
    // The coin amount is written back at its own x, so drawing the card again doesn't shift it;
    // the fame points are placed from its icon.
    const float coinX = showReward(card, "Coin", coinToShortString(quest->getCoin()), card["Text_Coin"]->position().x);
    showReward(card, "FamePoint", std::to_string(quest->getFamePoint()), coinX + kRewardGap);
    card.setText("Text_Reward", localized("title_reward") + " :");
}

void GLayerFame::takeReward(int slot) {
    // Asked before the claim, which may raise the player to the top rank. Asked afterwards, that
    // last rise would look like no rise.
    const bool canRise = !hasTopFame();
    if (const auto claim = claimQuest(slot)) {
        const View card = questCard(slot);
        addSparkles(card.node(), "particles/claim.plist", card["Button_TakeReward"]->position());
        reloadFamePoint();
        if (claim->bonusFame > 0)
            showBonusFame(claim->bonusFame);
        if (claim->completesRank) {
            celebrateRank(canRise);
            if (rankUpCallback)
                rankUpCallback();
        }
    }
    // These steps run even when nothing was claimed, so the card matches the slot again.
    refillQuestSlot(slot);
    showQuestInfo(slot);
    if (rewardCallback)
        rewardCallback();
}

void GLayerFame::skip(int slot) {
    if (skipQuest(slot) == SkipOutcome::NoGems)
        return GLayerNotificationCoinGem::instance().showMesseage(PackType::Gem);
    refillQuestSlot(slot);
    showQuestInfo(slot);
}

void GLayerFame::showBonusFame(int points) {
    addLabel(fame_.node(), fmt::format("+{}", points), outlinedText(kBonusFontSize), {fame_["Text_Point"]->position()})
        .run(riseAndFade());
}

void GLayerFame::celebrateRank(bool hasRisen) {
    // Comes first, because the flying badge below copies its frame from the picture set here.
    reloadRank();
    // At the top rank the points start again, but the beast has gained nothing.
    if (hasRisen) {
        reloadFameBeast();
        addSparkles(beast_.node(), "particles/upgrade_gadget.plist", beast_["Sprite_Avatar"]->position() + kBeastFeet);
    }

    const Vec2 centre = backdrop_->contentRect().center();
    backdrop_->setVisible(true);
    addSparkles(backdrop_.node(), "particles/fame_star.plist", centre);

    const engine::Sprite& home = fame_.sprite("Sprite_Fame");
    engine::Sprite& badge = backdrop_.sprite("Sprite");
    badge.setFrame(home.frame());
    badge.setPosition(centre);
    badge.setScale(kBadgeScale);
    // The badge's home is given in the coordinates of fame_, but the flying badge moves in those
    // of the backdrop, so the point goes through world coordinates.
    const Vec2 target = backdrop_->toLocal(fame_->toWorld(home.position()));
    // Holds for 1 second at scale 1.7, then shrinks to 1 on its 0.2 second flight; the backdrop
    // goes after 1.2 seconds in all.
    badge.run(sequence(delay(kBadgeHoldSeconds),
                       parallel(scaleTo(kBadgeFlightSeconds, 1), moveTo(kBadgeFlightSeconds, target)),
                       call([this] { endCelebration(); })));
}

void GLayerFame::endCelebration() {
    backdrop_->setVisible(false);
    Routes::instance().openRating();
}

void GLayerFame::changeBeast() {
    showPanels(false);
    // The chooser may close after this screen has gone. The callback therefore holds a ScreenRef
    // instead of a plain pointer, and does nothing once that is empty.
    openDialog<GLayerCharacter>(CharacterType::FameBeast).closeCallback = [fame = ScreenRef<GLayerFame>(this)] {
        if (!fame)
            return;
        fame->reloadFameBeast();
        fame->showPanels(true);
    };
}

void GLayerFame::showPanels(bool shown) {
    for (const View& panel : {quests_, fame_, beast_})
        panel->setVisible(shown);
}

} // namespace ferrowick
