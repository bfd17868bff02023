/*
 * Checks how drawables, particle emitters, the camera and sounds react when the game object or
 * settings behind them change. Many tests build an object in the DrawnWorld fixture, change its
 * TransformComp or a component setting, and read the result from the engine node. A node's height
 * is y plus z, so the position {100, 50, 30} shows at (100, 80). Settings made in the callback
 * given to add act as initial data, while setters called afterwards test live changes. Time passes
 * only through play or an explicit update, so the timed checks depend on exact step counts.
 */
#include <gmock/gmock.h>

#include "engine/effects/armature_data.h"
#include "render/battle_camera.h"
#include "render/drawn_world.h"
#include "render/sound/sound_comp.h"
#include "render/sound/sound_manager.h"
#include "support/captured_log.h"

namespace ferrowick {
namespace {

using RenderDrawables = test::DrawnWorld;

TEST_F(RenderDrawables, TheFirstDrawableTakesTheTransformAndAloneFollowsIt) {
    const GameObjectPtr object = world.makeObject({100, 50, 30});
    auto* transform = object->get<TransformComp>();
    transform->setScale({2, 1});
    transform->setIsFliped(true);
    object->addToLayer(world.layer(), 1);

    // Scale, flip and layer were set before any drawable existed, so the sprite has to take over
    // the transform's present state when it is added, not just later changes.
    auto* first = object->add<SpriteComp>();
    const auto* second = object->add<NodeComp>();
    EXPECT_EQ(nodeOf(*object), first->getNode());
    EXPECT_EQ(first->getNode()->position(), Vec2(100, 80));
    EXPECT_EQ(first->getNode()->scale(), Vec2(2, 1));
    EXPECT_TRUE(first->getSprite()->isFlippedX());

    // A Vec2 position leaves z at 30, so the node moves to 4 + 30 = 34. The second drawable got
    // its place when it was added and stays there.
    transform->setPosition(Vec2(3, 4));
    EXPECT_EQ(first->getNode()->position(), Vec2(3, 34));
    EXPECT_EQ(second->getNode()->position(), Vec2(100, 80));

    // Removing the leading drawable does not promote the second one: the RenderComp is left
    // without a sprite, while the second node remains a child of the layer.
    first->removeFromObject();
    EXPECT_EQ(object->get<RenderComp>()->getSprite(), nullptr);
    EXPECT_EQ(nodeOf(*object), nullptr);
    EXPECT_THAT(world.layer().children(), testing::ElementsAre(second->getNode()));
}

TEST_F(RenderDrawables, AProxyGivesItselfATransformAndKeepsItsSettingsForTheFirstDrawable) {
    const GameObjectPtr object = GameManager::instance().createGameObject();
    // Adding a RenderComp to an object without a transform creates one with neutral values.
    // Opacity and z order are set while there is no node yet, so they must be held until the first
    // drawable arrives.
    auto* render = object->add<RenderComp>([](RenderComp& added) {
        added.setOpacity(100);
        added.setZOder(7);
    });
    auto* transform = object->get<TransformComp>();
    ASSERT_NE(transform, nullptr);
    EXPECT_EQ(transform->getPosition(), Vec3(0));
    EXPECT_EQ(transform->getScale(), Vec2(1));
    EXPECT_FALSE(transform->getIsFliped());
    // Removal has no effect here: the object keeps the same transform instance, and the sprite
    // added below depends on it.
    transform->removeFromObject();
    EXPECT_EQ(object->get<TransformComp>(), transform);

    const auto* sprite = object->add<SpriteComp>();
    EXPECT_EQ(sprite->getNode()->opacity(), 100);
    EXPECT_EQ(sprite->getNode()->localZ(), 7);

    // A RenderComp that is not linked to this transform must not break the existing link. If it
    // did, the move below would no longer reach the sprite.
    const RenderComp stranger;
    transform->removeRender(&stranger);
    transform->setPosition(Vec3(10, 20, 5));
    EXPECT_EQ(sprite->getNode()->position(), Vec2(10, 25));
    EXPECT_EQ(transform->get2dPosition(), Vec2(10, 20));
    EXPECT_EQ(render->getIRender(), sprite);
}

TEST_F(RenderDrawables, ANineSliceTurnsALaterScaleIntoItsSize) {
    const GameObjectPtr object = world.makeObject();
    const auto* bar = object->add<SpriteNineScaleComp>([](auto& added) { added.setSizeSprite({200, 40}); });
    // The factor goes into the size, 200 x 0.5 by 40 x 0.5, and the node's own scale stays 1.
    // Scaling the node too would apply the factor twice.
    object->get<TransformComp>()->setScale(0.5f);
    EXPECT_EQ(bar->getNode()->contentSize(), (Size{100, 20}));
    EXPECT_EQ(bar->getNode()->scale(), Vec2(1));
}

TEST_F(RenderDrawables, MissingArtIsLoggedOnceAndNodesOutliveTheirLayer) {
    const test::CapturedLog log;
    const GameObjectPtr object = makeSprite("absent.png");
    makeSprite("absent.png");
    auto* mark = object->add<SubSpriteComp>([](SubSpriteComp& added) { added.setAnimName("absent"); });
    object->add<ArmatureComp>([](ArmatureComp& added) { added.setArmatureName("absent"); })->play("run", 1);
    // Four requests for absent art give three warnings, because the two sprites ask for the same
    // picture name.
    EXPECT_EQ(log.warnings().size(), 3u);

    // The layer drops its children, yet a frame still runs and the mark is still moved. That
    // requires the components to keep their nodes alive without help from the layer.
    world.layer().removeAllChildren();
    play(1);
    mark->setPosition({0, 40});
    EXPECT_EQ(mark->getSprite()->parent(), &spriteOf(object));
    EXPECT_EQ(mark->getSprite()->position(), Vec2(0, 40));
}

TEST_F(RenderDrawables, APictureComesFromTheSheetsOrFromItsOwnFileAsItsFlagSays) {
    test::TemporaryAssets assets;
    assets.write("art/sheet.plist", R"(<plist><dict><key>texture</key><string>sheet.png</string><key>frames</key>
        <dict><key>a</key><string>0 0 1 1</string><key>b</key><string>1 0 1 1</string></dict></dict></plist>)");
    assets.writePicture("art/sheet.png", {{engine::kWhite, engine::kBlack}}, 1);
    ASSERT_TRUE(engine::loadSpriteSheet("art/sheet.plist"));
    const test::CapturedLog log;
    const auto add = [&](bool isFrameCached, const std::string& name) {
        return world.makeObject()->add<SpriteComp>([&](SpriteComp& added) {
            // The flag comes before the name because it decides where the name is looked up.
            added.setIsFrameCached(isFrameCached);
            added.setTextureName(name);
        });
    };
    // With the flag on, the name must be a frame of a loaded sheet, and a file path is not one.
    // With it off, the name must be a file, so "a" finds nothing. Two of these three lookups fail,
    // but one warning is logged.
    EXPECT_EQ(add(true, "art/sheet.png")->getSprite()->frame(), nullptr);
    EXPECT_NE(add(false, "art/sheet.png")->getSprite()->frame(), nullptr);
    EXPECT_EQ(add(false, "a")->getSprite()->frame(), nullptr);
    EXPECT_EQ(log.warnings().size(), 1u);

    auto* sheetPicture = add(true, "a");
    EXPECT_EQ(sheetPicture->getSprite()->frame(), engine::findSpriteFrame("a"));
    sheetPicture->setTextureName("b");
    // A name that cannot be found leaves the last good frame, "b", in place.
    sheetPicture->setTextureName("absent");
    EXPECT_EQ(sheetPicture->getSprite()->frame(), engine::findSpriteFrame("b"));
}

TEST_F(RenderDrawables, ANewArmatureNameShowsTheNewArmatureAtOnceInPlaceOfTheOld) {
    test::TemporaryAssets assets;
    assets.writePicture("tex.png", {{engine::kWhite}}, 10);
    assets.write("tex.json", R"({"texture": "tex.png", "frames": {"hand": [0, 0, 10, 10]}})");
    assets.write("ske.json", R"({"armatures": [{"name": "golem", "bones": [{"name": "body"}],
        "parts": [{"bone": "body", "frame": "hand"}], "animations": [{"name": "swing", "duration": 0.5}]}]})");
    ASSERT_TRUE(engine::loadArmatures("boss", "ske.json", "tex.json"));
    const GameObjectPtr golem = world.makeObject({40, 0, 0});
    golem->addToLayer(world.layer(), 1);
    auto* armature = golem->add<ArmatureComp>([](ArmatureComp& added) { added.setArmatureName("golem"); });
    // The reference keeps the old node alive after it is replaced. Without it, reading its parent
    // and position below could touch freed memory, and a new node might reuse the same address.
    const engine::Ref<engine::Node> first = armature->getNode();
    ASSERT_TRUE(first);

    // Setting the same name again still builds a new node. It has to take over the layer and
    // position of the old one, and become the object's node, within this call.
    armature->setArmatureName("golem");
    EXPECT_NE(armature->getNode(), first.get());
    EXPECT_EQ(first->parent(), nullptr);
    ASSERT_TRUE(armature->getNode());
    EXPECT_EQ(armature->getNode()->parent(), &world.layer());
    EXPECT_EQ(armature->getNode()->position(), first->position());
    EXPECT_EQ(nodeOf(*golem), armature->getNode());

    const test::CapturedLog log;
    // Unlike a sprite, which keeps its last frame, an armature given an unknown name loses its
    // node, so callers must expect null from getNode.
    armature->setArmatureName("absent");
    EXPECT_EQ(armature->getNode(), nullptr);
    EXPECT_EQ(log.warnings().size(), 1u);
}

