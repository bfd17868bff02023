/*
 * Wires the town's buildings to their screens and keeps the mayor talking. Two workshops go
 * through addWorkshop, which ties both their tap and their look to a wave. The tips form a chain
 * of timers: scheduleTip waits, showTip displays, hideTip clears and schedules again, so one timer
 * is pending at a time. The lab is held in a reference because its clocks are driven from update
 * here.
 */
#include "ui/world/town/town_screen.h"

#include <array>
#include <utility>

#include "engine/actions/actions.h"
#include "engine/base/random.h"
#include "game/brindor_game.h"
#include "game/language_manager.h"
#include "game/notices.h"
#include "game/rules/merchant.h"
#include "game/rules/tips.h"
#include "game/rules/wave_gates.h"
#include "render/animation/frame_animation_library.h"
#include "ui/hero/forge/forge_screen.h"
#include "ui/world/town/merchant_screen.h"

namespace ferrowick {
namespace {

constexpr int kResearchWave = 50;
constexpr int kForgeWave = 100;

// Seconds to wait: the first tip comes 3 to 7 after the town opens, and each later one is drawn 8
// to 15 after the last was hidden or none was found.
constexpr int kFirstTipEarliest = 3;
constexpr int kFirstTipLatest = 7;
constexpr int kNextTipEarliest = 8;
constexpr int kNextTipLatest = 15;
constexpr float kTipSeconds = 7;

constexpr const char* kMayor = "Sprite_Cat_Major";
constexpr const char* kMayorIdle = "town_major_idle";
constexpr const char* kMayorTalking = "town_major_talk";

/// The sprites that move, each with its animation.
constexpr std::array<std::pair<const char*, const char*>, 6> kFigures{{
    {"Sprite_Square", "town_fountain"},
    {"Sprite_Cat_Library", "town_cat_library_idle"},
    {kMayor, kMayorIdle},
    {"Sprite_Cat_Research", "town_cat_seige_workshop_idle"},
    {"Sprite_Cat_Merchant", "town_cat_merchant_idle"},
    {"Sprite_Cat_Forge", "town_cat_blacksmith_idle"},
}};

} // namespace

/// A building that the layout shows unfinished and without its keeper.
struct GLayerTown::Workshop {
    // The button, keeper and picture names must match the layout and the resources; the wave is
    // the first from which the workshop opens.
    const char* button;
    const char* keeper;
    const char* finishedPicture;
    int wave;
};

GLayerTown::GLayerTown() : GUILayer("TownLayer") {
    main_.onTap("Button_ToBattleField", UiSound::Click, [this] { leave(); });
    main_.onTap("Button_Encyclopedia", UiSound::Click, [this] { encyclopedia_.open(CharacterType::Monster); });
    main_.onTap("Button_Major", UiSound::Click, [] { showNotice(localized("title_noti_majorhouse")); });
    main_.onTap("Button_Merchant", UiSound::Click, [] { openDialog<GLayerMerchant>(kAllGoods); });
    addWorkshop({"Button_ResearchCenter", "Sprite_Cat_Research", "res/hud/siege_workshop.png", kResearchWave},
                [this] { research_.open(); });
    addWorkshop({"Button_Forge", "Sprite_Cat_Forge", "res/hud/blacksmith.png", kForgeWave},
                [] { openDialog<GLayerForge>(); });

    for (const auto& [sprite, animation] : kFigures)
        FrameAnimationLibrary::loop(main_.node(sprite), animation);
    scheduleTip(kFirstTipEarliest, kFirstTipLatest);
}

void GLayerTown::update(float dt) {
    if (research_)
        research_->update(dt);
}

bool GLayerTown::backkey() {
    play(UiSound::Click);
    leave();
    return true;
}

void GLayerTown::addWorkshop(const Workshop& workshop, std::function<void()> open) {
    // The wave and the action are copied into the handler because the workshop passed in is a
    // temporary that is gone by the time of a tap.
    main_.onTap(workshop.button, UiSound::Click, [wave = workshop.wave, open = std::move(open)] {
        if (requireWave(wave))
            open();
    });
    // The look is settled once, when the town is built, whereas the tap above asks for the wave
    // each time.
    if (hasReachedWave(workshop.wave)) {
        main_.button(workshop.button).setPictures(workshop.finishedPicture);
        main_.setVisible(workshop.keeper, true);
    }
}

void GLayerTown::leave() {
    if (toBattleFieldCallback)
        toBattleFieldCallback();
    close();
}

void GLayerTown::scheduleTip(int earliestSeconds, int latestSeconds) {
    const int seconds = engine::random::between(earliestSeconds, latestSeconds);
    run(engine::act::after(static_cast<float>(seconds), [this] { showTip(); }));
}

void GLayerTown::showTip() {
    const TipData* tip = drawTip();
    // With no tip to show, the next attempt must still be scheduled, or the chain would end here.
    if (!tip) {
        scheduleTip(kNextTipEarliest, kNextTipLatest);
        return;
    }
    main_.setText("Panel_Tip/Text_Message", localized(tip->getDescription()));
    main_.setVisible("Panel_Tip", true);
    FrameAnimationLibrary::loop(main_.node(kMayor), kMayorTalking);
    run(engine::act::after(kTipSeconds, [this] { hideTip(); }));
}

// Undoes what showTip did, the talking animation included, before the next wait begins.
void GLayerTown::hideTip() {
    main_.setVisible("Panel_Tip", false);
    FrameAnimationLibrary::loop(main_.node(kMayor), kMayorIdle);
    scheduleTip(kNextTipEarliest, kNextTipLatest);
}

} // namespace ferrowick
