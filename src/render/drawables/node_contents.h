#pragma once

#include <string>

#include "core/geometry.h"
#include "core/property.h"
#include "engine/scene/sprite.h"
#include "engine/text/bitmap_label.h"
#include "engine/text/label.h"

// What a picture or a text shows is the same for a drawable and for a sub-visual, so each is a second base of both.
// Setters store their value, and apply it too once there is a node.

namespace ferrowick {

/// A picture, from a sprite sheet or from a file of its own.
class PictureContent {
public:
    /// Whether `TextureName` names a frame of a loaded sheet, rather than a picture file. Takes effect at the next
    /// `setTextureName` and at attach.
    PROPERTY(bool, IsFrameCached);
    /// Takes effect at attach.
    PROPERTY(bool, IsBlendAdd);
    READONLY_PROPERTY(std::string, TextureName);

    /// A missing picture leaves the present one.
    void setTextureName(std::string name);
    virtual engine::Sprite* getSprite() const = 0;

protected:
    ~PictureContent() = default;
    engine::Ref<engine::Sprite> makeSprite() const;

private:
    engine::SpriteFramePtr picture() const;
};

/// A text in a TrueType font.
class TextContent {
public:
    READONLY_PROPERTY(std::string, String);
    READONLY_PROPERTY(int, FontSize);
    READONLY_PROPERTY(std::string, FontName);
    /// Red, green and blue from 0 to 255, read when the label is made.
    PROPERTY(Vec3, Color3B, 0.0f);

    void setString(std::string text);
    void setFontSize(int size);
    void setFontName(std::string font);
    virtual engine::Label* getText() const = 0;

protected:
    ~TextContent() = default;
    engine::Ref<engine::Label> makeLabel() const;
};

/// A text in a bitmap font.
class BitmapTextContent {
public:
    READONLY_PROPERTY(std::string, String);
    READONLY_PROPERTY(std::string, FntFile);

    void setString(std::string text);
    void setFntFile(std::string font);
    virtual engine::BitmapLabel* getTextBM() const = 0;

protected:
    ~BitmapTextContent() = default;
    engine::Ref<engine::BitmapLabel> makeLabel() const;
};

} // namespace ferrowick
