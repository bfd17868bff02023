#include "engine/scene/node.h"

#include <cstdint>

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

    void update(float) override {
        if (onUpdate)
            onUpdate();
        log_ += name();
    }

protected:
    void draw(Renderer&, const DrawState&) const override { log_ += name(); }

private:
    std::string& log_;
};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST_F(EngineNode, DrawsByLocalZThenArrivalWithNegativeZBehindTheParent) {
    std::string log;
    const auto drawn = [&] {
        log.clear();
        stage.render();
        return log;
    };
    auto* parent = scene->add<Witness>(log, "P");
    auto* a = parent->add<Witness>(log, "a", 1);
    auto* b = parent->add<Witness>(log, "b", 1);
    parent->add<Witness>(log, "c", -1);
    parent->add<Witness>(log, "d");
    EXPECT_EQ(drawn(), "cPdab");

    a->setLocalZ(1);
    EXPECT_EQ(drawn(), "cPdab");
    a->setLocalZ(2);
    a->setLocalZ(1);
    EXPECT_EQ(drawn(), "cPdba");
    b->setVisible(false);
    EXPECT_EQ(drawn(), "cPda");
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
    expectNear(node->toWorld({40, 10}), {100, 60});
    expectNear(node->toLocal({100, 60}), {40, 10});
    expectNear(node->worldBoundingBox().size.toVec2(), {20, 80});

    node->setScale(0);
    EXPECT_FALSE(node->contentRect().contains(node->toLocal({100, 100})));
}

TEST_F(EngineNode, LayerIsPlacedByItsCornerAndScalesAboutItsMiddle) {
    auto* layer = scene->add<Layer>();
    layer->setPosition(10, 0);
    layer->setScale(0.5f);
    EXPECT_EQ(layer->boundingBox(), Rect(343.5f, 187.5f, 667, 375));
}

TEST_F(EngineNode, RemovedNodeLivesToTheEndOfTheFrameAndThenItsWeakHandlesGoNull) {
    std::string log;
    const WeakRef<Witness> first = scene->add<Witness>(log, "1");
    const WeakRef<Witness> second = scene->add<Witness>(log, "2");
    const Ref<Node> kept = first->add<Node>();
    first->setUpdateEnabled(true);
    second->setUpdateEnabled(true);
    first->onUpdate = [&] { scene->removeAllChildren(); };

    step();
    EXPECT_EQ(log, "1");
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_FALSE(kept->isRunning());
}

TEST(EngineRef, ObjectsOfEveryAlignmentAreMadeAlignedAndLetGo) {
    struct Narrow : RefCounted {
        char letter = 'n';
    };
    struct alignas(64) Wide : RefCounted {
        char letter = 'w';
    };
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
    expectNear(far->toWorld({0, 0}), {-90, 28});
}

} // namespace
} // namespace engine
