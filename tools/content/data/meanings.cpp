/*
 * Decides what a text in a component field or a table column stands for, and turns it into the
 * name that the game reads. meaningOf() finds the meaning of a field in the first table, and the
 * second table gives each meaning its kind of declaration and, where files have short names, a
 * folder and an ending. refer() joins the two steps that a caller needs: it completes the path and
 * records the reference under the right kind.
 */
#include "content/data/meanings.h"

#include <fmt/format.h>

namespace ferrowick::content {

namespace {

using enum Meaning;

/// The first row that fits counts.
constexpr FieldMeaning kMeanings[] = {
    // Fields of components
    {"", "CreatedPrefab", Prefab},
    {"", "FxExplosion", Prefab},
    {"", "FxName", Prefab},
    {"", "LineLaserPrefab", Prefab},
    {"", "ListFxName", Prefab},
    {"", "ObjectNames", Prefab},
    {"", "ObjectPrefab", Prefab},
    {"", "ObjectPrefabs", Prefab},
    {"", "Prefab", Prefab},
    {"", "PrefabEndHoleSpace", Prefab},
    {"", "PrefabName", Prefab},
    {"", "PrefabTeleportFx", Prefab},
    {"", "ProjectilePrefab", Prefab},
    {"", "TextureName", Picture},
    {"", "HealBarEmptyUrl", Frame},
    {"", "HealBarUrl", Frame},
    {"", "SpriteName", Frame},
    {"SubSpriteComp", "AnimName", Animation},
    {"ActionComp", "Animation", Animation},
    {"", "AnimationName", Animation},
    {"", "SubSpriteAnimName", Animation},
    {"", "ArmatureName", Armature},
    {"", "FntFile", File},
    {"", "FontName", File},
    {"AnimatorComp", "FileUrl", Animator},
    {"", "FileUrl", Particles},
    {"FSMComp", "FilePath", Machine},
    {"", "SoundUrl", SoundMap},
    {"", "TriggerUrl", Trigger},
    {"", "SelfChannelingUrl", Skill},
    {"", "SelfSkillUrl", Skill},
    {"", "TargetChannelingUrl", Skill},
    {"", "TargetSkillUrl", Skill},

    // Columns of design tables
    {"Character", "Id", Prefab},
    {"Character", "Avatar", Animation},
    {"", "Avatar", Picture},
    {"", "Description", Text},
    {"MerchandiseType", "Name", Text},
    {"", "AbilityUrl", Skill},
    {"", "EffectUrl", Skill},
    {"", "SkillUrl", Skill},
    {"", "StepUrl", Tutorial},
    {"Blueprint", "Id", Row, "Character"},
    {"", "BaseCharacter", Row, "Character"},
    {"", "Character", Row, "Character"},
    {"", "OldCharacter", Row, "Character"},
    {"", "BilletId", Row, "Billet"},
    {"", "BlueprintId", Row, "Blueprint"},
    {"", "EquipmentId", Row, "Equipment"},
    {"", "FameId", Row, "Fame"},
    {"", "IdCommonItem", Row, "CommonItem"},
    {"", "IdMerchandise", Row, "Merchandise"},
    {"", "IdTreasure", Row, "Treasure"},
    {"", "MapId", Row, "Map"},
    {"", "MaterialId", Row, "Material"},
    {"", "QuestId", Row, "Quest"},
    {"", "RequireMap", Row, "Map"},
    {"", "RewardId", Row, "Reward"},
    {"", "Skill", Row, "Skill"},
    {"", "TreasureId", Row, "Treasure"},
    {"Merchandise", "Type", Row, "MerchandiseType"},
    {"UnlockFeature", "NotifyContent", Row, "Tutorial"},
};

/// Where the things of one meaning are declared and, for files with short names, kept.
struct Home {
    Meaning meaning;
    Kind kind;
    // Empty together with the ending for things that are named in full or are not files of their
    // own.
    std::string_view folder = {};
    std::string_view ending = {};
};

// Plain has no row, so a plain text is neither completed nor recorded as a reference.
constexpr Home kHomes[] = {
    {Prefab, Kind::Prefab},
    {Picture, Kind::Picture},
    {Frame, Kind::Frame},
    {Animation, Kind::Animation},
    {Armature, Kind::Armature},
    {Text, Kind::Text},
    {File, Kind::File},
    {Row, Kind::Row},
    {Skill, Kind::File, "skills", ".skill"},
    {Trigger, Kind::File, "triggers", ".trigger"},
    {Animator, Kind::File, "animators", ".json"},
    {Machine, Kind::File, "machines", ".json"},
    {SoundMap, Kind::File, "soundmaps", ".json"},
    {Particles, Kind::File, "particles", ".plist"},
    {Tutorial, Kind::File, "tutorials", ".json"},
    {Waves, Kind::File, "waves", ".json"},
    {Sound, Kind::File, "sound", ".mp3"},
};

// Gives null for a meaning without a row, which the callers below have to test for.
const Home* homeOf(Meaning meaning) {
    for (const Home& home : kHomes)
        if (home.meaning == meaning)
            return &home;
    return nullptr;
}

} // namespace

// A row with an owner must stand before the general row for the same field. FileUrl is an Animator
// in AnimatorComp and Particles anywhere else; with the two rows swapped, the first would never be
// reached. A field without a row comes back as Plain, and then the result holds the caller's own
// views, so their text must live as long as it does.
FieldMeaning meaningOf(std::string_view owner, std::string_view field) {
    for (const FieldMeaning& row : kMeanings)
        if (row.field == field && (row.owner.empty() || row.owner == owner))
            return row;
    return {owner, field};
}

// Also empty for a meaning that has a home without a folder, such as Picture.
std::string_view folderOf(Meaning meaning) {
    const Home* home = homeOf(meaning);
    return home ? home->folder : std::string_view();
}

std::string pathOf(Meaning meaning, const std::string& name) {
    const Home* home = homeOf(meaning);
    // Every text ends with the empty ending, so this test also returns the names of pictures, rows
    // and other things without a folder unchanged. It keeps a full path such as
    // skills/volley.skill from being completed twice, and an empty name from turning into
    // skills/.skill.
    if (!home || name.empty() || name.ends_with(home->ending))
        return name;
    return fmt::format("{}/{}{}", home->folder, name, home->ending);
}

// The reference is recorded with the completed path, because that is the name the file is known
// by. An empty name is returned without a reference, so an optional field may stay empty.
std::string refer(Meaning meaning, const std::string& name, const Location& where, Output& output) {
    std::string path = pathOf(meaning, name);
    if (const Home* home = homeOf(meaning); home && !name.empty())
        output.refer(home->kind, path, where);
    return path;
}

} // namespace ferrowick::content
