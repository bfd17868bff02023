/*
 * Turns JSON layouts into node trees. buildChildren and buildNode call each other down the
 * "children" maps; a node is made, placed and styled before its children, since they measure their
 * shares against its size. Labels with a key are gathered as captions on the way, and the timeline
 * is read last, because it looks up finished nodes by path. Roots whose entry was missing are
 * remembered weakly, so that isOfBrokenLayout can recognise them until clearLayouts forgets them.
 */
#include "engine/ui/layout.h"

#include "engine/base/log.h"
#include "engine/base/name_map.h"
#include "engine/ui/controls.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/layout_entry.h"
#include "engine/ui/scroll_view.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kRootName = "Scene";
constexpr std::string_view kPiecesLayout = "pieces";

NameMap<JsonDocument>& documents() {
    static NameMap<JsonDocument> cache;
    return cache;
}

std::vector<WeakRef<Node>>& brokenRoots() {
    static std::vector<WeakRef<Node>> roots;
    return roots;
}

void markBroken(const Ref<Node>& root) {
    // Drops roots that no longer exist, so the list does not grow with every failed load.
    std::erase_if(brokenRoots(), [](const WeakRef<Node>& gone) { return !gone; });
    brokenRoots().emplace_back(root);
}

LayoutEntry openLayout(std::string_view name) {
    const auto read = [name] { return loadJsonObject(fmt::format("layouts/{}.json", name)); };
    return LayoutEntry(findOrLoad(documents(), name, read).root());
}

Size toSize(Vec2 pair) { return {pair.x, pair.y}; }

// Clamped before the cast, since converting a float outside the range of uint8_t is undefined.
std::uint8_t toOpacity(float value) { return static_cast<std::uint8_t>(std::clamp<float>(value, 0, Node::kOpaque)); }

/// Reads one of three words, in the order of the enumeration; anything else is the middle one.
template <class Align>
Align readAlign(LayoutEntry entry, std::string_view first, std::string_view last) {
    return static_cast<Align>(entry.text() == first ? 0 : entry.text() == last ? 2 : 1);
}

TextStyle readStyle(LayoutEntry entry) {
    // Without an outline or shadow, at() hands back the missing entry itself, so the style gets a
    // black outline of width 0 and a transparent shadow without offset.
    const LayoutEntry outline = entry["outline"];
    const LayoutEntry shadow = entry["shadow"];
    return {std::string(entry["font"].text()),
            entry["fontSize"].number(),
            entry["textColor"].color(kWhite),
            {outline.at(0).number(), outline.at(1).color(kBlack)},
            {shadow.pair({0, 0}), shadow.at(2).color(kTransparent)}};
}

TextBox readBox(LayoutEntry entry, Size parentSize) {
    return {.size = toSize(entry["size"].lengths(parentSize)),
            .wraps = entry["wrap"].flag(),
            .align = readAlign<HorizontalAlign>(entry["align"], "left", "right"),
            .verticalAlign = readAlign<VerticalAlign>(entry["valign"], "top", "bottom"),
            .lineSpacing = entry["lineSpacing"].number()};
}

// Expects left, top, right and bottom. A single number serves for all four, as at() repeats it;
// without a slice the sprite keeps what it has.
void applySlice(Sprite& sprite, LayoutEntry slice) {
    if (slice)
        setBorders(sprite, slice.at(0).number(), slice.at(1).number(), slice.at(2).number(), slice.at(3).number());
}

