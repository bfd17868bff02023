/*
 * Reads components written in YAML, checks them against the game's own class descriptions and
 * writes them as JSON. For each key, classOf finds the class, and an EntryReader adds implied
 * fields, converts each value by the kind of its field and splits off an upgrade entry for each
 * number that grows with the level. readComponents gathers the results in file order, and
 * writeComponents turns them into the stored form. A fault in a value abandons its whole
 * component, while the others are still read.
 */
#include "content/data/components.h"

#include "content/data/words.h"
#include "core/ecs/component_factory.h"
#include "render/shaders/shader_manager.h"

#include <fmt/format.h>

#include <algorithm>

namespace ferrowick::content {

namespace {

using enum ComponentDataType;

// Authors may leave this ending out. classOf tries the name with it first and then as written, so
// `Heal` and `HealComp` lead to the same class.
constexpr std::string_view kClassEnding = "Comp";
// Written as the MaxUpgradeLevel when the content gives no `maxUpgrades`.
constexpr int kNoUpgradeLimit = -1;

/// A field that starts out equal to another unless the content says otherwise. So does each "BaseX" to its "X".
constexpr std::pair<std::string_view, std::string_view> kFollowers[] = {
    {"CurrentDuration", "Duration"},
    {"Duration", "CurrentDuration"},
    {"CurentCharge", "Charge"},
    {"CurrentInterval", "Interval"},
    {"BaseHP", "MaxHP"},
    {"CurrentHP", "MaxHP"},
    {"BaseEnergy", "MaxEnergy"},
    {"CurrentEnergy", "MaxEnergy"},
    {"CurrentAttackSpeed", "BaseAttackSpeed"},
    {"CurrentTime", "Time"},
};

/// These start out invisible unless a file says otherwise.
constexpr ComponentType kInvisibleByDefault[] = {ComponentType::SubBMText, ComponentType::SubParticle,
                                                 ComponentType::SubText};
// Kept as text because they are fed in as if the author had written them, and so pass the same
// checks.
constexpr std::pair<const char*, const char*> kVisibleValues[] = {{"Scale", "1"}, {"Opacity", "255"}};

// The pointer leads into the class description, and each FieldValue keeps it, so the descriptions
// must outlive the entries.
const FieldInfo* findField(const ComponentClass& type, std::string_view name) {
    const int position = type.findField(name);
    return position < 0 ? nullptr : &type.fields[static_cast<std::size_t>(position)];
}

// fail() does not return, so the field is never null below it.
const FieldInfo& fieldOf(const ComponentClass& type, const Yaml& name) {
    const FieldInfo* field = findField(type, name.text());
    if (!field)
        name.fail(fmt::format("{} has no field '{}'", type.name, name.text()),
                  suggest(name.text(), namesOf(type.fields)));
    return *field;
}

// Field names are looked up only when the naming is not None, so such a field needs no
// enumeration.
int wholeNumberOf(const FieldInfo& field, const Yaml& value) {
    int number = 0;
    switch (field.naming) {
    case FieldNaming::None: return value.integer();
    case FieldNaming::Value: return enumeratorOf(value, *field.names);
    // Enumerators of this naming are bit values already: 1 and 4 combine to 5. A single flag needs
    // no list, and an empty list gives 0.
    case FieldNaming::Flags:
        for (const Yaml& flag : value.oneOrMany())
            number |= enumeratorOf(flag, *field.names);
        break;
    // Here the enumerators are bit positions, hence the shift: tags numbered 1 and 3, joined by
    // `+`, give 2 + 8 = 10. The positions must fit into an int.
    case FieldNaming::TagMasks:
        for (const std::string& tag : split(value.text(), "+"))
            number |= 1 << enumeratorOf({tag, value.where()}, *field.names);
        break;
    }
    return number;
}

/// One number stands for the same on every axis.
Json vectorOf(const Yaml& value, ComponentDataType kind) {
    const auto axes = static_cast<std::size_t>(axisCountOf(kind));
    // The single number 2 for a Vector2 becomes x = 2 and y = 2.
    const std::vector<double> numbers = value.isScalar() ? std::vector(axes, value.number()) : value.numbers(axes);
    Json::Members members;
    for (std::size_t axis = 0; axis < axes; ++axis)
        members.emplace_back(kAxisNames[axis], numbers[axis]);
    return Json::object(members);
}

// Reads a single component and is then used up: read() moves the entry out, which is why it can be
// called only on a temporary or a moved reader. It keeps references to its arguments and must not
// outlive them.
class EntryReader {
public:
    // An unknown class already fails here, so the reader has to be built inside the attempt that
    // is to catch it.
    EntryReader(const Yaml& key, const InlineCompiler& compileInline, Output& output)
        : key_(key), compileInline_(compileInline), output_(output), entry_{&classOf(key), key.where(), {}} {}

