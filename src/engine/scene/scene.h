#pragma once

#include <vector>

#include "engine/scene/input.h"
#include "engine/scene/node.h"

namespace engine {

/// What the player sees, in design units. The stage sets it along with the design resolution.
Size visibleSize();
void setVisibleSize(Size size);

/// A node as large as the screen that is placed by its lower-left corner and scales and turns about
/// its middle.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with a colour. The colour's alpha dims only the fill, not the children.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color fill) : fill_(fill) {}

    Color fill() const { return fill_; }
    void setFill(Color fill) { fill_ = fill; }

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    Color fill_;
};

/// An orthographic view of the scene it is in: its content rectangle, wherever that lies, fills the
/// screen with the nodes whose camera mask holds its flag. The scene's own view comes on top.
class Camera : public Layer {
public:
    /// Starts out anchored in its middle and seeing the same area as the scene's own view.
    explicit Camera(unsigned flag);

    unsigned flag() const { return flag_; }
    /// Takes world points to the screen.
    Affine view() const;

protected:
    void onEnter() override;

private:
    unsigned flag_;
};

/// The root of everything on screen; the stage runs one at a time.
class Scene : public Layer {
public:
    /// A key that no widget has used.
    virtual void onKey(Key key);

    /// Every camera that has entered this scene, in that order; some may have left since.
    const std::vector<WeakRef<Camera>>& cameras() const { return cameras_; }

private:
    friend class Camera;

    std::vector<WeakRef<Camera>> cameras_;
};

} // namespace engine
