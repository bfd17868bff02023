#pragma once

#include "ui/framework/gui_layer.h"

/// The two prompts that hand the player over to the host. Neither makes a sound.
namespace ferrowick {

/// Asks the player to rate the game in the store. Every way out but the rating counts as a refusal.
class GLayerRating : public GUILayer {
public:
    GLayerRating();

    /// Shows the prompt, unless the player has rated the game or declined often enough.
    static void offer();

    bool backkey() override;

private:
    void rate();
    void decline();
};

/// Tells what an invitation earns, and opens the host's way of sending one.
class GLayerInvite : public GUILayer {
public:
    GLayerInvite();

    bool backkey() override;
};

} // namespace ferrowick
