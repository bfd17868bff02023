#pragma once

#include "ui/framework/gui_layer.h"

/// The two dialogs to which the back key leads from the menu.
namespace ferrowick {

/// Asks whether to quit the game.
class GLayerExit : public GUIDialog {
public:
    GLayerExit();
};

/// Holds the battle, and offers to leave it.
class GLayerPause : public GUILayer {
public:
    GLayerPause();

    bool backkey() override;

private:
    void leaveBattle();
};

} // namespace ferrowick