TEST_F(RenderDrawables, OnlyTheFirstEmitterIsStoppedOnceItsTimeIsBelowZero) {
    const std::string file =
        world.writeFile("smoke.plist", "<plist><dict><key>rate</key><real>9</real></dict></plist>");
    const GameObjectPtr object = world.makeObject();
    const auto setUp = [&](ParticleComp& added) {
        added.setFileUrl(file);
        added.setTimeFx(1);
    };
    const auto* first = object->add<ParticleComp>(setUp);
    const auto* second = object->add<ParticleComp>(setUp);

    // Four steps of 0.25 use up the time of 1 exactly. Zero is not yet below zero, so the emitter
    // runs on until the fifth step brings it to -0.25.
    play(4, 0.25f);
    EXPECT_TRUE(first->getEmitter()->isEmitting());
    play(1, 0.25f);
    EXPECT_FALSE(first->getEmitter()->isEmitting());
    EXPECT_TRUE(second->getEmitter()->isEmitting());

    // Both emitters must leave the system's list during this call, as no further step is run
    // before the check.
    object->selfRemove();
    EXPECT_TRUE(SystemManager::instance().getSystem<CParticleSystem>()->components().empty());
}

TEST_F(RenderDrawables, AnEmitterFollowsOnlyAUniformScale) {
    const GameObjectPtr object = world.makeObject();
    const engine::Node* emitter = object->add<ParticleComp>()->getEmitter();
    object->get<TransformComp>()->setScale(2);
    // The factor 2 reaches the emitter through the scalar overload. Vec2(3) has equal axes too,
    // but the vector overload leaves the emitter at 2.
    object->get<TransformComp>()->setScale(Vec2(3));
    EXPECT_EQ(emitter->scale(), Vec2(2));
}

