#include "core/data/type_names.h"

#include <algorithm>
#include <cctype>

namespace ferrowick {
namespace {

constexpr std::string_view kScope = "::";

/// The text between "= " and the closing bracket of a spelling such as "f() [with T = ferrowick::Team]".
std::string_view argumentsOf(std::string_view spelling) {
    constexpr std::string_view kAssignment = "= ";
    const std::size_t begin = spelling.find(kAssignment) + kAssignment.size();
    return spelling.substr(begin, spelling.rfind(']') - begin);
}

bool isIdentifier(std::string_view text) {
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front())) &&
           std::ranges::all_of(text, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; });
}

} // namespace

std::optional<int> EnumInfo::valueOf(std::string_view enumerator) const {
    const auto found = std::ranges::find(enumerators, enumerator, &Enumerator::name);
    return found == enumerators.end() ? std::nullopt : std::optional(found->value);
}

std::string_view EnumInfo::nameOf(int value) const {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? std::string_view() : found->name;
}

std::string detail::parseTypeName(std::string_view spelling) {
    std::string_view name = argumentsOf(spelling);
    // Types begin with a capital, namespaces never do.
    while (!std::isupper(static_cast<unsigned char>(name.front())) && name.find(kScope) != std::string_view::npos)
        name.remove_prefix(name.find(kScope) + kScope.size());
    return std::string(name);
}

std::vector<EnumInfo::Enumerator> detail::parseEnumerators(std::string_view spelling) {
    std::string_view list = argumentsOf(spelling);
    list = list.substr(1, list.size() - 2); // The pack's own brackets.

    std::vector<EnumInfo::Enumerator> enumerators;
    for (int value = kLowestEnumerator; !list.empty(); ++value) {
        const std::string_view entry = list.substr(0, list.find(','));
        list.remove_prefix(std::min(entry.size() + 1, list.size()));
        // A value without a name is spelled as a number or a cast.
        if (const std::string_view name = entry.substr(entry.rfind(':') + 1); isIdentifier(name))
            enumerators.push_back({std::string(name), value});
    }
    return enumerators;
}

} // namespace ferrowick