    /// The component, followed by an upgrade entry for each of its values that grows with the skill's level.
    ComponentList read(const Yaml& fields) && {
        // Stored before the loop because reading one field may depend on another, as namesShader()
        // does.
        fields_ = withImpliedValues(fields);
        ComponentList entries;
        for (const auto& [name, value] : fields_.entries()) {
            const FieldInfo& field = fieldOf(*entry_.type, name);
            // Only numbers can grow. A map given for a text field is a definition to be compiled,
            // not a growth.
            const bool grows = value.isMap() && (field.kind == Int || field.kind == Float);
            // A map `{base: 10, perLevel: 2}` stores 10 here, and the 2 goes into the upgrade
            // entry.
            entry_.values.push_back(readValue(field, grows ? value.at("base") : value));
            if (grows)
                entries.push_back(readUpgrade(name, value));
        }
        output_.refer(Kind::Component, entry_.type->name, entry_.where);
        // The component goes in front of its upgrades, since an upgrade must find its target
        // before it. The entry is moved from here on, so its last use has to come earlier.
        entries.insert(entries.begin(), std::move(entry_));
        return entries;
    }

private:
    Yaml withImpliedValues(const Yaml& fields) const {
        Yaml all = fields;
        // Never replaces a value that was written or implied earlier, and skips names the class
        // does not have, which would otherwise fail as unknown fields.
        const auto imply = [&](std::string_view name, const Yaml& value) {
            // A growing value passes on only its base, so the follower gets no upgrade of its own.
            // The leader's location is kept, so that a fault points to a line the author wrote.
            if (!all.find(name) && findField(*entry_.type, name))
                all.set({std::string(name), value.where()}, value.isMap() ? value["base"] : value);
        };
        // Goes over the written fields, not over the growing copy, so implied values imply nothing
        // further and the pair Duration and CurrentDuration cannot go round in circles. A MaxHP of
        // 100 gives BaseHP and CurrentHP 100 where the class has them.
        for (const auto& [name, value] : fields.entries()) {
            imply("Base" + name.text(), value);
            for (const auto& [follower, leader] : kFollowers)
                if (name.text() == leader)
                    imply(follower, value);
        }
        // Nobody wrote these values, so they take the location of the component's key.
        if (std::ranges::count(kInvisibleByDefault, entry_.type->type) > 0)
            for (const auto& [name, value] : kVisibleValues)
                imply(name, {value, key_.where()});
        return all;
    }

    FieldValue readValue(const FieldInfo& field, const Yaml& value) const {
        // Stores the number in its own type, so that a flag stays a flag in the JSON, and keeps a
        // double beside it for the rules.
        const auto scalar = [&](auto number) {
            return FieldValue{&field, value.where(), number, static_cast<double>(number)};
        };
        switch (field.kind) {
        case Bool: return scalar(value.flag());
        case Float: return scalar(value.number());
        case Int:
        case Enum: return scalar(wholeNumberOf(field, value));
        // The text is kept a second time outside the JSON for the rules to read. The number stays
        // 0 even when the text is not empty.
        case String: {
            const std::string text = readText(field, value);
            return {&field, value.where(), text, 0, text};
        }
        // Names are resolved item by item, so a list of tag masks yields one mask for each item,
        // and only tags joined by `+` share one.
        case IntList:
        case StringList: {
            Json::Array items;
            for (const Yaml& item : value.oneOrMany())
                items.push_back(field.kind == IntList ? Json(wholeNumberOf(field, item)) : Json(readText(field, item)));
            return {&field, value.where(), items, static_cast<double>(items.size())};
        }
        // Takes the remaining kinds to be vectors, so a new kind needs its own case above.
        default: return {&field, value.where(), vectorOf(value, field.kind)};
        }
    }

    std::string readText(const FieldInfo& field, const Yaml& value) const {
        const Meaning meaning = meaningOf(entry_.type->name, field.name).meaning;
        // This must come before the other cases: a shader is not a prefab, so its name is checked
        // at once and not passed on as a reference.
        if (meaning == Meaning::Prefab && namesShader()) {
            if (!ShaderManager::findType(value.text()))
                value.fail(fmt::format("there is no shader '{}'", value.text()));
            return value.text();
        }
        // The key is part of the name handed over, so two components of one class, told apart by
        // what follows the `/`, get different names for their definitions.
        if (value.isMap())
            return compileInline_(meaning, value, fmt::format("{}.{}", key_.text(), field.name));
        return refer(meaning, value.text(), value.where(), output_);
    }

    /// A hit effect's name is otherwise that of a prefab.
    bool namesShader() const {
        // Looks at all fields of the component, so FxHitType may be written before or after the
        // name it affects.
        const Yaml* kind = fields_.find("FxHitType");
        const FieldInfo* field = findField(*entry_.type, "FxHitType");
        return kind && field && wholeNumberOf(*field, *kind) == field->names->valueOf("ShaderOnTarget");
    }

