#pragma once

#include <string>

#include "engine/runtime/application.h"

namespace ferrowick {

/// The game as the engine sees it: what happens at launch, in the background and at teardown.
class GameApplication : public engine::Application {
public:
    /// Destroys every singleton that exists.
    ~GameApplication() override;

    std::string title() const override;
    engine::GlAttributes glAttributes() const override;

    /// Throws `DatabaseError` when the game data or the save cannot be used.
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    void onClosing() override;
};

} // namespace ferrowick
