#pragma once

#include <string>

namespace engine {

/// The two-letter code of the language that the player's system prefers; "en" when it names none.
std::string deviceLanguageCode();

} // namespace engine
