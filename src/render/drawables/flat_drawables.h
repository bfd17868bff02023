#pragma once

#include "render/drawables/drawable.h"
#include "render/drawables/node_contents.h"

namespace ferrowick {

/// Draws an object as a picture, which its animator and shaders may then change.
class SpriteComp final : public Drawable<SpriteComp, ComponentType::Sprite, engine::Sprite>, public PictureContent {
public:
    DATA_FIELDS(IsFrameCached, TextureName, IsBlendAdd);

    engine::Sprite* getSprite() const override { return node(); }

private:
    engine::Ref<engine::Node> makeNode() override { return makeSprite(); }
    void adopt(RenderComp& render) override;
};

/// Draws an object as a picture whose middle stretches. A later change of scale changes its size instead, so that the
/// borders keep theirs.
class SpriteNineScaleComp final : public Drawable<SpriteNineScaleComp, ComponentType::SpriteNineScale, engine::Sprite>,
                                  public PictureContent {
public:
    /// The corner and size of the middle, within the picture.
    PROPERTY(Vec2, NineScaleOffset, 1.0f);
    PROPERTY(Vec2, NineScaleSize, 1.0f);
    /// The size that a scale of 1 stands for.
    PROPERTY(Vec2, SizeSprite, 0.0f);
    DATA_FIELDS(IsFrameCached, TextureName, IsBlendAdd, NineScaleOffset, NineScaleSize, SizeSprite);

    engine::Sprite* getSprite() const override { return node(); }
    using IRender::setScale;
    void setScale(Vec2 scale) override;

private:
    engine::Ref<engine::Node> makeNode() override;
    void adopt(RenderComp& render) override;
};

/// Draws an object as a text in a TrueType font.
class TextComp final : public Drawable<TextComp, ComponentType::Text, engine::Label>, public TextContent {
public:
    DATA_FIELDS(String, FontSize, FontName, Color3B);

    engine::Label* getText() const override { return node(); }

private:
    engine::Ref<engine::Node> makeNode() override { return makeLabel(); }
};

/// Draws an object as a text in a bitmap font.
class BMTextComp final : public Drawable<BMTextComp, ComponentType::BMText, engine::BitmapLabel>,
                         public BitmapTextContent {
public:
    DATA_FIELDS(String, FntFile);

    engine::BitmapLabel* getTextBM() const override { return node(); }

private:
    engine::Ref<engine::Node> makeNode() override { return makeLabel(); }
};

} // namespace ferrowick
