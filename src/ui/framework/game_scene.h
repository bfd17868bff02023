#pragma once

#include "engine/scene/scene.h"
#include "ui/framework/gui_layer.h"

#include <vector>

namespace ferrowick {

/// The scene that holds the open screens, and offers them the back key from the top down.
class GameScene : public engine::Scene {
public:
    /// The scene shown last, even before the stage has switched to it; null once that is gone.
    static GameScene* getCurrentScene();

    /// Makes this the current scene, and the running one from the end of the frame or the middle of the fade.
    void showScene(float fadeSeconds = 0);
    void pushGuiLayer(GUILayer& screen);

    /// The screens that are open, by the z they were shown with: highest first, and the newest first
    /// among equals.
    std::vector<engine::Ref<GUILayer>> openScreens() const;

    bool hasBlockingScreen() const;

    /// The topmost open screen of that class, or null.
    template <class Screen>
    Screen* findScreen() const {
        for (const auto& screen : openScreens())
            if (auto* found = dynamic_cast<Screen*>(screen.get()))
                return found;
        return nullptr;
    }

    /// Offer a key to the open screens until one uses it.
    bool onBackkey() const;
    bool onKeyBoard(engine::Key key, bool pressed) const;
    /// Of the device's keys, only the back key reaches the screens.
    void onKey(engine::Key key) override;

    /// Has every open screen write its texts in the current language.
    void refreshTexts() const;

    /// A number for whoever made the scene; the scene never reads it.
    int getScreenTag() const { return screenTag_; }
    void setScreenTag(int tag) { screenTag_ = tag; }

private:
    bool holds(const GUILayer* screen) const;

    std::vector<engine::WeakRef<GUILayer>> screens_;
    int screenTag_ = 0;
};

} // namespace ferrowick
