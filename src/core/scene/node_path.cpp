/*
 * Guards the engine's path look-up against a null start, which gives null.
 */
#include "core/scene/node_path.h"

#include "engine/ui/layout.h"

namespace ferrowick {

engine::Node* getChildNodeByPath(engine::Node* node, std::string_view path) {
    return node ? engine::findByPath(*node, path) : nullptr;
}

} // namespace ferrowick
