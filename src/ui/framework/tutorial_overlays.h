#pragma once

#include "engine/ui/touch.h"
#include "game/tutorial/tutorial_manager.h"
#include "ui/framework/gui_layer.h"

#include <string>

/// What the player sees of a tutorial. Both screens swallow the back key.
namespace ferrowick {

/// The balloon with a step's text, whose tail points at a corner of the target.
class GLayerTutorial : public GUILayer {
public:
    GLayerTutorial(const std::string& textKey, Vec2 point, BalloonSide side, Size target);

    bool backkey() override { return true; }
};

/// Lets touches through inside one rectangle only.
class GLayerTouchableTutorial : public GUILayer, public engine::TouchTarget {
public:
    GLayerTouchableTutorial(const Rect& opening, bool allowsAnywhere);

    bool onTouchBegan(const engine::Touch& touch) override;
    bool backkey() override { return true; }

private:
    Rect opening_;
    bool allowsAnywhere_;
};

/// Shows the tutorial manager's steps for as long as it lives.
class TutorialOverlays {
public:
    TutorialOverlays();
    TutorialOverlays(const TutorialOverlays&) = delete;
    TutorialOverlays& operator=(const TutorialOverlays&) = delete;

private:
    void show(const TutorialPrompt& prompt);
    void hide();

    ScreenRef<GLayerTutorial> balloon_;
    ScreenRef<GLayerTouchableTutorial> filter_;
    SlotBinding showing_;
    SlotBinding hiding_;
};

} // namespace ferrowick
