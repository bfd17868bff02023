#include "ui/framework/view.h"

#include "engine/base/log.h"
#include "engine/text/utf8.h"
#include "game/language_manager.h"

namespace ferrowick {

View::View() : node_(engine::makeRef<engine::Node>()) {}

engine::Widget& View::onTap(std::string_view path, UiSound sound, std::function<void()> action) const {
    engine::Widget& tapped = widget(path);
    tapped.setTouchEnabled(true);
    // Assigning replaces an earlier handler, so a repeated call does not stack actions.
    tapped.onTap = [sound, action = std::move(action)] {
        play(sound);
        action();
    };
    return tapped;
}

engine::Node* View::find(std::string_view path) const {
    return path.empty() ? node_.get() : engine::findByPath(*node_, path);
}

std::string View::reportMissing(std::string_view path) const {
    if (!engine::isOfBrokenLayout(*node_))
        engine::warn("The widget {}/{} is missing or of another kind", node_->name(), path);
    return fmt::format("missing {}", path);
}

std::string localizedCapitals(const std::string& key) { return engine::toCapitals(localized(key)); }

void localizeWidget(engine::Label& label) { label.setText(localized(label.name())); }

void localizeWidget(engine::Button& button) {
    if (auto* caption = button.childByName<engine::Label>("Text"))
        caption->setText(localized(button.name()));
}

void translate(const std::vector<engine::Caption>& captions) {
    for (const engine::Caption& caption : captions)
        if (caption.label)
            caption.label->setText(caption.inCapitals ? localizedCapitals(caption.key) : localized(caption.key));
}

View addPiece(engine::Node& parent, std::string_view piece) {
    const engine::Layout layout = engine::loadLayoutPiece(piece);
    translate(layout.captions);
    parent.addChild(layout.root);
    return *layout.root;
}

} // namespace ferrowick
