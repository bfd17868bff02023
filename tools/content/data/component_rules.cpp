/*
 * Holds the rules by which components fit together, as tables of component types and small checks
 * that walk a component list against them. A prefab can be put into attaching order by
 * sortForAttaching, and checkPrefab then looks for partners anywhere in its list. A skill file
 * keeps its order, so checkSkillFile compares positions instead. Both run checkValues on each
 * entry for the rules that concern one entry alone. Faults go to Output with the location of the
 * entry or field concerned, and names that belong to an animator are passed on as references.
 */
#include "content/data/component_rules.h"

#include "core/ecs/component_factory.h"
#include "core/ecs/game_component.h"

#include <fmt/format.h>

#include <algorithm>

namespace ferrowick::content {

namespace {

using Type = ComponentType;
using Types = std::vector<ComponentType>;
using Entries = ComponentList::const_iterator;

// A type added here gets the rank of the drawables, must have a Render, and satisfies the needs of
// sub-visuals, Shader and LinkEffect. The three lists must stand above the tables that copy them,
// because objects of one file are initialised in the order of their definition.
const Types kDrawables{Type::Node,   Type::Sprite,   Type::SpriteNineScale, Type::Text,
                       Type::BMText, Type::Particle, Type::Armature};
const Types kSubVisuals{Type::SubSprite, Type::SubText, Type::SubBMText, Type::SubParticle};
// checkAnimatorNames treats whatever is in this list and is not MeleeAttack as a ranged attack.
const Types kAttacks{Type::MeleeAttack, Type::RangeAttack};

/// The empty rank is that of all others: modifiers, on-hit effects and markers.
const std::vector<Types> kAttachOrder{
    {Type::Transform},
    {Type::Render},
    kDrawables,
    {Type::Size},
    kSubVisuals,
    {Type::Shader, Type::ShaderDestroy},
    {Type::Animator},
    {Type::Status},
    {Type::ResistanceCrowdControl},
    {Type::SeekingWeight},
    {Type::Target},
    {Type::Attack},
    kAttacks,
    {Type::Damage},
    {Type::Team},
    {Type::Heal},
    {Type::Armor},
    {Type::Movement},
    {Type::Energy, Type::LifeTime, Type::Physics, Type::PhysicsMaterial, Type::AfterImpact, Type::ElementStat},
    {Type::Element},
    {},
    {Type::SkillManager},
    {Type::Skill},
    {Type::Rage},
};

/// Each of the `users` does nothing without one of the `needed`, attached before it.
struct Need {
    // One user is enough for the row to apply, and one of `needed` is enough to satisfy it. A type
    // that needs two different things stands in two rows, as Movement does for Transform and for
    // Status.
    Types users;
    Types needed;
};

// checkCompany asks whether a needed type is present at all, while checkSkillFile asks only
// whether one comes too late. A new row therefore affects prefabs and skill files in different
// ways.
const std::vector<Need> kNeeds{
    {{Type::Render, Type::CollisionBox, Type::Movement, Type::Physics, Type::Shadow, Type::Rotate,
      Type::CreateObjectOnDestroy},
     {Type::Transform}},
    {kDrawables, {Type::Render}},
    {kSubVisuals, kDrawables},
    {{Type::Shader, Type::LinkEffect}, kDrawables},
    {{Type::Animator}, {Type::Sprite, Type::Armature}},
    {kAttacks, {Type::Attack}},
    {{Type::Movement}, {Type::Status}},
    {{Type::Skill}, {Type::SkillManager}},
    {{Type::Penetration}, {Type::AfterImpact}},
    {{Type::CustomPhysic}, {Type::PhysicsMaterial}},
    {{Type::DestroyAfterGrounded}, {Type::Grounded}},
    {{Type::ExtraDamage}, {Type::Damage}},
    {{Type::ExtraArmor}, {Type::Armor}},
    {{Type::ExtraHeal}, {Type::Heal}},
    {{Type::ExtraMovement}, {Type::Movement}},
    {{Type::ExtraAttackSpeed}, {Type::Attack}},
};

/// A field that the content must give, and not as 0 or empty.
struct Demand {
    // A row is skipped for a type whose class has no such field.
    Types types;
    std::string_view field;
    std::string_view reason;
};

// The test is for exactly 0, so a Duration of -1 passes. A list counts by its length, so an empty
// one fails. Text and vector values always have the number 0, so a field of those kinds cannot be
// demanded here.
const std::vector<Demand> kDemands{
    {{Type::Critical, Type::Evasion, Type::LifeSteal, Type::EnergySteal, Type::BonusDamageAttacking, Type::ExtraArmor,
      Type::ExtraAttackSpeed, Type::ExtraCoolDown, Type::ExtraDamage, Type::ExtraElement, Type::ExtraHeal,
      Type::ExtraLifeTime, Type::ExtraMovement},
     "Duration",
     "or it ends in its first frame; -1 is for good"},
    {{Type::Effect}, "ExcuteType", "an effect from data fires only by its interval"},
    {{Type::Effect}, "TargetTags", "or it also hits projectiles; write [Ground, Flying]"},
    {{Type::LinkEffect}, "SpriteWidth", "the link is cut into pieces of this width"},
};

/// A field that names something in the animator of the same prefab.
struct AnimatorName {
    // The field is read as text, so a row for a field of another kind would never apply.
    Type type;
    std::string_view field;
    Kind kind;
};

// The AnimName of a Skill has two rows because it is referred to both as a parameter and as an
// event. With the animator file `hero` and the name `cast`, `hero/cast` is looked for as each of
// them.
constexpr AnimatorName kAnimatorNames[] = {
    {Type::Skill, "AnimName", Kind::AnimatorParam},           {Type::Skill, "AnimName", Kind::AnimatorEvent},
    {Type::Skill, "AnimChanellingName", Kind::AnimatorParam}, {Type::SwitchAttack, "AnimName", Kind::AnimatorParam},
    {Type::Explosion, "AnimTrigger", Kind::AnimatorParam},
};

// Compared with the number of the field SkillType, so it must match the enumerator's value.
constexpr int kActiveSkill = 1;

bool isAmong(const ComponentEntry& entry, const Types& types) {
    return std::ranges::count(types, entry.type->type) > 0;
}

// Gives the first match in the half-open range, or null. Passing the start of the list and an
// entry asks what stands before that entry, without the entry itself. The pointer leads into the
// list and is lost when the list changes.
const ComponentEntry* findAny(Entries first, Entries last, const Types& types) {
    const auto found = std::find_if(first, last, [&](const ComponentEntry& entry) { return isAmong(entry, types); });
    return found == last ? nullptr : &*found;
}

const ComponentEntry* findAny(const ComponentList& components, const Types& types) {
    return findAny(components.begin(), components.end(), types);
}

// The type's number is used as an index, which relies on the factory listing its names in the
// order of the enumeration.
std::string listOf(const Types& types) {
    std::vector<std::string_view> names;
    for (const Type type : types)
        names.push_back(ComponentFactory::instance().getAllComponentsName()[static_cast<std::size_t>(type)]);
    return fmt::to_string(fmt::join(names, " or "));
}

void checkValues(const ComponentEntry& entry, Output& output) {
    // A missing field and a written 0 both give the number 0, so one comparison covers both.
    for (const Demand& demand : kDemands)
        if (isAmong(entry, demand.types) && entry.type->findField(demand.field) >= 0 && entry.number(demand.field) == 0)
            output.fail(entry.where, fmt::format("{} needs '{}'", entry.type->name, demand.field),
                        std::string(demand.reason));
    // Applies to whatever entry has a CompName, not just upgrades. An unknown class gives null, so
    // that test must come before the search for the field.
    if (const FieldValue* target = entry.find("CompName"); target && !target->text.empty()) {
        const ComponentClass* type = ComponentFactory::instance().findClass(target->text);
        if (!type || type->findField(entry.text("DataHandle")) < 0)
            output.fail(target->where, fmt::format("there is no field {}.{}", target->text, entry.text("DataHandle")));
    }
    // A missing CoolDown reads as 0 and fails too. One that grows with the level is judged by its
    // base value.
    if (entry.type->type == Type::Skill && entry.number("SkillType") == kActiveSkill && entry.number("CoolDown") <= 0)
        output.fail(entry.where, "an active skill needs a 'CoolDown' above 0", "or it starts without a charge");
}

// Takes an iterator rather than an entry, since the test for duplicates needs to know what stands
// before it.
void checkCompany(const ComponentList& components, Entries entry, Output& output) {
    for (const Need& need : kNeeds)
        if (isAmong(*entry, need.users) && !findAny(components, need.needed))
            output.fail(entry->where,
                        fmt::format("{} does nothing without {}", entry->type->name, listOf(need.needed)));
    // Only earlier entries are searched, so the first of its type passes and each further one is
    // reported: three of a kind give two faults. A component is created just to ask it, and only
    // once a duplicate is found.
    if (findAny(components.begin(), entry, {entry->type->type}) && !entry->type->create()->getIsAllowMutiple())
        output.fail(entry->where, fmt::format("an object takes only one {}", entry->type->name));
    // A value written with `base` and `perLevel` is read into such an entry, so this also catches
    // growing values in prefabs.
    if (entry->type->type == Type::SkillUpgrade)
        output.fail(entry->where, "values grow with the level only in skill files");

    // Empty for entries without this field, which then pass. The named component may stand before
    // or after the entry.
    const std::string weights = entry->text("SeekingWeightName");
    const auto isNamed = [&](const ComponentEntry& other) {
        return other.type->type == Type::SeekingWeight && other.text("Name") == weights;
    };
    if (!weights.empty() && std::ranges::none_of(components, isNamed))
        output.fail(entry->where, fmt::format("no SeekingWeightComp has the name '{}'", weights));
}

// `animator` is null when the prefab has none. An attack is then let through, while a name from
// the table is a fault.
void checkAnimatorNames(const ComponentEntry& entry, const ComponentEntry* animator, Output& output) {
    // Attacks have no field for the name, so it is fixed: a melee attack with the animator file
    // `orc` refers to `orc/attack`, as a parameter and as an event.
    if (animator && isAmong(entry, kAttacks)) {
        const std::string name = entry.type->type == Type::MeleeAttack ? "/attack" : "/attackRange";
        for (const Kind kind : {Kind::AnimatorParam, Kind::AnimatorEvent})
            output.refer(kind, animator->text("FileUrl") + name, entry.where);
    }
    for (const AnimatorName& row : kAnimatorNames) {
        // Rows for other types yield an empty name as well, so the next test skips both them and
        // unset fields.
        const std::string name = entry.type->type == row.type ? entry.text(row.field) : "";
        if (name.empty())
            continue;
        // The name is not empty here, so the field was given and find() cannot return null.
        if (animator)
            output.refer(row.kind, animator->text("FileUrl") + '/' + name, entry.find(row.field)->where);
        else
            output.fail(entry.where, fmt::format("'{}' needs an AnimatorComp", row.field));
    }
}

void checkTags(const ComponentList& components, const TagSet& tags, const Location& where, Output& output) {
    const auto hasAny = [&](std::initializer_list<Tag> some) { return (tags & tagSetOf(some)).any(); };
    // Together with the next rule this excludes an archer that is also a summon: it would fail
    // with BattleOnly and without it.
    if (hasAny({Tag::Monster, Tag::Projectile, Tag::Summon}) && !hasAny({Tag::BattleOnly}))
        output.fail(where, "monsters, projectiles and summons need the tag BattleOnly", "or they outlast the battle");
    if (hasAny({Tag::Archer}) && hasAny({Tag::BattleOnly}))
        output.fail(where, "an archer must not have the tag BattleOnly");
    // Only the first of the two in the list is reported, even if the projectile has both.
    if (const ComponentEntry* own = findAny(components, {Type::Damage, Type::Team}); own && hasAny({Tag::Projectile}))
        output.fail(own->where, fmt::format("a projectile must not have its own {}", own->type->name),
                    "it would win over the shooter's");
}

// The name is compared with the full class name, and only entries before the upgrade count.
// Upgrades made from growing values pass, because the reader puts them right behind their
// component.
void checkUpgrade(const ComponentList& components, Entries upgrade, Output& output) {
    const std::string name = upgrade->text("CompName");
    const auto isTarget = [&](const ComponentEntry& entry) { return entry.type->name == name; };
    if (!name.empty() && std::none_of(components.begin(), upgrade, isTarget))
        output.fail(upgrade->where, fmt::format("no {} stands before this upgrade", name));
}

/// A transfer writes to what the creating entry before it makes, so no delay may come between them.
void checkTransfer(const ComponentList& components, Entries transfer, Output& output) {
    // Other entries may stand between the two, so only these types decide.
    const auto isLandmark = [](const ComponentEntry& entry) {
        return isAmong(entry, {Type::BuffCreateObject, Type::DelaySkill});
    };
    // Searches backwards from the entry just before the transfer, so the nearest landmark is
    // found. Create, heal, transfer passes; create, delay, transfer finds the delay first and
    // fails.
    const auto before = std::find_if(std::make_reverse_iterator(transfer), components.rend(), isLandmark);
    const bool follows = before != components.rend() && before->type->type == Type::BuffCreateObject;
    // A file that creates nothing with BuffCreateObject is not held to this rule.
    if (!follows && findAny(components, {Type::BuffCreateObject}))
        output.fail(transfer->where, fmt::format("{} must follow its BuffCreateObjectComp, with no delay between",
                                                 transfer->type->name));
}

} // namespace

// Moves the entries out and back, so pointers and iterators into the list are no longer valid
// afterwards.
void sortForAttaching(ComponentList& components) {
    // The sort relies on one row of the table being empty. Its position, 20 counted from 0,
    // becomes the rank of unlisted types.
    const auto others = std::ranges::find_if(kAttachOrder, &Types::empty);
    // A multimap keeps entries with equal keys in the order of insertion, which preserves the
    // written order within a rank.
    std::multimap<std::ptrdiff_t, ComponentEntry> ranked;
    for (ComponentEntry& entry : components) {
        // The empty row matches nothing, so unlisted types run to the end of the table. Skill,
        // Critical, Sprite, Transform get the ranks 22, 20, 2, 0 and come out as Transform,
        // Sprite, Critical, Skill.
        const auto rank = std::ranges::find_if(kAttachOrder, [&](const Types& types) { return isAmong(entry, types); });
        ranked.emplace((rank == kAttachOrder.end() ? others : rank) - kAttachOrder.begin(), std::move(entry));
    }
    components.clear();
    for (auto& [rank, entry] : ranked)
        components.push_back(std::move(entry));
}

// Does not look at the order of needs, which is left to sortForAttaching.
void checkPrefab(const ComponentList& components, const TagSet& tags, const Location& where, Output& output) {
    const ComponentEntry* animator = findAny(components, {Type::Animator});
    for (auto entry = components.begin(); entry != components.end(); ++entry) {
        checkValues(*entry, output);
        checkCompany(components, entry, output);
        checkAnimatorNames(*entry, animator, output);
    }
    checkTags(components, tags, where, output);
}

// Unlike checkPrefab, this reports neither a need that is missing altogether nor a second
// component of the same type.
void checkSkillFile(const ComponentList& components, Output& output) {
    for (auto entry = components.begin(); entry != components.end(); ++entry) {
        checkValues(*entry, output);
        // Upgrades are tested first and so escape the rule about ModifySkill. They have to, since
        // the upgrades of a ModifySkill's own values stand behind it.
        if (entry->type->type == Type::SkillUpgrade)
            checkUpgrade(components, entry, output);
        else if (findAny(components.begin(), entry, {Type::ModifySkill}))
            output.fail(entry->where, "nothing after a ModifySkillComp is ever added");
        // Goes by the name, so a new class whose name starts with Transfer is covered without a
        // change here.
        if (entry->type->name.starts_with("Transfer"))
            checkTransfer(components, entry, output);
        // A fault needs two things: no needed type before the entry, and one after it. Penetration
        // followed by AfterImpact is reported at the AfterImpact, the entry to be moved.
        for (const Need& need : kNeeds)
            if (isAmong(*entry, need.users) && !findAny(components.begin(), entry, need.needed))
                if (const ComponentEntry* late = findAny(entry, components.end(), need.needed))
                    output.fail(late->where,
                                fmt::format("{} must stand before {}", late->type->name, entry->type->name));
    }
}

} // namespace ferrowick::content
