/*
 * Binds to the tutorial manager's show and hide callbacks and turns each prompt into overlays. A
 * step opens a balloon and, if it has a spotlight, also a focus effect and a filter that holds
 * back touches outside the opening. Hiding takes all of these down together.
 */
#include "ui/framework/tutorial_overlays.h"

#include "game/language_manager.h"
#include "render/shaders/shader_ui_manager.h"

#include <cstddef>

namespace ferrowick {
namespace {

struct BalloonPlacement {
    Vec2 anchor;
    /// The corner of the target at which the tail is.
    Vec2 corner;
};

/// By `BalloonSide`.
constexpr BalloonPlacement kPlacements[] = {
    {{0.15f, 1}, {1, -1}},
    {{0.85f, 1}, {-1, -1}},
    {{0.15f, 0.15f}, {1, 1}},
    {{0.85f, 0.15f}, {-1, 1}},
};

constexpr float kTailOverlap = 10;
constexpr float kLongLanguageFontSize = 28;
constexpr Size kSpotlightMargin{20, 10};
constexpr int kSpotlightZ = 0;
constexpr int kBalloonZ = 1;

template <class Overlay, class... Arguments>
Overlay* openOverlay(Arguments&&... arguments) {
    Overlay& overlay = openScreen<Overlay>({.modal = false, .z = kOverlayZ}, std::forward<Arguments>(arguments)...);
    overlay.setGlobalZ(kOverlayZ);
    return &overlay;
}

} // namespace

GLayerTutorial::GLayerTutorial(const std::string& textKey, Vec2 point, BalloonSide side, Size target)
    : GUILayer("TutorialLayer") {
    const View panel = view("Panel_ToolTip");
    engine::Label& message = panel.label("Text_Message");
    // A side outside the table leaves the point, the anchor and the picture as they are; a
    // negative value becomes a huge index and fails the test too.
    if (const auto index = static_cast<std::size_t>(side); index < std::size(kPlacements)) {
        const auto [anchor, corner] = kPlacements[index];
        panel->setAnchor(anchor);
        // Moves from the target's centre to a spot 10 inside the chosen corner. For a target of
        // 100 by 60 and the corner {1, -1} the shift is {40, -20}.
        point += corner * (target.toVec2() / 2.f - kTailOverlap);
        // The picture's own tail is at its lower right.
        const View picture = panel["Image_Balloon"];
        // The corner {-1, 1} gives the scale {1, 1}, the picture as drawn; the other corners
        // mirror it in x, in y or in both.
        picture->setScale(Vec2(-corner.x, corner.y));
        // With the picture upside down, the text is mirrored about the picture's height: a picture
        // at 50 and a text at 60 put the text at 40.
        if (corner.y < 0)
            message.setPositionY(2 * picture->position().y - message.position().y);
    }
    panel->setPosition(point);

    const LanguageTypez language = LanguageManager::instance().getLanguage();
    if (language == LanguageTypez::Portuguese || language == LanguageTypez::Spanish)
        message.setFontSize(kLongLanguageFontSize);
    message.setText(localized(textKey));
    view()->setLocalZ(kBalloonZ);
}

GLayerTouchableTutorial::GLayerTouchableTutorial(const Rect& opening, bool allowsAnywhere)
    : GUILayer("TouchableTutorialLayer"), opening_(opening), allowsAnywhere_(allowsAnywhere) {}

bool GLayerTouchableTutorial::onTouchBegan(const engine::Touch& touch) {
    // Sent for touches inside the opening as well, before it is decided whether the touch is
    // swallowed.
    if (allowsAnywhere_)
        TutorialManager::instance().notifyEvent(nullptr, tutorial_event::kTouchAnywhere);
    return !opening_.contains(touch.location);
}

// The callbacks capture this. The bindings are declared after the screen references, so they are
// destroyed first.
TutorialOverlays::TutorialOverlays()
    : showing_(TutorialManager::instance().showCallback.bind([this](const TutorialPrompt& prompt) { show(prompt); })),
      hiding_(TutorialManager::instance().hideCallback.bind([this] { hide(); })) {}

void TutorialOverlays::show(const TutorialPrompt& prompt) {
    const TutorialStep& step = prompt.step;
    const Size target = prompt.spotlight.size;
    balloon_ = openOverlay<GLayerTutorial>(step.toolTipKey, prompt.balloonPoint, step.toolTipSide, target);
    // Without a spotlight the balloon stands alone and no touch is filtered.
    if (!step.hasSpotlight)
        return;
    // Takes the balloon, which must therefore be open already. A target of 100 by 60 gets a focus
    // of 120 by 70.
    ShaderUIManager::instance().showFocus(target.width + kSpotlightMargin.width,
                                          target.height + kSpotlightMargin.height, kSpotlightZ, balloon_,
                                          prompt.spotlight.center());
    filter_ = openOverlay<GLayerTouchableTutorial>(prompt.opening, step.isAllowTouchAnyWhere);
}

void TutorialOverlays::hide() {
    // Runs the same for a step without a spotlight, for which show opened neither focus nor
    // filter.
    ShaderUIManager::instance().hideFocus();
    balloon_.close();
    filter_.close();
}

} // namespace ferrowick
