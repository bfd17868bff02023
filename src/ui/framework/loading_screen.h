#pragma once

#include "engine/ui/controls.h"
#include "game/preload.h"
#include "ui/framework/gui_layer.h"

namespace ferrowick {

/// The first screen. It loads a slice of the preload lists in each frame, so that its bar moves,
/// and then starts the systems and opens the battle screen.
class GLayerLoading : public GUILayer {
public:
    /// A restart destroys the game's singletons and queues only the systems: all else is still loaded.
    explicit GLayerLoading(bool restart);

    void update(float dt) override;

private:
    void onEnter() override;

    bool restart_;
    Preload preload_;
    engine::Ref<engine::LoadingBar> bar_;
};

} // namespace ferrowick
