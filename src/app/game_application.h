#pragma once

#include <string>

#include "engine/runtime/application.h"

namespace ferrowick {

/// The game as the engine sees it: what happens at launch, in the background and at teardown.
class GameApplication : public engine::Application {
public:
    std::string title() const override;
    engine::GlAttributes glAttributes() const override;

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

} // namespace ferrowick