/// Makes the node of an entry's type, with what only that type has.
Ref<Node> makeNode(LayoutEntry entry, Size parentSize) {
    const std::string_view type = entry["type"].text("node");
    const std::string_view picture = entry["picture"].text();

    if (type == "sprite")
        return makeRef<Sprite>(picture);
    if (type == "image")
        return makeRef<Widget>(picture);
    if (type == "text")
        return makeRef<Label>(entry["text"].text(), readStyle(entry), readBox(entry, parentSize));
    if (type == "rich")
        return makeRef<RichText>(entry["text"].text(), readStyle(entry), readBox(entry, parentSize));
    if (type == "panel" || type == "scroll") {
        const Ref<Panel> panel = type == "panel" ? makeRef<Panel>() : Ref<Panel>(makeRef<ScrollView>());
        panel->setFill(entry["fill"].color(kTransparent));
        panel->setPicture(picture);
        return panel;
    }
    if (type == "button") {
        const auto button = makeRef<Button>();
        button->setPictures(picture, entry["pressed"].text(), entry["disabled"].text());
        button->setZoomsWhenPressed(entry["zoom"].flag(true));
        return button;
    }
    if (type == "checkbox") {
        const auto box = makeRef<CheckBox>(picture, entry["mark"].text());
        box->setSelected(entry["selected"].flag());
        return box;
    }
    if (type == "bar") {
        const auto bar = makeRef<LoadingBar>(picture);
        bar->setPercent(entry["percent"].number(LoadingBar::kFull));
        return bar;
    }
    if (type == "slider") {
        const auto slider = makeRef<Slider>(picture, entry["bar"].text(), entry["thumb"].text());
        applySlice(slider->bar(), entry["slice"]);
        slider->setPercent(static_cast<int>(entry["percent"].number()));
        return slider;
    }
    if (type == "edit") {
        const auto box = makeRef<EditBox>(picture, readStyle(entry));
        // Without a limit the box keeps its default. A negative one becomes 0, as a negative float
        // has no defined conversion to size_t.
        if (const LayoutEntry limit = entry["maxLength"])
            box->setMaxLength(static_cast<size_t>(std::max(0.f, limit.number())));
        box->setText(entry["text"].text());
        return box;
    }
    // An unknown type still yields a plain node, so its placement and children are kept.
    if (type != "node")
        warn("A layout has a node of the unknown type {}", type);
    return makeRef<Node>();
}

void applyPlacement(Node& node, LayoutEntry entry, Size parentSize) {
    // A label's size is its box, which it already has.
    if (entry["size"] && !dynamic_cast<Label*>(&node))
        node.setContentSize(toSize(entry["size"].lengths(parentSize)));
    node.setPosition(entry["pos"].lengths(parentSize));
    node.setAnchor(entry["anchor"].pair(node.anchor()));
    // A single number, such as 0.5, scales both axes alike.
    node.setScale(entry["scale"].pair({1, 1}));
    node.setRotation(entry["rotation"].number());
    node.setLocalZ(static_cast<int>(entry["z"].number()));
    node.setTag(static_cast<int>(entry["tag"].number(Node::kNoTag)));
}

void applyLook(Node& node, LayoutEntry entry) {
    node.setVisible(entry["visible"].flag(true));
    node.setOpacity(toOpacity(entry["opacity"].number(Node::kOpaque)));
    node.setColor(entry["color"].color(kWhite));
    // Clipping, and touch below, fall back to what the node already has, because its constructor
    // may have chosen it: an edit box, for one, turns touch on.
    node.setClipsChildren(entry["clip"].flag(node.clipsChildren()));
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
        applySlice(*sprite, entry["slice"]);
        sprite->setFlippedX(entry["flipX"].flag());
    }
    if (auto* widget = dynamic_cast<Widget*>(&node)) {
        widget->setTouchEnabled(entry["touch"].flag(widget->isTouchEnabled()));
        widget->setEnabled(entry["enabled"].flag(true));
    }
}

void buildChildren(Node& parent, LayoutEntry entry, std::vector<Caption>& captions);

Ref<Node> buildNode(std::string_view name, LayoutEntry entry, Size parentSize, std::vector<Caption>& captions) {
    Ref<Node> node = makeNode(entry, parentSize);
    node->setName(std::string(name));
    // Sets the content size, so it has to precede the inner size and the children, whose
    // percentages are taken from it.
    applyPlacement(*node, entry, parentSize);
    applyLook(*node, entry);

    if (auto* label = dynamic_cast<Label*>(node.get()); label && !entry["key"].text().empty())
        captions.push_back({label, std::string(entry["key"].text()), entry["upper"].flag()});

    auto* scrollView = dynamic_cast<ScrollView*>(node.get());
    // Inner lengths are shares of the view: "200%" in a view 600 high gives 1200. This comes
    // before the children, which are measured against the container.
    if (scrollView)
        scrollView->setInnerSize(toSize(entry["inner"].lengths(node->contentSize())));
    buildChildren(scrollView ? scrollView->container() : *node, entry, captions);
    return node;
}

void buildChildren(Node& parent, LayoutEntry entry, std::vector<Caption>& captions) {
    for (const auto& [name, child] : entry["children"].members())
        parent.addChild(buildNode(name, child, parent.contentSize(), captions));
}

