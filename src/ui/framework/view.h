#pragma once

#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "ui/framework/ui_sound.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ferrowick {

/// A node of a layout, through which the widgets below it are reached by path:
///
///     const View info = view("Panel_Info");
///     info.setText("Button_Buy/Text_Gem", price);
///     info.onTap("Button_Buy", UiSound::Click, [this] { buy(); });
///
/// An empty path is the node itself. A look-up never fails: a path that a damaged layout lacks
/// gives one log line and an empty stand-in; where the whole file is missing or unreadable, that
/// file's own line is the only one. A view is a handle, cheap to copy and to keep.
class View {
public:
    /// A view of nothing, to be assigned later.
    View();
    View(engine::Node& node) : node_(&node) {}

    View operator[](std::string_view path) const { return node(path); }
    engine::Node* operator->() const { return node_; }

    template <class T>
    T& get(std::string_view path = {}) const {
        if (auto* found = dynamic_cast<T*>(find(path)))
            return *found;
        const std::string name = reportMissing(path);
        auto* standIn = node_->childByName<T>(name);
        if (!standIn) {
            standIn = node_->add<T>();
            standIn->setName(name);
        }
        return *standIn;
    }

    engine::Node& node(std::string_view path = {}) const { return get<engine::Node>(path); }
    engine::Label& label(std::string_view path = {}) const { return get<engine::Label>(path); }
    engine::Sprite& sprite(std::string_view path = {}) const { return get<engine::Sprite>(path); }
    engine::Widget& widget(std::string_view path = {}) const { return get<engine::Widget>(path); }
    engine::Button& button(std::string_view path = {}) const { return get<engine::Button>(path); }
    bool has(std::string_view path) const { return find(path) != nullptr; }

    void setText(std::string_view path, std::string_view text) const { label(path).setText(text); }
    void setPicture(std::string_view path, std::string_view picture) const { sprite(path).setPicture(picture); }
    void setVisible(std::string_view path, bool visible) const { node(path).setVisible(visible); }

    /// Has a tap on the widget play `sound` and then call `action`. It also switches touch on.
    engine::Widget& onTap(std::string_view path, UiSound sound, std::function<void()> action) const;

private:
    engine::Node* find(std::string_view path) const;
    /// Gives the name for the stand-in.
    std::string reportMissing(std::string_view path) const;

    engine::Ref<engine::Node> node_;
};

/// The text of a key in the current language, in capitals.
std::string localizedCapitals(const std::string& key);

/// Gives the label the text, in the current language, that its own name is the key of.
void localizeWidget(engine::Label& label);
/// The same for a button's caption, its label "Text", keyed by the button's name. A button without one is left alone.
void localizeWidget(engine::Button& button);

/// Writes the texts of their keys, in the current language, into those captions that still exist.
void translate(const std::vector<engine::Caption>& captions);

/// Adds a piece of content/layouts/pieces to `parent`, with its captions translated.
View addPiece(engine::Node& parent, std::string_view piece);

} // namespace ferrowick
