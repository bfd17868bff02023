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
/// A box whose sweep count comes to 2 or more is tested against each other box along the way from where it stood at its
/// last test, so that a fast one touches whatever it passed on its way, at double speed too.
/// Each pair of groups is tested completely before any of its events is published. The events come in the order in
/// which the first boxes were attached, and for one first box in the order of the second ones. The contacts that the
/// game says matter to no one are left out.
class CollisionSystem final : public GameSystem {
public:
    using Boxes = std::vector<std::shared_ptr<CollisionBoxComp>>;
    /// Whether a contact between boxes of the two groups can matter to anyone. It is asked just before the contact
    /// would be published, since the listeners of earlier contacts may have changed the answer.
    using PairTest = bool (*)(const CollisionBoxComp& first, const CollisionBoxComp& second, CollisionGroup firstGroup,
                              CollisionGroup secondGroup);

    CollisionSystem();

    /// Multiplies every box's `NumFixCheck`: 2 at double speed.
    PROPERTY(int, MultiFixCheck, 1);
    /// Unset, every contact is published.
    PROPERTY(PairTest, IsHeard, nullptr);

    /// The side of a box's object, if it has one.
    static constexpr int kNoSide = -1;
    /// How the game divides the boxes into sides. The pair test must turn away every contact of two boxes of one
    /// side, so that the search can pass them by.
    struct SideRule {
        int (*of)(const CollisionBoxComp& box) = nullptr;
        /// Whether the pair test also turns away every contact of the box, as a member of the first group, with one of
        /// no side, and so every contact of it while it is of no side itself. Unset, no box is heard with enemies
        /// alone.
        bool (*hearsEnemiesOnly)(const CollisionBoxComp& box, CollisionGroup group) = nullptr;
        /// A count that grows whenever a box may have changed its side or whether it hears enemies alone, so that the
        /// search sees what the listeners of its contacts change. Set, each box keeps the side that it was found of,
        /// and whether it hears enemies alone, until it is told to forget them, which whatever changes either must do
        /// (see `forgetSidesOf`); unset, both are taken afresh in every frame.
        std::uint64_t (*changes)() = nullptr;
    };
    /// Unset, every box is of no side.
    const SideRule& getSides() const { return Sides_; }
    void setSides(SideRule rule);
    /// Tells every box of the object that its side, or whether it hears enemies alone, may have changed, so that the
    /// search takes them afresh.
    static void forgetSidesOf(GameObject& object);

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
        Footprint() = default;
        explicit Footprint(const CollisionBoxComp& box, int sideOfBox = kNoSide);

        /// Whether the boxes belong to different objects that stand close enough in depth.
        bool canMeet(const Footprint& other) const;
        bool isOfSide(int other) const { return side != kNoSide && side == other; }
        bool operator==(const Footprint&) const = default;

