#pragma once

#include "core/data/json.h"

#include <string_view>
#include <utility>
#include <vector>

namespace ferrowick {

/// The elements of an array, each as `read` gives it in an optional. One for which it gives nothing is logged as
/// `what` under the name of the source, and left out.
template <class Read>
auto readEntries(JsonValue array, Read read, std::string_view source, std::string_view what) {
    std::vector<typename decltype(read(array))::value_type> entries;
    for (const JsonValue element : array) {
        if (auto entry = read(element))
            entries.push_back(std::move(*entry));
        else
            logSkippedEntry(source, what);
    }
    return entries;
}

} // namespace ferrowick
