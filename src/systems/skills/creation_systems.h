#pragma once

#include "components/effects/buffs.h"
#include "components/effects/creation.h"
#include "core/ecs/game_system.h"

namespace ferrowick {

struct CreatedObjectEvent;
struct CreateDoubleObjectEvent;
struct PreDestroyObjectEvent;

/// Makes a creation's objects the moment it is attached, each with an owner and that owner's team, and takes the
/// creation off again in the next update. The objects stand where their prefab puts them until a transfer moves them.
class BuffCreateObjectSystem final : public ComponentSystem<BuffCreateObjectComp> {
public:
    void update(float dt) override;

private:
    void onAdded(BuffCreateObjectComp& creation, const GameObjectPtr& carrier) override;
};

/// While anyone, of either side, carries the marker, every summon that can be doubled is created twice.
class BuffCreateDoubleObjectSystem final : public ComponentSystem<BuffCreateDoubleObjectComp> {
public:
    void onStart() override;

private:
    void onCreateDoubleObject(const CreateDoubleObjectEvent& event) const;
};

/// Keeps a creator's list of its living creations. Its animator's "skillEffect" is raised by a new area effect and
/// lowered when any of its creations goes.
class RefObjCreatedSystem final : public GameSystem {
public:
    void onStart() override;

private:
    void onCreatedObject(const CreatedObjectEvent& event) const;
    void onPreDestroyObject(const PreDestroyObjectEvent& event) const;
};

} // namespace ferrowick
