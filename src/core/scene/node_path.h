#pragma once

#include <string_view>

namespace engine {
class Node;
}

namespace ferrowick {

/// Follows child names that are separated by "/". Null as soon as one names no child.
engine::Node* getChildNodeByPath(engine::Node* node, std::string_view path);

} // namespace ferrowick
