#pragma once

#include "content/job.h"

#include <string>
#include <string_view>

namespace ferrowick::content {

/// What a text in the content stands for.
enum class Meaning {
    Plain,
    Prefab,
    Picture, ///< A sprite frame or a picture file.
    Frame,
    Animation,
    Armature,
    Text,
    File,
    Row,
    // Files that are written by their short names.
    Skill,
    Trigger,
    Animator,
    Machine,
    SoundMap,
    Particles,
    Tutorial,
    Waves,
    Sound,
};

/// The meaning of one field of a component or one column of a design table.
struct FieldMeaning {
    std::string_view owner; ///< The component or table; empty for any.
    std::string_view field;
    Meaning meaning = Meaning::Plain;
    std::string_view table = {}; ///< Where a Row is.
};

FieldMeaning meaningOf(std::string_view owner, std::string_view field);

/// The folder, among both the sources and the assets, of the files that have this meaning.
std::string_view folderOf(Meaning meaning);

/// The asset path for a short name: "skills/volley.skill" for the skill "volley". Any other name stays as it is.
std::string pathOf(Meaning meaning, const std::string& name);

/// The name as the game reads it. Unless it is empty, the build fails at `where` if it names nothing.
std::string refer(Meaning meaning, const std::string& name, const Location& where, Output& output);

} // namespace ferrowick::content
