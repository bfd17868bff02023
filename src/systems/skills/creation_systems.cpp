/*
 * Creates objects on behalf of a carrier and keeps track of them. Each new object is given its
 * owner and team and is then announced by an event, from which creators that hold a reference list
 * take it up. Whether it is made twice is asked through another event, answered by the doubling
 * system. A later event about its destruction takes it off the creator's list.
 */
#include "systems/skills/creation_systems.h"

#include "components/combat/skill_manager.h"
#include "components/combat/targeting.h"
#include "components/effects/area_effects.h"
#include "components/effects/ownership.h"
#include "core/events/object_events.h"
#include "core/math/pick.h"
#include "core/prefab/spawn.h"
#include "render/animation/animator_comp.h"

namespace ferrowick {
namespace {

GameObjectPtr create(const std::string& prefab, BuffCreateObjectComp& creation, const GameObjectPtr& owner) {
    return spawn(prefab, [&](const GameObjectPtr& object) {
        // The object is entered in the creation's own list and, if the owner has a skill manager,
        // in that one too.
        creation.createdObjects.push_back(object);
        object->add<OwnerComp>([&](OwnerComp& ownership) { ownership.setOwner(owner); });
        if (auto* manager = componentOf<SkillManagerComp>(owner))
            manager->addCreatedObject(object);
        // The team is cloned so that each object has a component of its own. A team that the
        // prefab brings along is kept.
        if (const auto* team = componentOf<TeamComp>(owner); team && !object->has<TeamComp>())
            object->addComponent(team->clone());
        // Published last, so that listeners already find the owner and the team in place.
        publish(CreatedObjectEvent{.created = object, .creator = owner});
    });
}

// The answer is written through a pointer to a local variable, so it must be given before publish
// returns. If nobody answers, the object is not doubled.
bool isDoubled(const GameObjectPtr& object) {
    bool isDouble = false;
    publish(CreateDoubleObjectEvent{.object = object, .isDouble = &isDouble});
    return isDouble;
}

void showSkillEffect(const GameObject& creator, bool isShown) { setAnimatorFlag(creator, "skillEffect", isShown); }

} // namespace

void BuffCreateObjectSystem::onAdded(BuffCreateObjectComp& creation, const GameObjectPtr& carrier) {
    const std::vector<std::string>& prefabs = creation.getObjectPrefabs();
    if (prefabs.empty())
        return;
    // The owner is either the carrier itself or, if the creation asks for it, the one who owns the
    // carrier.
    const GameObjectPtr owner = creation.getIsSetOwnerFromOwner() ? ownerOrSelf(carrier) : carrier;

    // The prefab is drawn afresh in each round, but a double repeats the one just drawn. Doubles
    // are not asked about again, so a number of 3 gives at most 6 objects.
    for (int made = 0; made < creation.getObjectNumber(); ++made) {
        const std::string& prefab = pickOne(prefabs);
        if (const GameObjectPtr object = create(prefab, creation, owner); object && isDoubled(object))
            create(prefab, creation, owner);
    }
}

void BuffCreateObjectSystem::update(float) {
    for (const auto& creation : components())
        creation->removeFromObject();
}

void BuffCreateDoubleObjectSystem::onStart() { subscribe(&BuffCreateDoubleObjectSystem::onCreateDoubleObject); }

void BuffCreateDoubleObjectSystem::onCreateDoubleObject(const CreateDoubleObjectEvent& event) const {
    // Without a marker in play the answer is left untouched.
    if (!components().empty())
        *event.isDouble = event.object->containTag(Tag::Doublable) && event.object->containTag(Tag::Summon);
}

void RefObjCreatedSystem::onStart() {
    subscribe(&RefObjCreatedSystem::onCreatedObject);
    subscribe(&RefObjCreatedSystem::onPreDestroyObject);
}

void RefObjCreatedSystem::onCreatedObject(const CreatedObjectEvent& event) const {
    auto* references = componentOf<RefObjCreatedComp>(event.creator);
    if (!references)
        return;
    // Every creation is listed, but only one with an effect component raises the flag.
    references->refObjects.push_back(event.created);
    if (event.created->get<EffectComp>())
        showSkillEffect(*event.creator, true);
}

void RefObjCreatedSystem::onPreDestroyObject(const PreDestroyObjectEvent& event) const {
    auto* references = componentOf<RefObjCreatedComp>(event.owner);
    // The flag is lowered only if the object was really on the list; the end of an unlisted one
    // changes nothing.
    if (references && std::erase(references->refObjects, event.object) > 0)
        showSkillEffect(*event.owner, false);
}

} // namespace ferrowick
