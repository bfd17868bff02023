#include "engine/runtime/device.h"

#include <cstdlib>
#include <string_view>

namespace engine {

std::string deviceLanguageCode() {
    constexpr std::size_t kCodeLength = 2;
    // Read from the environment, in the order that gettext uses, as the process stays in the "C" locale.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        if (locale.empty())
            continue;
        const std::string_view code = locale.substr(0, locale.find_first_of("_.@:"));
        if (code.size() == kCodeLength)
            return std::string(code);
        break;
    }
    return "en";
}

} // namespace engine