TEST_F(RenderDrawables, AnEmitterThatMovesItsSourceKeepsItsNodeWhereItWas) {
    const GameObjectPtr object = world.makeObject({10, 20, 0});
    auto* trail = object->add<ParticleComp>([](ParticleComp& added) { added.setIsSetSourcePosition(true); });
    // With the flag on, the move goes to the source position, (30, 40 + 5), and the node stays
    // where the object was when the emitter was added.
    object->get<TransformComp>()->setPosition(Vec3(30, 40, 5));
    EXPECT_EQ(trail->getEmitter()->sourcePosition(), Vec2(30, 45));
    EXPECT_EQ(trail->getEmitter()->position(), Vec2(10, 20));

    trail->setIsSetSourcePosition(false);
    object->get<TransformComp>()->setPosition(Vec3(50, 60, 0));
    EXPECT_EQ(trail->getEmitter()->position(), Vec2(50, 60));
}

TEST_F(RenderDrawables, ARidingEmitterKeepsNoFlipThatItsDataGives) {
    const GameObjectPtr object = makeSprite();
    auto* sparks = object->add<SubParticleComp>([](SubParticleComp& added) {
        added.setData(1, {"IsFlipped", true});
        added.setData(2, {"Position", Vec2(0, 40)});
    });
    // Neither the data entry nor this setter can turn the flip on, and the stored entry itself
    // reads false afterwards. The position entry is applied as given.
    sparks->setIsFlipped(true);
    EXPECT_FALSE(sparks->getIsFlipped());
    EXPECT_FALSE(sparks->getData()[1].get_bool());
    EXPECT_EQ(sparks->getEmitter()->position(), Vec2(0, 40));
}

