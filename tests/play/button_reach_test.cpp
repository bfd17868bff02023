#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/diagnostics.h"
#include "content/sources.h"
#include "content/templates.h"
#include "content/yaml.h"
#include "engine/runtime/stage.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/language_manager.h"
#include "support/player.h"

namespace ferrowick::test {
namespace {

using content::Yaml;

/// A button's caption, and a sign or plate that carries text, read as the button itself: a tap on them must reach it.
bool readsAsTheButton(const engine::Node& node) {
    if (dynamic_cast<const engine::Label*>(&node))
        return true;
    return dynamic_cast<const engine::Sprite*>(&node) && std::ranges::any_of(node.children(), [](const auto& child) {
               return dynamic_cast<const engine::Label*>(child.get()) != nullptr;
           });
}

engine::Node* builtChild(const engine::Node& parent, std::string_view name) {
    if (const auto* scrollView = dynamic_cast<const engine::ScrollView*>(&parent))
        return scrollView->container().childByName(name);
    return parent.childByName(name);
}

/// The layout's sources read as the content compiler reads them, so that a fault can name its file and line.
class LayoutSources {
public:
    LayoutSources() : sources_(FERROWICK_CONTENT_SOURCES) {
        content::SourceList pieceFiles;
        for (const content::Source* source : sources_.below("layouts", ".yaml"))
            (source->path.starts_with("layouts/pieces") ? pieceFiles : screens_).push_back(source);
        pieces_.emplace(pieceFiles, output_, content::Templates::Reuse::Use);
    }

    const content::SourceList& screens() const { return screens_; }

    Yaml expanded(const content::Source& screen) const {
        return pieces_->expand(Yaml::parse(screen), {screen.baseName(), {screen.path}});
    }

private:
    content::Sources sources_;
    content::SourceList screens_;
    content::Output output_;
    std::optional<content::Templates> pieces_;
};

/// Walks a built layout beside its source and lists each shown caption or sign of a button that lies outside the area
/// in which that button takes taps.
class ReachCheck {
public:
    std::vector<std::string> faults;

    void visit(const engine::Node& node, const Yaml& entry, const engine::Button* button) {
        if (button && readsAsTheButton(node) && isShownWithin(node, *button) && !liesWithin(node, *button))
            faults.push_back(content::describe(
                {entry.where(),
                 fmt::format("{} lies outside the tap area of its button {}", node.name(), button->name()),
                 "move it onto the button"}));
        const auto* asButton = dynamic_cast<const engine::Button*>(&node);
        for (const auto& [name, child] : entry["children"].entries())
            if (const engine::Node* built = builtChild(node, name.text()))
                visit(*built, child, asButton ? asButton : button);
    }

private:
    /// Whether it shows whenever the button does.
    static bool isShownWithin(const engine::Node& node, const engine::Button& button) {
        for (const engine::Node* at = &node; at && at != &button; at = at->parent())
            if (!at->isVisible())
                return false;
        return true;
    }

    static bool liesWithin(const engine::Node& node, const engine::Button& button) {
        // A rounding's worth of slack.
        constexpr float kSlack = 0.5f;
        const Rect box = node.worldBoundingBox();
        const Vec2 low = button.toLocal(box.origin);
        const Vec2 high = button.toLocal({box.maxX(), box.maxY()});
        const Rect area = button.touchArea();
        return std::min(low.x, high.x) >= area.minX() - kSlack && std::max(low.x, high.x) <= area.maxX() + kSlack &&
               std::min(low.y, high.y) >= area.minY() - kSlack && std::max(low.y, high.y) <= area.maxY() + kSlack;
    }
};

TEST(ContentLayouts, EveryCaptionAndSignOfAButtonLiesWhereTheButtonTakesTaps) {
    Player player;
    player.startBare();
    LayoutSources sources;
    ReachCheck check;
    for (const content::Source* screen : sources.screens()) {
        const engine::Layout layout = engine::loadLayout(screen->baseName(), engine::visibleSize());
        for (const engine::Caption& caption : layout.captions)
            if (caption.label)
                caption.label->setText(localized(caption.key));
        check.visit(*layout.root, sources.expanded(*screen), nullptr);
    }
    EXPECT_THAT(check.faults, testing::IsEmpty());
}

} // namespace
} // namespace ferrowick::test
