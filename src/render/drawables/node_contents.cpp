/*
 * Holds what pictures and texts show, apart from the component that owns the node. The derived
 * class answers `getSprite`, `getText` or `getTextBM` with its node, and a null answer makes a
 * setter store its value and stop there. The make functions later build a node from whatever has
 * been stored, so texts and fonts may be set in any order before that.
 */
#include "render/drawables/node_contents.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace ferrowick {

void PictureContent::setTextureName(std::string name) {
    TextureName_ = std::move(name);
    if (engine::Sprite* sprite = getSprite())
        if (auto shown = picture())
            sprite->setFrame(std::move(shown));
}

engine::SpriteFramePtr PictureContent::picture() const {
    return IsFrameCached_ ? engine::findSpriteFrame(TextureName_) : engine::findPictureFile(TextureName_);
}

engine::Ref<engine::Sprite> PictureContent::makeSprite() const {
    auto sprite = engine::makeRef<engine::Sprite>(picture());
    sprite->setAdditive(IsBlendAdd_);
    return sprite;
}

void TextContent::setString(std::string text) {
    String_ = std::move(text);
    if (engine::Label* label = getText())
        label->setText(String_);
}

void TextContent::setFontSize(int size) {
    FontSize_ = size;
    if (engine::Label* label = getText())
        label->setFontSize(static_cast<float>(size));
}

void TextContent::setFontName(std::string font) {
    FontName_ = std::move(font);
    if (engine::Label* label = getText())
        label->setFont(FontName_);
}

engine::Ref<engine::Label> TextContent::makeLabel() const {
    static constexpr float kFullChannel = 255;
    auto label = engine::makeRef<engine::Label>(
        String_, engine::TextStyle{.font = FontName_, .size = static_cast<float>(FontSize_)});
    // Clamped before the cast, because converting a float that does not fit a byte is undefined.
    // 300 becomes 255, -5 becomes 0, and 127.9 loses its fraction to become 127.
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.f, kFullChannel)); };
    label->setTextColor({channel(Color3B_.x), channel(Color3B_.y), channel(Color3B_.z)});
    return label;
}

void BitmapTextContent::setString(std::string text) {
    String_ = std::move(text);
    if (engine::BitmapLabel* label = getTextBM())
        label->setText(String_);
}

void BitmapTextContent::setFntFile(std::string font) {
    FntFile_ = std::move(font);
    if (engine::BitmapLabel* label = getTextBM())
        label->setFont(FntFile_);
}

engine::Ref<engine::BitmapLabel> BitmapTextContent::makeLabel() const {
    return engine::makeRef<engine::BitmapLabel>(String_, FntFile_);
}

} // namespace ferrowick