TEST_F(RenderDrawables, TheCameraFollowsItsUnitWithinTheLimitsAndLetsGoOfIt) {
    engine::setVisibleSize({1334, 750});
    MyCamera camera(world.layer());
    const GameObjectPtr unit = world.makeObject({10, 20, 5});
    camera.setTrackedUnit(unit);
    // The shake displaces the camera in the first update and has died out by the second, which
    // gives the exact resting place: the unit's x and y plus 160 each.
    camera.shake(10);
    camera.update(0.25f);
    EXPECT_NE(camera.getPosition(), Vec2(170, 180));
    camera.update(0.25f);
    EXPECT_EQ(camera.getPosition(), Vec2(170, 180));

    // The area of 1000 by 600 is smaller than the view of 1334 by 750, so it is centred instead of
    // following the unit: (1000 - 1334) / 2 = -167 and (600 - 750) / 2 = -75.
    camera.setLimit(0, 0, 1000, 600);
    camera.update(0.25f);
    EXPECT_EQ(camera.getPosition(), Vec2(-167, -75));

    unit->selfRemove();
    camera.update(0.25f);
    EXPECT_EQ(camera.getTrackedUnit(), nullptr);
}

using RenderSound = test::DrawnWorld;

TEST_F(RenderSound, AKeyPlaysItsFirstEntryAtThePlayersVolume) {
    const test::CapturedLog log;
    SoundComp sound;
    // The number and the entry without a sound are passed over, so "theme" means click.mp3, the
    // first usable entry. The later one with the same key is ignored.
    sound.setSoundUrl(
        world.writeFile("sounds.json", R"([7, {"key": "theme"}, {"key": "theme", "sound": "sound/click.mp3"},
        {"key": "theme", "sound": "unused.mp3"}, {"key": "die", "sound": "sound/close.mp3"}])"));
    SoundManager::instance().setEffectVolume(0.5f);

    sound.playMusic("theme");
    sound.playSound("die");
    sound.playSound("unknown");
    sound.setVolume("theme", 0.25f);

    using engine::audio::Repeat;
    using testing::_;
    using testing::FieldsAre;
    // The unknown key started no voice. The music has the 0.25 set for its key, while the effect
    // has the manager's 0.5.
    EXPECT_THAT(engine::audio::voices(), testing::ElementsAre(FieldsAre(_, "sound/click.mp3", Repeat::Forever, 0.25f),
                                                              FieldsAre(_, "sound/close.mp3", Repeat::Once, 0.5f)));

    // A map that is missing or damaged silences the object, and nothing is said of it.
    for (const std::string& url : {std::string("absent.json"), world.writeFile("damaged.json", "[{")}) {
        sound.setSoundUrl(url);
        sound.playSound("die");
    }
    // Still two voices: "die" was in the first map, so a failed load must drop the old entries and
    // not fall back on them.
    EXPECT_EQ(engine::audio::voices().size(), 2u);
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

} // namespace
} // namespace ferrowick
