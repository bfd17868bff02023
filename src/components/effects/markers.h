#pragma once

#include "core/ecs/component.h"
#include "core/geometry.h"

#include <memory>
#include <string>

namespace ferrowick {

class ResistanceCrowdControlComp;

/// The rectangle in which its object can be touched.
class SelfTouchComp final : public Component<SelfTouchComp, ComponentType::SelfTouch> {
public:
    /// The lower left corner, from where the object is drawn.
    PROPERTY(Vec2, Offset);
    PROPERTY(Vec2, Size);
    DATA_FIELDS(Offset, Size);

    /// A touch that began inside has not ended yet.
    PROPERTY(bool, IsTouched);

    Rect getRect() const;
};

/// The deck slot that a hero or gadget stands in.
class IndexComp final : public Component<IndexComp, ComponentType::Index> {
public:
    PROPERTY(int, Index);
    DATA_FIELDS(Index);
};

/// A family name for the data files; no rule reads it.
class InfoComp final : public Component<InfoComp, ComponentType::Info> {
public:
    PROPERTY(std::string, FamilyName);
    DATA_FIELDS(FamilyName);
};

/// Marks an object as part of a quest for the data files; no rule asks for it.
class QuestComp final : public Component<QuestComp, ComponentType::Quest> {};

/// Makes a thrown object fly back to its thrower after its first hit.
class RetrieveComp final : public Component<RetrieveComp, ComponentType::Retrieve> {};

/// Links a gadget or a bonus holder to the robot, which then shares in what it steals.
class RobotComp final : public Component<RobotComp, ComponentType::Robot> {
public:
    PROPERTY(GameObjectPtr, Robot);
};

/// A marker for the data files; touches reach objects through their `SelfTouchComp`.
class TouchManagerComp final : public Component<TouchManagerComp, ComponentType::TouchManager> {};

/// Keeps its unit half transparent until it is hit, which also makes it targetable.
class InvisibleComp final : public Component<InvisibleComp, ComponentType::Invisible> {};

/// Keeps its unit underground, where nothing harms or hinders it.
class BurrowComp final : public Component<BurrowComp, ComponentType::Burrow> {
public:
    PROPERTY(ComponentRef<ResistanceCrowdControlComp>, Resistance);
};

} // namespace ferrowick
