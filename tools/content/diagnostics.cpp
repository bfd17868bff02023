/*
 * Gives faults their printed form and finds hints for misspelt names. SourceError carries a whole
 * Diagnostic, so whoever catches it still has the place and the hint. suggest measures a name
 * against the known ones with editDistance and falls back to a short list of them.
 */
#include "content/diagnostics.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <numeric>

namespace ferrowick::content {

namespace {

constexpr std::size_t kMostNamesListed = 16;
constexpr std::size_t kLettersPerSlip = 3;

// The least number of letters to insert, drop or replace, ignoring case. One row of the usual
// table is enough: before row[i] is overwritten, it holds the value for the previous letter, and
// diagonal saves the one to its left.
std::size_t editDistance(std::string_view from, std::string_view to) {
    const auto fold = [](char letter) { return std::tolower(static_cast<unsigned char>(letter)); };
    std::vector<std::size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : from) {
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const std::size_t replaced = diagonal + (fold(letter) == fold(to[i - 1]) ? 0 : 1);
            diagonal = row[i];
            row[i] = std::min({replaced, row[i] + 1, row[i - 1] + 1});
        }
    }
    return row.back();
}

} // namespace

SourceError::SourceError(Location where, const std::string& message, std::string hint)
    : std::runtime_error(message), diagnostic_{std::move(where), message, std::move(hint)} {}

std::string describe(const Diagnostic& diagnostic, std::string_view folder) {
    std::string text = folder.empty() ? diagnostic.where.file : fmt::format("{}/{}", folder, diagnostic.where.file);
    if (diagnostic.where.line > 0)
        text += fmt::format(":{}", diagnostic.where.line);
    text += ": error: " + diagnostic.message;
    if (!diagnostic.hint.empty())
        text += fmt::format(" ({})", diagnostic.hint);
    return text;
}

std::string suggest(std::string_view name, const std::vector<std::string>& known) {
    const std::string* closest = nullptr;
    // Longer names may contain more slips. Six letters give 6 / 3 + 2 = 4, and as the distance
    // must stay below that, up to 3 slips.
    std::size_t limit = name.size() / kLettersPerSlip + 2;
    for (const std::string& candidate : known) {
        // The distance is at least the difference in length, so such a candidate cannot win and is
        // spared the costly comparison.
        if (std::max(candidate.size(), name.size()) - std::min(candidate.size(), name.size()) >= limit)
            continue;
        if (const std::size_t distance = editDistance(name, candidate); distance < limit) {
            // The bar drops to the best distance so far, so the first of several equally close
            // names wins.
            limit = distance;
            closest = &candidate;
        }
    }
    if (closest)
        return fmt::format("did you mean '{}'?", *closest);
    if (!known.empty() && known.size() <= kMostNamesListed)
        return fmt::format("one of: {}", fmt::join(known, ", "));
    return {};
}

} // namespace ferrowick::content
