#pragma once

#include <vector>

#include "core/geometry.h"
#include "core/singleton.h"
#include "engine/scene/sprite.h"
#include "render/shaders/shader_manager.h"

namespace ferrowick {

/// Puts shaders on the sprites of screens, and shows the tutorial's spotlight. It keeps no sprite alive.
class ShaderUIManager : public Singleton<ShaderUIManager> {
public:
    /// Does nothing for a null sprite or a type outside the list.
    void setCurrentShader(engine::Sprite* sprite, ShaderType type);

    /// Plays the flickers.
    void update(float dt);

    /// Dims the screen but for a spot around `centre`. Without a parent the running scene takes the shade.
    void showFocus(float width, float height, int z, engine::Node* parent, Vec2 centre);
    /// Removes the shade that was shown last.
    void hideFocus();

private:
    struct Flicker {
        std::weak_ptr<engine::ShaderState> state;
        float elapsed = 0;
    };

    std::vector<Flicker> flickers_;
    engine::WeakRef<engine::Sprite> focus_;
};

} // namespace ferrowick