    // Builds the upgrade as YAML and reads it with a second EntryReader, so that it passes the
    // same checks as a written one. The first entry of that result is the upgrade itself.
    ComponentEntry readUpgrade(const Yaml& name, const Yaml& growth) const {
        // Makes a misspelt key a fault instead of a silently ignored setting.
        growth.allowKeys({"base", "perLevel", "maxUpgrades"});
        const Location& where = growth.where();
        Yaml fields;
        fields.set({"CompName", where}, {entry_.type->name, where});
        fields.set({"DataHandle", where}, name);
        fields.set({"UpgradeValue", where}, growth.at("perLevel"));
        fields.set({"MaxUpgradeLevel", where}, {std::to_string(growth.integer("maxUpgrades", kNoUpgradeLimit)), where});
        return EntryReader({"SkillUpgrade", where}, compileInline_, output_).read(fields).front();
    }

    const Yaml& key_;
    const InlineCompiler& compileInline_;
    Output& output_;
    ComponentEntry entry_;
    Yaml fields_;
};

// Enumerations fall under the default too; describeClass lists their choices beside it.
std::string_view wordFor(ComponentDataType kind) {
    switch (kind) {
    case String: return "text";
    case Bool: return "bool";
    case Float: return "float";
    case Vector2: return "[x, y]";
    case Vector3: return "[x, y, z]";
    case IntList:
    case StringList: return "list";
    default: return "int";
    }
}

} // namespace

const FieldValue* ComponentEntry::find(std::string_view field) const {
    const auto found =
        std::ranges::find_if(values, [&](const FieldValue& value) { return value.field->name == field; });
    return found == values.end() ? nullptr : &*found;
}

// Implied values count as given. A result of 0 may also mean a text or vector field, so it does
// not prove that the field is missing.
double ComponentEntry::number(std::string_view field) const {
    const FieldValue* value = find(field);
    return value ? value->number : 0;
}

std::string ComponentEntry::text(std::string_view field) const {
    const FieldValue* value = find(field);
    return value ? value->text : std::string();
}

const ComponentClass& classOf(const Yaml& key) {
    const ComponentFactory& factory = ComponentFactory::instance();
    // What follows the `/` only keeps keys of the same class apart. Without one, find() gives npos
    // and substr() takes the whole key.
    const std::string name = key.text().substr(0, key.text().find('/'));
    for (const std::string& spelling : {name + std::string(kClassEnding), name})
        if (const ComponentClass* type = factory.findClass(spelling))
            return *type;
    // The suggestions leave out names without a class, and drop the ending, as authors usually
    // write them.
    std::vector<std::string> known;
    for (std::string_view other : factory.getAllComponentsName())
        if (factory.findClass(other))
            known.emplace_back(other.ends_with(kClassEnding) ? other.substr(0, other.size() - kClassEnding.size())
                                                             : other);
    // Relies on fail() not returning, as there is no class to refer to.
    key.fail(fmt::format("unknown component '{}'", name), suggest(name, known));
}

ComponentList readComponents(const Yaml& components, const InlineCompiler& compileInline, Output& output) {
    ComponentList list;
    for (const Yaml::Entry& component : components.entries()) {
        // Entries are added only after the component was read in full, so a fault leaves neither a
        // half-read component nor stray upgrades in the list. read() returns by value, so its
        // result outlives the temporary reader.
        output.attempt([&] {
            for (ComponentEntry& entry : EntryReader(component.key, compileInline, output).read(component.value))
                list.push_back(std::move(entry));
        });
    }
    return list;
}

Json writeComponents(const ComponentList& components) {
    Json::Array entries;
    for (const ComponentEntry& entry : components) {
        Json::Array values;
        for (const FieldValue& value : entry.values) {
            // Field kinds here and component types below are written as the numbers of their
            // enumerations, so renumbering either changes the meaning of the files.
            Json::Members members{{"name", value.field->name}, {"type", static_cast<int>(value.field->kind)}};
            if (value.field->kind == Enum)
                members.emplace_back("type_name", value.field->typeName);
            members.emplace_back("value", value.stored);
            values.push_back(Json::object(members));
        }
        entries.push_back(Json::object(
            {{"name", entry.type->name}, {"index", static_cast<int>(entry.type->type)}, {"value", values}}));
    }
    return entries;
}

int enumeratorOf(const Yaml& value, const EnumInfo& names) {
    // A number counts only if an enumerator has that value; otherwise the text is looked up as a
    // name. parseNumber comes first so that a plain word never reaches integer().
    if (parseNumber(value.text()) && !names.nameOf(value.integer()).empty())
        return value.integer();
    return rowNamed(names.enumerators, value, names.name).value;
}

// The result has the form `Class: First (float) Second (int: A B)`.
std::string describeClass(const ComponentClass& type) {
    std::string text = type.name + ':';
    for (const FieldInfo& field : type.fields) {
        text += fmt::format(" {} ({}", field.name, wordFor(field.kind));
        if (field.naming == FieldNaming::TagMasks)
            text += " of tags";
        else if (field.names)
            text += fmt::format(": {}", fmt::join(namesOf(field.names->enumerators), " "));
        text += ')';
    }
    return text;
}

} // namespace ferrowick::content