/// `home` is where the layout puts the node, from which "x" and "y" count.
Timeline::Setter setterNamed(std::string_view property, Vec2 home) {
    // With home at x 100, a value of -30 puts the node at 70. Scale, rotation and opacity have no
    // such base and are set as given.
    if (property == "x")
        return [home](Node& node, float value) { node.setPositionX(home.x + value); };
    if (property == "y")
        return [home](Node& node, float value) { node.setPositionY(home.y + value); };
    if (property == "scale")
        return [](Node& node, float value) { node.setScale(value); };
    if (property == "rotation")
        return [](Node& node, float value) { node.setRotation(value); };
    if (property == "opacity")
        return [](Node& node, float value) { node.setOpacity(toOpacity(value)); };
    return nullptr;
}

// Reads a map from node path to property to a list of keys, each with two numbers and the name of
// an easing. It has to run before anything moves the nodes, because their present position becomes
// home.
Timeline readTimeline(const Node& root, LayoutEntry entry) {
    Timeline timeline;
    for (const auto& [path, tracks] : entry.members()) {
        Node* node = findByPath(root, path);
        for (const auto& [property, track] : tracks.members()) {
            // A missing node and an unknown property both end in a null setter, so one warning
            // covers both and the other tracks still load.
            Timeline::Setter setter = node ? setterNamed(property, node->position()) : nullptr;
            if (!setter) {
                warn("A timeline animates {} of {}, which does not exist", property, path);
                continue;
            }
            std::vector<Timeline::Key> keys;
            for (const LayoutEntry& key : track.elements())
                keys.push_back({key.at(0).number(), key.at(1).number(), ease::named(key.at(2).text())});
            timeline.addTrack(*node, std::move(setter), std::move(keys));
        }
    }
    return timeline;
}

} // namespace

// Of the file's top level only "children" and "timeline" are read; the root's name and size are
// set here. An unreadable file answers with empty maps, so the same steps run through without a
// special case.
Layout loadLayout(std::string_view name, Size size) {
    const LayoutEntry file = openLayout(name);
    Layout layout{makeRef<Node>()};
    layout.root->setName(std::string(kRootName));
    layout.root->setContentSize(size);
    buildChildren(*layout.root, file, layout.captions);
    layout.timeline = readTimeline(*layout.root, file["timeline"]);
    if (!file)
        markBroken(layout.root);
    return layout;
}

Layout loadLayoutPiece(std::string_view name) {
    const LayoutEntry pieces = openLayout(kPiecesLayout);
    const LayoutEntry entry = pieces[name];
    // If the whole file is missing, the piece is marked broken without a warning of its own.
    if (pieces && !entry)
        warn("The layout piece {} is missing", name);
    Layout layout;
    // No parent is known yet, so shares of the piece itself count from zero: "100%-40" comes out
    // as -40. A missing entry still gives an empty node of that name.
    layout.root = buildNode(name, entry, {}, layout.captions);
    if (!entry)
        markBroken(layout.root);
    return layout;
}

// Works from the size of the current frame, so the picture has to be set first. A picture of 100
// by 60 with borders 10, 20, 10, 20 gets a centre 80 wide and 20 high at 10, 20.
void setBorders(Sprite& sprite, float left, float top, float right, float bottom) {
    const Size whole = sprite.frame() ? sprite.frame()->size : Size{};
    sprite.setCentreRect({left, top, whole.width - left - right, whole.height - top - bottom});
}

// For "list/card/icon" it finds "list" here and passes "card/icon" on to it. A name that is not
// found ends the search with null.
Node* findByPath(const Node& root, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Node* child = root.childByName(name);
    // A path need not mention the container of a scroll view.
    if (const auto* scrollView = dynamic_cast<const ScrollView*>(&root); scrollView && !child)
        child = scrollView->container().childByName(name);
    return child && slash != std::string_view::npos ? findByPath(*child, path.substr(slash + 1)) : child;
}

// Goes up through the parents, so the answer stays true after the root is added to another tree,
// but not for a node taken out of the broken one.
bool isOfBrokenLayout(const Node& node) {
    for (const Node* at = &node; at; at = at->parent())
        if (std::ranges::any_of(brokenRoots(), [at](const WeakRef<Node>& root) { return root.get() == at; }))
            return true;
    return false;
}

void clearLayouts() {
    documents().clear();
    brokenRoots().clear();
}

} // namespace engine
