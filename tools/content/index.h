#pragma once

#include "content/diagnostics.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ferrowick::content {

/// The kinds of thing that content names.
enum class Kind {
    File,          ///< Any output, by its path in the asset folder. Writing it declares it.
    Sheet,         ///< A sprite sheet to preload, by its path.
    AnimationFile, ///< A file of frame animations to preload, by its path.
    Frame,         ///< A frame of a sheet.
    Picture,       ///< Never declared: a reference that a frame or a file satisfies.
    Animation,     ///< A frame or armature animation; its detail is its length in seconds.
    Sound,         ///< A sound effect to preload, by its path without ".mp3".
    Prefab,        ///< Its detail is the path of its file.
    Text,          ///< A text key.
    Row,           ///< A row of a design table, as "Table/Id".
    AnimatorEvent, ///< An animator state that has a trigger time, as "file/state"; its detail is "seconds animation".
    AnimatorParam, ///< An animator's parameter, as "file/name".
    SkillValue,    ///< A value that equipment can override through a skill file, as "file/Component.Field".
    MapWave,       ///< The wave of a map battle, as "castle/1", "forest/1" or "dungeon/1".
    Component,     ///< A component class; the references tell which ones the content uses.
    AiState,       ///< An AI state class, likewise.
    Armature,      ///< An armature of the skeleton file.
};

/// A name that a source brings into being or relies on.
struct Symbol {
    Kind kind = Kind::File;
    std::string name;
    Location where;
    std::string detail; ///< Of a declaration: see its kind. Of a reference: the hint to give if it is missing.
};

/// Everything that exists in the content, and everything that the content refers to.
class Index {
public:
    /// Gives the fault if the name is taken.
    std::optional<Diagnostic> declare(const Symbol& symbol);
    void refer(const Symbol& symbol) { references_.push_back(symbol); }

    const Symbol* find(Kind kind, const std::string& name) const;
    /// The declared names of a kind, sorted.
    std::vector<std::string> names(Kind kind) const;
    const std::vector<Symbol>& references() const { return references_; }

    /// One fault for each reference to something that nothing declares.
    std::vector<Diagnostic> brokenReferences() const;

private:
    std::map<Kind, std::map<std::string, Symbol>> declarations_;
    std::vector<Symbol> references_;
};

} // namespace ferrowick::content
