#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/graphics/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

class ShaderState;
struct Paint;

/// How a picture is laid into a rectangle.
struct PictureFit {
    /// The part of the picture that stretches while its border keeps its size, in design units from
    /// the picture's top left. Without one, all of it stretches.
    std::optional<Rect> centre;
    bool flippedX = false;
    bool flippedY = false;
};

/// Draws `frame` over `area`. The frame supplies the texture; `paint` the rest.
void drawPicture(Renderer& renderer, const DrawState& state, Paint paint, const SpriteFrame& frame, const Rect& area,
                 const PictureFit& fit = {});

/// A node that shows one picture, anchored in its middle. It takes the size of each picture it is
/// given, unless it is a nine-slice; a content size set afterwards stretches the picture.
class Sprite : public Node {
public:
    Sprite();
    /// `picture` names a sprite frame or a file; if there is neither, the sprite is empty.
    explicit Sprite(std::string_view picture);
    explicit Sprite(SpriteFramePtr frame);
    explicit Sprite(std::shared_ptr<Texture> texture);

    void setPicture(std::string_view picture);
    /// Null empties the sprite.
    void setFrame(SpriteFramePtr frame);
    const SpriteFramePtr& frame() const { return frame_; }

    /// Shows only a part of the picture, given from its top left, and takes that part's size. A new
    /// picture is shown whole again.
    void setCrop(const Rect& part);
    /// Makes the sprite a nine-slice (see `PictureFit::centre`); an empty rectangle undoes that.
    void setCentreRect(const Rect& centre);

    /// Flips mirror the picture within the content rectangle and leave children alone.
    bool isFlippedX() const { return fit_.flippedX; }
    void setFlippedX(bool flipped) { fit_.flippedX = flipped; }
    bool isFlippedY() const { return fit_.flippedY; }
    void setFlippedY(bool flipped) { fit_.flippedY = flipped; }

    bool isAdditive() const { return additive_; }
    void setAdditive(bool additive) { additive_ = additive; }

    /// Null is the ordinary look, which batches best.
    const std::shared_ptr<ShaderState>& shader() const { return shader_; }
    void setShader(std::shared_ptr<ShaderState> shader) { shader_ = std::move(shader); }

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    // A frame animation's change of frame reads whether the sprite has a centre and writes both frames, so these lie
    // together on as few cache lines as they can.
    PictureFit fit_;
    SpriteFramePtr frame_;
    /// The frame as cut down by `setCrop`, or null where the frame is shown whole. Null rather than a second share of
    /// the frame, since a frame animation changes the frame many times a second and each share is a locked count.
    SpriteFramePtr cropped_;
    std::shared_ptr<ShaderState> shader_;
    bool additive_ = false;
};

} // namespace engine
