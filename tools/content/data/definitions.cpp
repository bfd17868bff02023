/*
 * Compiles prefabs, skills and the simpler kinds of definition into the files that the game loads.
 * planDefinitions() gathers the sources by meaning and makes one job, whose hash also covers the
 * game's own component and state classes. The job declares those classes, builds the templates for
 * every meaning, and then compiles each definition by way of DefinitionCompiler::compile(). That
 * method expands the templates, and calls itself through a callback when a field holds a whole
 * definition instead of a name, so an inner definition gets a file of its own and the field gets
 * its path.
 */
#include "content/data/definitions.h"

#include "ai/fsm_factory.h"
#include "content/data/behaviours.h"
#include "content/data/component_rules.h"
#include "content/data/components.h"
#include "content/data/encryption.h"
#include "content/data/particles.h"
#include "content/data/tutorials.h"
#include "content/templates.h"
#include "core/ecs/component_factory.h"
#include "registry/tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace ferrowick::content {

namespace {

constexpr std::string_view kPrefabFolder = "prefabs";

// An entry "attack: hit" becomes {"key": "attack", "sound": "sound/hit.mp3"}. refer() both
// completes the path and records the reference to the sound file.
std::string compileSoundMap(const Yaml& sounds, const std::string& /*path*/, Output& output) {
    sounds.allowKeys({"attack", "die", "active", "prebattle_music", "battle_music"});
    Json::Array entries;
    for (const auto& [key, sound] : sounds.entries())
        entries.push_back(
            Json::object({{"key", key.text()}, {"sound", refer(Meaning::Sound, sound.text(), sound.where(), output)}}));
    return Json(entries).text();
}

/// A kind of file that is made from one definition alone.
struct SimpleKind {
    Meaning meaning;
    std::string (*compile)(const Yaml& definition, const std::string& path, Output& output);
    bool isEncrypted;
};

// planDefinitions() collects sources for each row, and compile() picks the function from here. A
// new kind needs a row here and a folder and ending in the homes of meanings.cpp; without that
// folder its sources cannot be told apart.
constexpr SimpleKind kSimpleKinds[] = {
    {Meaning::Animator, compileAnimator, false},   {Meaning::Machine, compileMachine, false},
    {Meaning::Particles, compileParticles, false}, {Meaning::Tutorial, compileTutorial, false},
    {Meaning::SoundMap, compileSoundMap, true},    {Meaning::Trigger, compileTrigger, true},
};

using FilesByMeaning = std::map<Meaning, SourceList>;

/// All kinds are one job, since a definition of any may stand inside a prefab or a skill and extend a named one.
class DefinitionCompiler {
public:
    // The templates of every meaning must exist before the first definition is compiled, because a
    // prefab may hold a skill or a trigger and compile() looks up their templates at once.
    DefinitionCompiler(const FilesByMeaning& files, Output& output) {
        for (const auto& [meaning, list] : files)
            templates_.try_emplace(meaning, list, output);
    }

    void compileAll(Output& output) const {
        // The definitions are put in one flat list because attemptAll() asks for them by number.
        // The pointers lead into templates_, which does not change after the constructor.
        std::vector<std::pair<Meaning, const Yaml::Entry*>> all;
        for (const auto& [meaning, templates] : templates_)
            for (const Yaml::Entry* definition : templates.definitions())
                all.emplace_back(meaning, definition);
        // Each definition writes and reports to the piece it is given, not to the output outside.
        output.attemptAll(all.size(), [&](std::size_t i, Output& piece) {
            const auto [meaning, definition] = all[i];
            compile(meaning, definition->value, definition->key, definition->key.text(), piece);
        });
    }

private:
    /// `owner` is the name of the definition, or of the one that it stands in. Gives the path of the file.
    std::string compile(Meaning meaning, const Yaml& written, const Yaml& owner, const std::string& name,
                        Output& output) const {
        const Yaml definition = templates_.at(meaning).expand(written, owner);
        // The inner definition is named after the outer one and the field. Slashes in the field
        // become dashes, so that they add no folders: a skill in field a/b of the prefab orc is
        // named orc/a-b and is written to skills/orc/a-b.skill.
        const InlineCompiler compileInline = [&](Meaning inner, const Yaml& value, std::string field) {
            // A prefab cannot be written in place, and neither can a meaning that has no
            // templates, such as a picture. Both must be given by name.
            if (inner == Meaning::Prefab || !templates_.contains(inner))
                value.fail("expected a single value");
            std::ranges::replace(field, '/', '-');
            return compile(inner, value, owner, name + '/' + field, output);
        };
        if (meaning == Meaning::Prefab)
            return compilePrefab(definition, owner, compileInline, output);

        // Prefabs have returned by now, as they build their own path and are also declared by
        // name. What follows is kept in the folder of its meaning.
        std::string path = pathOf(meaning, name);
        if (meaning == Meaning::Skill) {
            const ComponentList components = readComponents(definition, compileInline, output);
            checkSkillFile(components, output);
            declareSkillValues(definition, owner, path, output);
            output.write(path, encrypt(Json::object({{"value", writeComponents(components)}}).text()), owner.where());
            return path;
        }
        // The result is used without a test for the end of the table. This holds because the
        // meanings in templates_ are Prefab, Skill and the rows of kSimpleKinds, and the first two
        // are handled above.
        const SimpleKind& kind = *std::ranges::find(kSimpleKinds, meaning, &SimpleKind::meaning);
        const std::string text = kind.compile(definition, path, output);
        output.write(path, kind.isEncrypted ? encrypt(text) : text, owner.where());
        return path;
    }

