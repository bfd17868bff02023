/*
 * Keeps what the sources declare and checks what they refer to. Declarations are stored by kind
 * and name, and references are only compared with them when brokenReferences is called, so the
 * order in which sources are read does not matter as long as that call comes last. Both it and
 * outside callers look names up through find, which gives pictures their special treatment.
 */
#include "content/index.h"

#include <fmt/format.h>

#include <algorithm>

namespace ferrowick::content {

namespace {

// The switch has no default, so that compilers can warn when a new kind lacks its noun.
std::string_view nounFor(Kind kind) {
    switch (kind) {
    case Kind::File: return "file";
    case Kind::Sheet: return "sprite sheet";
    case Kind::AnimationFile: return "animation file";
    case Kind::Frame: return "sprite frame";
    case Kind::Picture: return "picture";
    case Kind::Animation: return "animation";
    case Kind::Sound: return "sound";
    case Kind::Prefab: return "prefab";
    case Kind::Text: return "text key";
    case Kind::Row: return "row";
    case Kind::AnimatorEvent: return "animator state with a trigger time";
    case Kind::AnimatorParam: return "animator parameter";
    case Kind::SkillValue: return "skill value";
    case Kind::MapWave: return "map wave";
    case Kind::Armature: return "armature";
    case Kind::Component: return "component";
    case Kind::AiState: return "AI state";
    }
    return {};
}

} // namespace

std::optional<Diagnostic> Index::declare(const Symbol& symbol) {
    // emplace leaves an existing entry alone, so the first declaration stays valid and the later
    // one is reported, with the place of the first as its hint.
    const auto [first, added] = declarations_[symbol.kind].emplace(symbol.name, symbol);
    if (added)
        return std::nullopt;
    const Location& other = first->second.where;
    return Diagnostic{symbol.where, fmt::format("{} '{}' is defined twice", nounFor(symbol.kind), symbol.name),
                      fmt::format("also in {}:{}", other.file, other.line)};
}

const Symbol* Index::find(Kind kind, const std::string& name) const {
    // A picture is either a sprite frame or a file of its own, and a frame wins if both have the
    // name.
    if (kind == Kind::Picture) {
        const Symbol* frame = find(Kind::Frame, name);
        return frame ? frame : find(Kind::File, name);
    }
    const auto ofKind = declarations_.find(kind);
    if (ofKind == declarations_.end())
        return nullptr;
    const auto found = ofKind->second.find(name);
    return found == ofKind->second.end() ? nullptr : &found->second;
}

std::vector<std::string> Index::names(Kind kind) const {
    std::vector<std::string> found;
    if (const auto ofKind = declarations_.find(kind); ofKind != declarations_.end())
        for (const auto& [name, symbol] : ofKind->second)
            found.push_back(name);
    return found;
}

std::vector<Diagnostic> Index::brokenReferences() const {
    std::vector<Diagnostic> faults;
    // Remembers the hint for each missing name, because suggest compares it with all names of its
    // kind and the same mistake may occur in many places.
    std::map<std::pair<Kind, std::string>, std::string> suggestions;
    for (const Symbol& reference : references_) {
        if (find(reference.kind, reference.name))
            continue;
        const auto [suggestion, isNew] = suggestions.try_emplace({reference.kind, reference.name});
        // Pictures are looked up as frames or files, so the hint for one is drawn from the names
        // of the frames.
        if (isNew)
            suggestion->second =
                suggest(reference.name, names(reference.kind == Kind::Picture ? Kind::Frame : reference.kind));
        // A reference that brings its own detail shows that as the hint in place of a similar
        // name.
        faults.push_back({reference.where, fmt::format("there is no {} '{}'", nounFor(reference.kind), reference.name),
                          reference.detail.empty() ? suggestion->second : reference.detail});
    }
    return faults;
}

} // namespace ferrowick::content