        Rect rect;
        float groundY = 0;
        float depth = 0;
        const TransformComp* transform = nullptr;
        bool ignoresDepth = false;
        int side = kNoSide;
    };

    /// How a box sees the others: when it checks rotation, their corners turn about its drawn position by its
    /// rotation. Only the corner turns; the sides stay upright.
    class View {
    public:
        explicit View(const CollisionBoxComp& box);
        bool isTurned() const { return isTurned_; }
        Rect operator()(Rect rect) const;

    private:
        bool isTurned_;
        Vec2 centre_{0};
        float cosine_ = 1;
        float sine_ = 0;
    };

    /// Where a first box is tested in a frame: where it stands and, when it sweeps, at even steps back towards, but not
    /// at, where it stood at its last test.
    struct Way {
        /// The way of the box as it stands now, which its sweep count and the system's multiplier make `tests` long.
        static Way of(const CollisionBoxComp& box, int tests);

        bool isSwept() const { return tests > 1; }
        /// Whether the rectangle touches the other anywhere along the way.
        bool touches(Rect rect, const Rect& other) const;
        /// A rectangle that holds the rectangle at every place along the way.
        Rect hull(Rect rect) const;

        Vec2 step{0};
        int tests = 1;
    };

    /// What the search took of a first box that can meet any second one, kept until the contacts of the group pair
    /// are published.
    struct Seeker {
        CollisionBoxComp* box;
        Footprint footprint;
        View view;
        /// Taken before the box's last position is moved on, so that every second box is tested along the same way.
        Way way;
        /// As the side rule answered when it was found.
        bool hearsEnemiesOnly;

        /// Whether the sides let it be heard with a box of the side.
        bool mayBeHeardWith(int side) const {
            return !footprint.isOfSide(side) && (!hearsEnemiesOnly || (side != kNoSide && footprint.side != kNoSide));
        }
        bool mayBeHeard() const { return !hearsEnemiesOnly || footprint.side != kNoSide; }
    };

    /// What the sort by side and left edge compares, and the position of the box in its group: small, so that the
    /// sort moves little memory.
    struct SortKey {
        /// Side and left edge in one number that orders them as the pair does.
        std::uint64_t rank;
        std::size_t position;
    };

    /// A group's boxes by side and left edge at its last sort, less those that have left since. The boxes that have
    /// joined since follow the sorted ones in the group, and the next sort slots them in.
    struct LeftEdgeOrder {
        /// Takes out the box at the position in the group, which has left it.
        void forget(std::size_t position);

        std::vector<SortKey> keys;
        /// How many of the group's boxes the last sort saw, those without a left edge included.
        std::size_t seen = 0;
    };

    /// A footprint as the sweep tests it, with its edges worked out: a first box's once rather than for every box that
    /// it meets.
    struct Bounds {
        explicit Bounds(const Footprint& footprint);

        /// Whether the rectangles overlap and the boxes can meet. In a crowd about half of the boxes that the sweep
        /// passes touch, which no branch predicts, so every condition is evaluated.
        bool touches(const Bounds& other) const;

        float left;
        float right;
        float bottom;
        float top;
        float groundY;
        float depth;
        const TransformComp* transform;
        bool ignoresDepth;
    };

    /// The second boxes of one side, a stretch of those sorted by side and left edge.
    struct Lane {
        int side;
        std::size_t begin;
        std::size_t end;
    };

    /// A seeker and the position of the second box that it touches.
    struct Contact {
        std::size_t seeker;
        std::size_t second;
    };

    /// Whether the boxes with which the sides say that a seeker is not heard are passed by or found as well.
    enum class Unheard { Passed, Found };

    const Boxes& boxesOf(CollisionGroup group) const { return groups_[static_cast<std::size_t>(group)]; }

    template <class Predicate>
    Boxes partnersWhere(CollisionGroup group, Predicate isWanted) const;

    int sideOf(const CollisionBoxComp& box) const { return Sides_.of ? Sides_.of(box) : kNoSide; }
    std::uint64_t sideChanges() const { return Sides_.changes ? Sides_.changes() : 0; }
    /// The box's side, which it keeps or, if it has forgotten it, takes afresh and keeps.
    int keptSideOf(CollisionBoxComp& box) const;
    /// Whether the box hears enemies alone as a member of the group, kept in the box in the same way as its side.
    bool keptHearsEnemiesOnly(CollisionBoxComp& box, CollisionGroup group) const;

    void checkCollision(CollisionGroup firstGroup, CollisionGroup secondGroup);
    void takeFootprints(CollisionGroup group);
    /// Whether the footprints of the group's boxes, taken afresh, would be the same. The sides are taken to hold
    /// until the side rule reports a change.
    bool doFootprintsHold(CollisionGroup group) const;
    const std::vector<SortKey>& sortBySideAndLeftEdge(CollisionGroup group, std::size_t withEdges);
    /// Lays out the second boxes, their lanes and their reach in the order of the sort.
    void takeLanes(const std::vector<SortKey>& keys);
    void seek(CollisionBoxComp& first, int side, CollisionGroup group);
    void findContacts(std::size_t seeker, Unheard unheard, std::size_t from);
    /// Sets the marks of the contacts, and tells whether there are any.
    bool markContacts(const Seeker& first, std::size_t from, Unheard unheard);
    /// A box that sweeps is sought with bounds that hold its whole way, and each box found is tested along the way.
    template <bool kIsSwept>
    bool markContactsIn(const Lane& lane, const Bounds& first, std::size_t from, const Seeker& seeker);
    void publishContacts(CollisionGroup firstGroup, CollisionGroup secondGroup);
    /// Replaces the contacts after the published one with all those that the sides passed by as well.
    void findUnheardContactsAfter(std::size_t published);

    SideRule Sides_;
    std::array<Boxes, kGroupCount> groups_;
    /// For each group, the order from which its next sort starts, taking the ranks afresh.
    std::array<LeftEdgeOrder, kGroupCount> byLeftEdge_;
    /// The group whose boxes the footprints show, as long as nothing can have moved them since they were taken.
    std::optional<CollisionGroup> footprintsOf_;
    /// The group whose boxes the footprints were taken of in this frame, as long as no box has joined or left it.
    std::optional<CollisionGroup> footprintsTakenOf_;
    /// The count of the side rule's changes when they were taken.
    std::uint64_t sidesOfFootprints_ = 0;

    // Working lists, kept so that a frame allocates nothing.
    std::vector<Footprint> seconds_;
    /// The second boxes as they were when their footprints were taken: listeners may change the group.
    std::vector<CollisionBoxComp*> secondBoxes_;
    /// The positions of the second boxes with a left edge, by side and left edge. The sweep reads the footprints of a
    /// few of them for each first box, whereas the whole order is laid out afresh in every frame, so it holds no more.
    std::vector<std::size_t> secondsByLeftEdge_;
    /// The rightmost edge of each of them and of all those before it in its lane.
    std::vector<float> reachByLeftEdge_;
    std::vector<Lane> lanes_;
    std::vector<Seeker> seekers_;
    /// Each first box that could meet any other, and where it stood then, which becomes its last position once every
    /// group pair of the frame has been tested. A box removed meanwhile lives until the frame's update ends.
    std::vector<std::pair<CollisionBoxComp*, Vec2>> testedAt_;
    /// One bit for each second box, set while it is a contact of the seeker at hand, and clear between seekers.
    std::vector<std::uint64_t> marks_;
    std::vector<Contact> contacts_;
};

} // namespace ferrowick
