#pragma once

#include "core/ecs/game_system.h"
#include "core/physics/collision_box_comp.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ferrowick {

/// Finds the boxes that touch and publishes a `CollideEvent` for each pair, in every frame of the contact.
///
/// Boxes touch when their drawn rectangles do and their objects stand close enough in depth; disabled boxes count.
/// Each pair of groups is tested completely before any of its events is published. The events come in the order in
/// which the first boxes were attached, and for one first box in the order of the second ones. The contacts that the
/// game says matter to no one are left out.
class CollisionSystem final : public GameSystem {
public:
    using Boxes = std::vector<std::shared_ptr<CollisionBoxComp>>;
    /// Whether a contact can matter to anyone. It is asked just before the contact would be published, since the
    /// listeners of earlier contacts may have changed the answer.
    using PairTest = bool (*)(const CollisionBoxComp& first, const CollisionBoxComp& second);

    CollisionSystem();

    /// Multiplies every box's `NumFixCheck`: 2 at double speed.
    PROPERTY(int, MultiFixCheck, 1);
    /// Unset, every contact is published.
    PROPERTY(PairTest, IsHeard, nullptr);

    void attach(const ComponentPtr& component, const GameObjectPtr& object) override;
    void detach(const ComponentPtr& component, const GameObjectPtr& object) override;
    void update(float dt) override;

    /// The boxes that a box would touch right now as a member of the group.
    Boxes getCollisions(const CollisionBoxComp& box, CollisionGroup group) const;

    /// The boxes that the group is tested against whose objects stand within the radius, height included.
    Boxes getCollisions(Vec3 centre, float radius, CollisionGroup group) const;

private:
    static constexpr std::size_t kGroupCount = 6;

    /// What the tests read of a box, taken once per group pair so that the second boxes are tested from one array.
    struct Footprint {
        explicit Footprint(const CollisionBoxComp& box);

        /// Whether the boxes belong to different objects that stand close enough in depth.
        bool canMeet(const Footprint& other) const;
        /// Whether the rectangles overlap and the boxes can meet. In a crowd about half of the boxes that the sweep
        /// passes touch, which no branch predicts, so every condition is evaluated.
        bool touches(const Footprint& other) const;

        Rect rect;
        float groundY;
        float depth;
        const TransformComp* transform;
        bool ignoresDepth;
    };

    /// A second box's footprint and its position in its group.
    struct Extent {
        Footprint footprint;
        std::size_t position;
    };

    const Boxes& boxesOf(CollisionGroup group) const { return groups_[static_cast<std::size_t>(group)]; }

    template <class Predicate>
    Boxes partnersWhere(CollisionGroup group, Predicate isWanted) const;

    void checkCollision(CollisionGroup firstGroup, CollisionGroup secondGroup);
    void takeFootprints(CollisionGroup group);
    void sortByLeftEdge(CollisionGroup group, std::size_t withEdges);
    void findContacts(CollisionBoxComp& first, const Boxes& seconds);
    void markContacts(const Footprint& first, std::size_t after);

    std::array<Boxes, kGroupCount> groups_;
    /// For each group, the positions of its boxes by left edge at its last sort, or nothing since a box joined or left.
    std::array<std::vector<std::size_t>, kGroupCount> orderByLeftEdge_;
    /// The group whose boxes the footprints show, as long as nothing can have moved them since they were taken.
    std::optional<CollisionGroup> footprintsOf_;

    // Working lists, kept so that a frame allocates nothing.
    std::vector<Footprint> seconds_;
    std::vector<Extent> extentsByLeftEdge_;
    /// The rightmost edge of each extent and of all those before it.
    std::vector<float> reachByLeftEdge_;
    /// One bit for each second box, set while it is a contact.
    std::vector<std::uint64_t> marks_;
    std::vector<std::pair<CollisionBoxComp*, CollisionBoxComp*>> contacts_;
};

} // namespace ferrowick
