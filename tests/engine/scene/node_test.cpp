/*
 * Checks the order in which nodes are drawn and updated, how their coordinates map to the world,
 * and how long they live. Witness nodes append their names to one shared string, so a whole frame
 * can be compared as a short word. Drawing follows local z and arrival, while updating follows the
 * order in which nodes asked for it, and the tests change either one between frames or in the
 * middle of one. The raw pointers that add returns stay valid while the node is in the tree, so
 * tests that remove nodes do not touch those pointers again.
 */
#include "engine/scene/node.h"

#include <cstdint>

#include "engine/actions/actions.h"
#include "engine/scene/parallax_node.h"
#include "support/stage_fixture.h"

namespace engine {
namespace {

using EngineNode = ferrowick::test::StageTest;

/// Writes its name whenever it is drawn or updated.
class Witness : public Node {
public:
    Witness(std::string& log, std::string label, int z = 0) : log_(log) {
        setName(std::move(label));
        setLocalZ(z);
    }

    std::function<void()> onUpdate;

    // The callback runs before the name is written, so it sees the log as the nodes ahead of this
    // one left it.
    void update(float) override {
        if (onUpdate)
            onUpdate();
        log_ += name();
    }

protected:
    void draw(Renderer&, const DrawState&) const override { log_ += name(); }

private:
    // Held by reference, so the string must be alive whenever the node is drawn or updated.
    std::string& log_;
};

/// Eight witnesses, "a" to "h", that want updates.
std::vector<Witness*> updatingWitnesses(Node& parent, std::string& log) {
    std::vector<Witness*> nodes;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
        nodes.push_back(parent.add<Witness>(log, name));
        nodes.back()->setUpdateEnabled(true);
    }
    return nodes;
}

/// What the witnesses log as the stage draws one frame.
std::string drawnInto(Stage& stage, std::string& log) {
    // Emptied first, so that the result holds this one frame and nothing from earlier draws or
    // updates.
    log.clear();
    stage.render();
    return log;
}

void expectNear(Vec2 actual, Vec2 expected) {
    // Rotation leaves small rounding errors in floats, so an exact comparison would be too strict.
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST_F(EngineNode, DrawsByLocalZThenArrivalWithNegativeZBehindTheParent) {
    std::string log;
    const auto drawn = [&] { return drawnInto(stage, log); };
    auto* parent = scene->add<Witness>(log, "P");
    auto* a = parent->add<Witness>(log, "a", 1);
    auto* b = parent->add<Witness>(log, "b", 1);
    parent->add<Witness>(log, "c", -1);
    parent->add<Witness>(log, "d");
    EXPECT_EQ(drawn(), "cPdab");

    // Setting the z a node already has keeps its place. Going to 2 and back to 1 counts as a new
    // arrival, so "a" then falls behind "b".
    a->setLocalZ(1);
    EXPECT_EQ(drawn(), "cPdab");
    a->setLocalZ(2);
    a->setLocalZ(1);
    EXPECT_EQ(drawn(), "cPdba");
    b->setVisible(false);
    EXPECT_EQ(drawn(), "cPda");
}

TEST_F(EngineNode, ChildrenKeepTheirDrawOrderAsOthersLeave) {
    std::string log;
    const auto drawn = [&] { return drawnInto(stage, log); };
    auto* parent = scene->add<Witness>(log, "P");
    std::vector<Witness*> children;
    for (const char* name : {"a", "b", "c", "d", "e"})
        children.push_back(parent->add<Witness>(log, name));
    children[1]->removeFromParent();
    EXPECT_EQ(drawn(), "Pacde");
    // Leaves from the end and from the front, then adds at both ends of the order: c and d must
    // keep their places between the newcomers g and f.
    children[4]->removeFromParent();
    children[0]->removeFromParent();
    parent->add<Witness>(log, "f");
    parent->add<Witness>(log, "g", -1);
    EXPECT_EQ(drawn(), "gPcdf");
    EXPECT_EQ(parent->childByName("d"), children[3]);
}

TEST_F(EngineNode, ChildSpaceStartsAtTheCornerAndTurnsClockwiseAboutTheAnchor) {
    auto* node = scene->add<Node>();
    node->setContentSize({40, 20});
    node->setAnchor(kAnchorMiddle);
    node->setPosition(100, 100);
    node->setVisible(false);
    EXPECT_EQ(node->boundingBox(), Rect(80, 90, 40, 20));

    node->setRotation(90);
    node->setScale({2, 1});
    // From the anchor at (20, 10) the point is 20 to the right, 40 once scaled. A clockwise
    // quarter turn points that down, giving (100, 100 - 40).
    expectNear(node->toWorld({40, 10}), {100, 60});
    expectNear(node->toLocal({100, 60}), {40, 10});
    expectNear(node->worldBoundingBox().size.toVec2(), {20, 80});

    // A scale of 0 cannot be undone, so toLocal has to answer with a point outside the content, or
    // a node of no size could be hit.
    node->setScale(0);
    EXPECT_FALSE(node->contentRect().contains(node->toLocal({100, 100})));
}

TEST_F(EngineNode, LayerIsPlacedByItsCornerAndScalesAboutItsMiddle) {
    auto* layer = scene->add<Layer>();
    layer->setPosition(10, 0);
    layer->setScale(0.5f);
    // The middle of the 1334 by 750 layer lies at (10 + 667, 375) and stays there; half of the
    // scaled size is then taken off: 677 - 333.5 = 343.5 and 375 - 187.5 = 187.5.
    EXPECT_EQ(layer->boundingBox(), Rect(343.5f, 187.5f, 667, 375));
}

TEST_F(EngineNode, RemovedNodeLivesToTheEndOfTheFrameAndThenItsWeakHandlesGoNull) {
    std::string log;
    const WeakRef<Witness> first = scene->add<Witness>(log, "1");
    const WeakRef<Witness> second = scene->add<Witness>(log, "2");
    // A strong reference to a grandchild: it outlives its parent and must then have neither a
    // parent nor a running state.
    const Ref<Node> kept = first->add<Node>();
    first->setUpdateEnabled(true);
    second->setUpdateEnabled(true);
    // The node removes itself from inside its own update and still appends its name afterwards,
    // which works because it lives to the end of the frame. The second node is removed before its
    // turn and logs nothing.
    first->onUpdate = [&] { scene->removeAllChildren(); };

    step();
    EXPECT_EQ(log, "1");
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_FALSE(kept->isRunning());
}

TEST_F(EngineNode, ANodeLeftWithNothingToDoIsServedAgainBehindTheOthers) {
    constexpr int kTag = 7;
    // Calls update through an endless action instead of the update switch, so a node can be busy
    // through its actions alone.
    const auto runUpdates = [](Witness& node) { node.run(act::forever(act::call([&node] { node.update(0); })), kTag); };
    const struct {
        const char* name;
        std::function<void(Witness&)> busy;
        std::function<void(Witness&)> idle;
    } cases[] = {
        {"actions stopped by tag", runUpdates, [](Witness& node) { node.stopActions(kTag); }},
        {"all actions stopped", runUpdates, [](Witness& node) { node.stopAllActions(); }},
        {"updates turned off", [](Witness& node) { node.setUpdateEnabled(true); },
         [](Witness& node) { node.setUpdateEnabled(false); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::string log;
        auto* first = scene->add<Witness>(log, "a");
        auto* second = scene->add<Witness>(log, "b");
        test.busy(*first);
        test.busy(*second);
        // The first node is left idle after its turn in the frame, and busy again before the next.
        second->onUpdate = [&] {
            // True in the first frame alone: "a" has had its turn and "b" has not logged yet. In
            // the second frame the log already reads "ab".
            if (log == "a")
                test.idle(*first);
        };
        step();
        test.busy(*first);
        step();
        // The first frame gives "ab". Having been idle, "a" then joins behind "b", so the second
        // gives "ba".
        EXPECT_EQ(log, "abba");
        // The nodes refer to this round's log and test case, so they have to leave before the next
        // round.
        scene->removeAllChildren();
    }
}

TEST_F(EngineNode, NodesKeepTheirOrderAndCanStillLeaveWhenManyOthersHaveLeft) {
    std::string log;
    const std::vector<Witness*> nodes = updatingWitnesses(*scene, log);
    for (const int gone : {0, 2, 3, 5})
        nodes[gone]->setUpdateEnabled(false);
    step();
    nodes[6]->removeFromParent();
    // Turned on again, "a" goes to the back: "begh" in the first frame, then "beha" without the
    // removed "g".
    nodes[0]->setUpdateEnabled(true);
    step();
    EXPECT_EQ(log, "beghbeha");
}

TEST_F(EngineNode, UpdatesKeepTheirOrderOnceGapsAreClosedAndReachNodesTurnedOnBehindTheOneUpdated) {
    std::string log;
    const std::vector<Witness*> nodes = updatingWitnesses(*scene, log);
    // Enough leave for their gaps to be closed at the end of the frame.
    for (const int gone : {1, 2, 4})
        nodes[gone]->removeFromParent();
    nodes[7]->setUpdateEnabled(false);
    // Both changes hit nodes that are still to come in the same frame: "h" is served at once and
    // "f" is passed over. In the second frame the calls change nothing, so "adgh" repeats.
    nodes[0]->onUpdate = [&] {
        nodes[7]->setUpdateEnabled(true);
        nodes[5]->setUpdateEnabled(false);
    };
    step(2);
    EXPECT_EQ(log, "adghadgh");
}

TEST_F(EngineNode, APausedNodeIsNotUpdatedTillItResumes) {
    std::string log;
    auto* first = scene->add<Witness>(log, "a");
    // Turned on before "a", so "b" is ahead in the order; the final "ba" does not come from the
    // pause.
    scene->add<Witness>(log, "b")->setUpdateEnabled(true);
    first->setUpdateEnabled(true);
    first->pause();
    step();
    first->resume();
    step();
    EXPECT_EQ(log, "bba");
}

TEST_F(EngineNode, APausedNodeWhoseGapsAreClosedStaysUnupdatedAndResumesInItsPlace) {
    std::string log;
    const std::vector<Witness*> nodes = updatingWitnesses(*scene, log);
    nodes[5]->pause();
    for (const int gone : {1, 2, 4})
        nodes[gone]->removeFromParent();
    step(2);
    // Unlike a node whose updates were turned off and on, a resumed one keeps its place: "f" comes
    // back between "d" and "g".
    nodes[5]->resume();
    step();
    EXPECT_EQ(log, "adghadghadfgh");
}

TEST(EngineRef, ObjectsOfEveryAlignmentAreMadeAlignedAndLetGo) {
    struct Narrow : RefCounted {
        char letter = 'n';
    };
    // 64 is more than plain new commonly guarantees, so this type needs an allocation that
    // respects its alignment.
    struct alignas(64) Wide : RefCounted {
        char letter = 'w';
    };
    // Repeated so that memory let go in one round can be handed out again in the next.
    for (int round = 0; round < 3; ++round) {
        const auto narrow = makeRef<Narrow>();
        const auto wide = makeRef<Wide>();
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(narrow.get()) % alignof(Narrow), 0U);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide.get()) % alignof(Wide), 0U);
        EXPECT_EQ(narrow->letter, 'n');
        EXPECT_EQ(wide->letter, 'w');
    }
}

TEST_F(EngineNode, AddingAChildTakesItFromItsParent) {
    auto* child = scene->add<Node>();
    const auto other = makeRef<Node>();
    // The scene held the child, so the move must not let it die between the two parents. The new
    // parent is not in a running scene, so the child stops running too.
    other->addChild(child);
    EXPECT_TRUE(scene->children().empty());
    EXPECT_EQ(child->parent(), other);
    EXPECT_FALSE(child->isRunning());
}

TEST_F(EngineNode, ParallaxLayersFollowTheirShareOfTheMovement) {
    auto* parallax = scene->add<ParallaxNode>();
    const auto far = makeRef<Node>();
    parallax->addLayer(far, 0, {0.25f, 1}, {10, 20});
    parallax->setPosition(-400, 8);
    // The share applies to the movement and the offset is added: -400 * 0.25 + 10 = -90 and 8 * 1
    // + 20 = 28. No step is needed in between.
    expectNear(far->toWorld({0, 0}), {-90, 28});
}

} // namespace
} // namespace engine
