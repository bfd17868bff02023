#pragma once

#include "engine/text/typesetter.h"

#include <string_view>
#include <vector>

namespace engine {

/// The spans of a rich text (see `RichText`), starting from `base`. It never fails: an XML parser
/// would reject a whole description for one stray "<" or "&", which here simply prints.
std::vector<TextSpan> parseMarkup(std::string_view markup, const TextStyle& base);

} // namespace engine