    // The prefab is taken by value because the tags are erased from it below.
    static std::string compilePrefab(Yaml prefab, const Yaml& name, const InlineCompiler& compileInline,
                                     Output& output) {
        TagSet tags;
        Json::Array tagNumbers;
        // The tags are gathered twice: as a set for the checks, and as a list of numbers for the
        // file, which keeps the written order.
        for (const Yaml& tag : prefab["tags"].oneOrMany()) {
            const int number = enumeratorOf(tag, enumInfo<Tag>());
            tags.set(static_cast<std::size_t>(number));
            tagNumbers.emplace_back(number);
        }
        // What remains in the map is read as components, so the tags have to go first.
        prefab.erase("tags");

        ComponentList components = readComponents(prefab, compileInline, output);
        // The sorted order is the one that is checked and written to the file.
        sortForAttaching(components);
        // The checks across components run only if no fault has been reported so far, as they
        // would otherwise judge a prefab that was not read in full.
        if (output.faults.empty())
            checkPrefab(components, tags, name.where(), output);

        std::string path = fmt::format("{}/{}.json", kPrefabFolder, name.text());
        const Json info =
            Json::object({{"name", name.text()}, {"tag", tagNumbers}, {"value", writeComponents(components)}});
        output.write(path, encrypt(Json::object({{"info", info}}).text()), name.where());
        output.declare(Kind::Prefab, name.text(), name.where(), path);
        return path;
    }

    /// Equipment overrides only a value that is written in the self or target file of one of the file's skills.
    void declareSkillValues(const Yaml& definition, const Yaml& owner, const std::string& path, Output& output) const {
        // Gathers names such as skills/volley.skill/Class.Field, where the first part is the path
        // of this file and the class comes from the inner skill set. The set drops repeats, since
        // the self and target files may write the same field. Once the output has a fault, no
        // further component is looked at.
        std::set<std::string> values;
        for (const auto& [key, fields] : definition.entries())
            if (output.faults.empty() && classOf(key).type == ComponentType::Skill)
                for (const char* url : {"SelfSkillUrl", "TargetSkillUrl"})
                    for (const Yaml set = skillSetOf(fields[url], owner);
                         const auto& [component, written] : set.entries())
                        for (const auto& [field, value] : written.entries())
                            values.insert(fmt::format("{}/{}.{}", path, classOf(component).name, field.text()));
        for (const std::string& value : values)
            output.declare(Kind::SkillValue, value, owner.where());
    }

    /// What a field holds or names; null if it names no definition.
    Yaml skillSetOf(const Yaml& value, const Yaml& owner) const {
        // A value that is no scalar is a skill written in place, so it is expanded under the
        // owner's name.
        const Templates& skills = templates_.at(Meaning::Skill);
        if (!value.isScalar())
            return skills.expand(value, owner);
        // Both sides go through pathOf(), so the short name volley and the full
        // skills/volley.skill find the same definition.
        for (const Yaml::Entry* named : skills.definitions())
            if (pathOf(Meaning::Skill, named->key.text()) == pathOf(Meaning::Skill, value.text()))
                return skills.expand(named->value, named->key);
        return {};
    }

    // Filled by the constructor and only read afterwards. It has an entry for every meaning that
    // has a file list, even an empty one.
    std::map<Meaning, Templates> templates_;
};

/// Whatever the files depend on in the game's description of its components and AI states.
Hash hashOfClasses() {
    // These descriptions come from the game's code and not from a source file, so the file hashes
    // would miss a change to them. Adding a field or renumbering an enumerator has to change this
    // hash, or old files would be kept.
    Hash hash;
    const ComponentFactory& factory = ComponentFactory::instance();
    const auto addNames = [&](const EnumInfo& names) {
        for (const EnumInfo::Enumerator& enumerator : names.enumerators)
            hash.add(enumerator.name).add(std::to_string(enumerator.value));
    };
    addNames(enumInfo<Tag>());
    for (const std::string_view name : FSMFactory::instance().getAllStateNames())
        hash.add(name);
    for (const std::string_view name : factory.getAllComponentsName()) {
        const ComponentClass* type = factory.findClass(name);
        // A name without a class description adds nothing to the hash, not even itself.
        if (!type)
            continue;
        hash.add(name);
        for (const FieldInfo& field : type->fields) {
            hash.add(field.name).add(field.typeName);
            hash.add(std::to_string(static_cast<int>(field.kind))).add(std::to_string(static_cast<int>(field.naming)));
            if (field.names)
                addNames(*field.names);
        }
    }
    return hash;
}

// The location is empty because no source file declares these names.
void declareClasses(Output& output) {
    for (const std::string_view name : ComponentFactory::instance().getAllComponentsName())
        output.declare(Kind::Component, std::string(name), {});
    for (const std::string_view name : FSMFactory::instance().getAllStateNames())
        output.declare(Kind::AiState, std::string(name), {});
}

} // namespace

Jobs planDefinitions(const Sources& sources) {
    // Must come first: the hash below and the job both read the factories.
    registerGameClasses();
    FilesByMeaning files{{Meaning::Prefab, sources.below(kPrefabFolder, ".yaml")},
                         {Meaning::Skill, sources.below(folderOf(Meaning::Skill), ".yaml")}};
    for (const SimpleKind& kind : kSimpleKinds)
        files[kind.meaning] = sources.below(folderOf(kind.meaning), ".yaml");

    Hash inputs = hashOfClasses();
    for (const auto& [meaning, list] : files)
        inputs.add(hashOf(list));
    // The job holds its own copy of the file lists, which are local to this function.
    return {{std::string(kPrefabFolder), inputs, [files](Output& output) {
                 declareClasses(output);
                 DefinitionCompiler(files, output).compileAll(output);
             }}};
}

} // namespace ferrowick::content
