/*
 * Makes text styles and puts texts into a parent node. Labels and rich text share addText, which
 * creates the node and then sets its anchor and position. A label's alignment follows from its
 * anchor, while rich text keeps the box that the caller gives.
 */
#include "ui/framework/text_styles.h"

namespace ferrowick {
namespace {

constexpr float kOutlineWidth = 2;

template <class Text>
Text& addText(engine::Node& parent, std::string_view text, engine::TextStyle style, const engine::TextBox& box,
              const TextPlace& place) {
    Text& added = *parent.add<Text>(text, std::move(style), box);
    added.setAnchor(place.anchor);
    added.setPosition(place.position);
    return added;
}

/// The alignment that keeps a text at its anchor, however little of its box it fills.
engine::HorizontalAlign alignmentAt(Vec2 anchor) {
    // Compares exactly: 0 is left and 1 is right, while all between, 0.9 as much as 0.5, is
    // centred.
    if (anchor.x == 0)
        return engine::HorizontalAlign::Left;
    return anchor.x == 1 ? engine::HorizontalAlign::Right : engine::HorizontalAlign::Center;
}

} // namespace

engine::TextStyle inkText(float size, engine::Color color) { return {kMainFont, size, color}; }

engine::TextStyle outlinedText(float size, engine::Color color) {
    return {kMainFont, size, color, {kOutlineWidth, kInk}};
}

engine::Label& addLabel(engine::Node& parent, std::string_view text, engine::TextStyle style, const TextPlace& place) {
    const engine::TextBox line{.size = {place.maxWidth, 0}, .align = alignmentAt(place.anchor)};
    return addText<engine::Label>(parent, text, std::move(style), line, place);
}

engine::RichText& showRichText(engine::Node& parent, std::string_view name, std::string_view markup,
                               engine::TextStyle style, const engine::TextBox& box, const TextPlace& place) {
    // Whatever child has the name is removed, even if it is not a rich text.
    if (engine::Node* earlier = parent.childByName(name))
        earlier->removeFromParent();
    auto& text = addText<engine::RichText>(parent, markup, std::move(style), box, place);
    // The name lets the next call find this text and replace it.
    text.setName(std::string(name));
    return text;
}

} // namespace ferrowick
