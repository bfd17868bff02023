#include "core/scene/node_path.h"

#include "core/text/strings.h"
#include "engine/scene/node.h"

namespace ferrowick {

engine::Node* getChildNodeByPath(engine::Node* node, std::string_view path) {
    for (const std::string& name : split(path, "/", true)) {
        if (!node)
            break;
        node = node->childByName(name);
    }
    return node;
}

} // namespace ferrowick
