/*
 * Drives particle emitters and armatures through small files written for each test, and checks
 * them by counting particles or by the corner positions of the first quad drawn. Time passes only
 * through step(), which takes a number of frames and their length, so every expected count and
 * pose can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/effects/armature.h"
#include "engine/effects/particle_emitter.h"
#include "support/captured_log.h"
#include "support/stage_fixture.h"

namespace engine {
namespace {

class EngineEffects : public ferrowick::test::StageTest {
protected:
    // Writes the numbers as a property list, replacing the one from an earlier call, and adds an
    // emitter that reads it to the scene. The pointer is borrowed from the scene and goes stale
    // once the emitter is removed.
    ParticleEmitter* emitterWith(const std::map<std::string, float>& numbers) {
        std::string entries;
        for (const auto& [key, value] : numbers)
            entries += fmt::format("<key>{}</key><real>{}</real>", key, value);
        assets.write("fx.plist", "<plist><dict>" + entries + "</dict></plist>");
        return scene->add<ParticleEmitter>("fx.plist");
    }

    /// The first quad that the scene draws.
    Quad firstQuad() const {
        Renderer renderer(1);
        renderer.begin(visibleSize());
        scene->visit(renderer, {});
        // at() throws when nothing was drawn, so an empty scene fails the test instead of reading
        // past the end.
        return renderer.finish().quads.at(0);
    }

    ferrowick::test::TemporaryAssets assets;
};

TEST_F(EngineEffects, EmitterKeepsItsRateAndLimitAndLeavesWhenItsLastParticleDies) {
    // The emitter removes itself at the end, so a weak reference is needed to see it go.
    const WeakRef<ParticleEmitter> emitter =
        emitterWith({{"rate", 6}, {"burst", 2}, {"maxParticles", 7}, {"life", 2}, {"duration", 1}});
    emitter->setRemovesWhenDone(true);
    // After half a second there are 2 from the burst and 6 * 0.5 = 3 from the rate. After a full
    // second it would be 8, which the limit cuts to 7. The five paused seconds add nothing.
    step(2, 0.25f);
    EXPECT_EQ(emitter->particleCount(), 5);
    emitter->pause();
    step(20, 0.25f);
    emitter->resume();
    step(2, 0.25f);
    EXPECT_EQ(emitter->particleCount(), 7);
    EXPECT_FALSE(emitter->isEmitting());
    // This reaches 2.75 seconds of running time. The last particle was born late in the first
    // second and lives for 2, so it is gone at 3.
    step(7, 0.25f);
    EXPECT_TRUE(emitter);
    step(1, 0.25f);
    EXPECT_FALSE(emitter);
}

TEST_F(EngineEffects, FreeParticlesStayBehindAndGroupedOnesFollow) {
    auto* emitter = emitterWith({{"burst", 1}, {"rate", 0}, {"speed", 40}, {"startSize", 20}});
    emitter->setPosition(100, 100);
    emitter->setSourcePosition({0, 30});
    step(2, 0.5f);
    // The emitter moves 200 to the right. The free particle stays at 110 and the grouped one shows
    // at 310, so the placement also governs particles already born.
    emitter->setPosition(300, 100);
    EXPECT_EQ(firstQuad()[0].position, Vec2(110, 120));
    emitter->setPlacement(ParticleEmitter::Placement::Grouped);
    EXPECT_EQ(firstQuad()[0].position, Vec2(310, 120));
}

TEST_F(EngineEffects, ArmaturePosesItsBonesByKeyframesAndCountsItsPlays) {
    assets.writePicture("tex.png", {{kWhite}}, 10);
    assets.write("tex.json", R"({"texture": "tex.png", "frames": {"hand": [0, 0, 10, 10]}})");
    assets.write("ske.json", R"({"armatures": [{"name": "golem",
        "bones": [{"name": "body", "y": 50}, {"name": "arm", "parent": "body", "x": 20}],
        "parts": [{"bone": "arm", "frame": "hand"}],
        "animations": [{"name": "bow", "duration": 2, "tracks": {"body": [{}, {"time": 2, "rotation": 180}]}}]}]})");
    ASSERT_TRUE(loadArmatures("boss", "ske.json", "tex.json"));
    const auto golem = Armature::create("golem");
    scene->addChild(golem);
    golem->setPosition(100, 100);
    const auto hand = [this] { return glm::round(firstQuad()[0].position); };
    EXPECT_EQ(hand(), Vec2(120, 150));
    EXPECT_FALSE(golem->play("dance"));

    golem->play("bow", 1);
    golem->setTimeScale(0.5f);
    golem->setAnimationTimeScale(4);
    // The two scales multiply to 2, so half a second plays one second of the bow. Halfway to 180
    // degrees, the arm has swung clockwise from the right of the body to 20 below it.
    step(1, 0.5f);
    EXPECT_EQ(hand(), Vec2(100, 130));
    EXPECT_FALSE(golem->hasCompleted());
    step(2, 0.5f);
    EXPECT_EQ(hand(), Vec2(80, 150));
    EXPECT_TRUE(golem->hasCompleted());

    golem->play("bow");
    // Four seconds play 8, which is four whole rounds of 2, so the arm is back at x 120. Flipping
    // mirrors it about the golem's x of 100, to 80.
    step(1, 4);
    golem->setFlippedX(true);
    golem->setOpacity(51);
    EXPECT_EQ(hand(), Vec2(80, 150));
    EXPECT_EQ(firstQuad()[0].color[3], 51);
}

TEST_F(EngineEffects, UnreadableFilesAreNamedAndShowNothing) {
    const ferrowick::test::CapturedLog log;
    assets.write("ske.json", "{\"armatures\": [");
    EXPECT_FALSE(loadArmatures("boss", "ske.json", "tex.json"));
    // The name must not be found, even if the test above loaded a golem in the same process.
    EXPECT_FALSE(Armature::create("golem"));
    const auto* emitter = scene->add<ParticleEmitter>("absent.plist");
    step(5);
    EXPECT_EQ(emitter->particleCount(), 0);
    EXPECT_THAT(log.warnings(),
                testing::ElementsAre(testing::HasSubstr("ske.json"), testing::HasSubstr("absent.plist")));
}

} // namespace
} // namespace engine
