#pragma once

#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/timeline.h"

#include <string>
#include <string_view>
#include <vector>

/// Builds trees of widgets from the JSON files in "layouts/". content/README.md tells their form.
/// A missing or damaged layout gives one log line and a root without children.
namespace engine {

/// A label whose layout gives a key in place of a text. The engine knows no languages, so filling
/// it in is left to the caller.
struct Caption {
    WeakRef<Label> label;
    std::string key;
    bool inCapitals = false;
};

struct Layout {
    /// Never null.
    Ref<Node> root;
    Timeline timeline;
    std::vector<Caption> captions;
};

/// The layout of that base name, under a root called "Scene" that measures `size`. Positions and
/// sizes given as shares of the parent follow it, which keeps widgets on the edges of any screen.
Layout loadLayout(std::string_view name, Size size);

/// One of the reusable nodes of the layout "pieces", for what is built in code, such as list cards.
Layout loadLayoutPiece(std::string_view name);

/// Makes `sprite` a nine-slice whose borders keep these widths.
void setBorders(Sprite& sprite, float left, float top, float right, float bottom);

/// The node reached by following "/"-separated child names, or null.
Node* findByPath(const Node& root, std::string_view path);

/// True for the root of a layout or piece that could not be read, and for whatever is below it. That
/// has been reported once already, so a caller that finds none of its widgets need not report each.
bool isOfBrokenLayout(const Node& node);

/// Forgets the files read so far.
void clearLayouts();

} // namespace engine
