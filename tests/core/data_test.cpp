/*
 * Checks the path of game data from text on disk to live objects and back: decryption, JSON
 * values, prefabs, spawning, tags, animators and layers. Most tests write small files into a
 * temporary place, load them through the managers and compare both the result and the warnings
 * that were logged. The managers are shared singletons, so the fixture supplies the world around
 * them, and a test that changes global folders puts them back. Many inputs are partly broken by
 * design, because loading must keep the usable parts and report the rest.
 */
#include "components/effects/buffs.h"
#include "core/animation/animator_manager.h"
#include "core/build_keys.h"
#include "core/data/json_writer.h"
#include "core/data/property_lists.h"
#include "core/physics/physics_comp.h"
#include "core/prefab/prefab_manager.h"
#include "core/prefab/spawn.h"
#include "core/scene/layer_manager.h"
#include "engine/base/files.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"
#include "support/test_world.h"

#include <gmock/gmock.h>

#include <cstddef>
#include <functional>
#include <vector>

namespace ferrowick {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The log is a member and so starts after the TestWorld base is built; it collects the warnings
// that the tests later count.
struct CoreData : testing::Test, test::TestWorld {
    test::CapturedLog log;
    PrefabManager& prefabs = PrefabManager::instance();
};

// Mixes good entries with bad ones: tags that are out of range or not numbers, components without
// a known index, repeated values and a wrongly typed Scale. The tests expect Rotation 30 from it,
// neither the repeats in the same entry nor the 90 of the second TransformComp entry. Adding or
// removing an entry changes the counts of components and warnings that the tests expect.
constexpr std::string_view kRock = R"({"info": {"name": "Boulder", "tag": [9, 200, "x"], "value": [
    {"name": "Unknown", "index": 195},
    {"name": "NoIndex"},
    {"name": "TransformComp", "index": 147, "value": [
        {"name": "Rotation", "type": 5, "value": 1},
        {"name": "Rotation", "type": 4, "value": 30},
        {"name": "Rotation", "type": 4, "value": 60},
        {"name": "Scale", "type": 7, "value": "big"},
        {"name": "Nonsense", "type": 2, "value": 1}]},
    {"name": "TransformComp", "index": 147, "value": [{"name": "Rotation", "type": 4, "value": 90}]},
    {"name": "PhysicsComp", "index": 137}]}})";

TEST(CoreDataFile, DecryptsOnlyWhatItsKeyEncrypted) {
    const std::string stored = CoreUtils::encrypt("hello", dataFileKey());
    EXPECT_EQ(stored.size(), 16u); // Three words in Base64.
    EXPECT_EQ(CoreUtils::decrypt(stored, dataFileKey()), "hello");
    // Text that the key doesn't fit comes back unchanged, not empty, which is why plain JSON can
    // take the same loading path as encrypted files.
    EXPECT_EQ(CoreUtils::decrypt(stored, "another key"), stored);
    EXPECT_EQ(CoreUtils::decrypt(kRock, dataFileKey()), kRock);
    EXPECT_EQ(CoreUtils::decrypt("", dataFileKey()), "");
}

TEST_F(CoreData, ValuesSurviveTheirJsonAndValueMapForms) {
    // Each row holds the members as given and as written back; an empty second text means they
    // come back the same. For example, type 3 with 7 is written as type 2, a number given for a
    // bool reads as false, and the unknown type 40 keeps its number but loses its value.
    const std::pair<std::string, std::string> cases[] = {
        {R"("type":0,"value":"a")", ""},
        {R"("type":1,"value":1)", R"("type":1,"value":false)"},
        {R"("type":3,"value":7)", R"("type":2,"value":7)"},
        {R"("type":5,"value":3)", R"("type":4,"value":3.0)"},
        {R"("type":6,"value":"a")", ""},
        {R"("type":9,"value":{"x":1.0,"y":2.0,"z":3.0,"w":4.5})", ""},
        {R"("type":10,"value":[1,2])", ""},
        {R"("type":11,"value":["a",""])", ""},
        {R"("type":12,"type_name":"A::B","value":2)", ""},
        {R"("type":40,"value":1)", R"("type":40,"value":{})"},
    };
    const auto wrap = [](const std::string& members) { return R"({"name":"N",)" + members + "}"; };
    for (const auto& [given, changed] : cases) {
        const auto value = ComponentDataHandler::fromJson(JsonDocument::parse(wrap(given), "test").root());
        ASSERT_TRUE(value) << given;
        JsonWriter json;
        value->convertToJsonObject(json);
        EXPECT_EQ(json.text(), wrap(changed.empty() ? given : changed));
        // The target starts with another name, another type and the list {9}, so leftovers show.
        // Name, type and value must be replaced, the component name must stay, and the old list
        // survives unless the new value is itself an int list.
        ComponentDataHandler mapped("old", std::vector{9});
        mapped.setCompName("Comp");
        setDataFromValueMap(mapped, convertToValueMap(*value));
        JsonWriter back;
        mapped.convertToJsonObject(back);
        EXPECT_EQ(back.text(), json.text()) << given;
        EXPECT_EQ(mapped.getCompName(), "Comp");
        const bool isList = value->getType() == ComponentDataType::IntList;
        EXPECT_EQ(mapped.get_ListInt(), isList ? value->get_ListInt() : std::vector{9}) << given;
    }
    // A fraction for an int, a vector without y, a list of mixed types and a value without a type
    // are refused as a whole instead of being read in part.
    for (const char* bad :
         {R"("type":2,"value":1.5)", R"("type":7,"value":{"x":1})", R"("type":10,"value":[1,"a"])", R"("value":1)"})
        EXPECT_FALSE(ComponentDataHandler::fromJson(JsonDocument::parse(wrap(bad), "test").root())) << bad;
}

TEST_F(CoreData, APrefabKeepsWhatIsUsableAndNamesItsFileForTheRest) {
    // The folder has a dot in its name, so the prefab's name must come from the last part of the
    // path, without its extension.
    prefabs.loadPrefab(writeFile("a.b/Rock.prefab", CoreUtils::encrypt(kRock, dataFileKey())));
    // A second file that also yields the name Rock must not replace the first; the object is still
    // a Boulder.
    prefabs.loadPrefab(writeFile("other/Rock", R"({"info": {"name": "Second"}})"));

    const GameObjectPtr rock = spawnAt("Rock", {1, 2, 3});
    ASSERT_TRUE(rock);
    EXPECT_EQ(rock->getPrefabName(), "Boulder");
    EXPECT_EQ(rock->getObjectTag(), tagSetOf({Tag::Ground}));
    EXPECT_EQ(rock->getLayer(), &layer());
    EXPECT_EQ(rock->getAllComponent().size(), 2u);
    EXPECT_EQ(rock->get<TransformComp>()->getRotation(), 30);
    EXPECT_EQ(rock->get<TransformComp>()->getScale(), Vec2(1));
    EXPECT_EQ(test::positionOf(rock), Vec3(1, 2, 3));
    EXPECT_THAT(log.warnings(), testing::AllOf(testing::SizeIs(4), testing::Each(HasSubstr("Rock.prefab"))));
}

TEST_F(CoreData, AnObjectThatCannotBeMadeIsSkipped) {
    prefabs.loadPrefab(writeFile("Broken.json", R"({"info": {)"));
    prefabs.loadPrefab(writeFile("Rock.json", kRock));
    prefabs.addGamePrefab("Pebble", *prefabs.getPrefabByName("Rock"));
    // Uses up every free object id, so that a later spawn fails for lack of room and not because
    // of its prefab.
    while (GameManager::instance().createGameObject()) {
    }
    const auto spawnTwice = [] {
        for (int round = 0; round < 2; ++round) {
            // The empty name is refused without a warning, which is why the expected list has no
            // line for it. The callback must not run when no object was made.
            for (const char* name : {"Broken", "Rock", "", "Pebble"})
                EXPECT_EQ(spawn(name, [](const GameObjectPtr&) { ADD_FAILURE(); }), nullptr);
        }
    };
    const std::vector<std::string> refused{"Broken: no such prefab", "Rock: no room for another object",
                                           "Pebble: no room for another object"};

    EXPECT_THAT(log.warnings(), Contains(HasSubstr("Broken.json")));
    // Each sink hears each refusal once.
    for (int sink = 0; sink < 2; ++sink) {
        // A fresh log for each round hears the refusals again, although the round before already
        // reported them. Within a round each spawn is tried twice but warned about once.
        const test::CapturedLog refusals;
        spawnTwice();
        EXPECT_EQ(refusals.warnings(), refused);
    }

    // An id that is freed makes room for one more.
    GameManager::instance().removeGameObject(0);
    EXPECT_NE(spawn("Rock"), nullptr);
    // The object made just before still holds the freed id, even though its returned pointer was
    // dropped.
    EXPECT_EQ(spawn("Rock"), nullptr);
}

// The key a prefab is stored under and the object name inside it differ here, so the object name
// tells which prefab was used. Removing, replacing and clearing must each take effect on the next
// createObject, so a prefab found earlier may not be reused.
TEST_F(CoreData, AnObjectIsMadeFromThePrefabThatItsNameHasNow) {
    const auto prefabNamed = [](const std::string& objectName) {
        GamePrefab prefab;
        prefab.setName(objectName);
        return prefab;
    };
    prefabs.addGamePrefab("Rock", prefabNamed("First"));
    EXPECT_EQ(createObject("Rock")->getPrefabName(), "First");

    prefabs.removeGamePrefab("Rock");
    EXPECT_EQ(createObject("Rock"), nullptr);
    prefabs.addGamePrefab("Rock", prefabNamed("Second"));
    prefabs.addGamePrefab("Pebble", prefabNamed("Small"));
    EXPECT_EQ(createObject("Rock")->getPrefabName(), "Second");
    EXPECT_EQ(createObject("Pebble")->getPrefabName(), "Small");

    prefabs.clearGamePrefabs();
    EXPECT_EQ(createObject("Pebble"), nullptr);
    EXPECT_THAT(log.warnings(), testing::ElementsAre("Rock: no such prefab", "Pebble: no such prefab"));
}

// A tag file is written back to the sources only from a build's output; one found anywhere else stays as it is.
TEST(CoreTags, AreSavedToTheSourcesOfABuildElseToTheWritableFolder) {
    // The folders are global to the process, so they are remembered here and restored at the end
    // for the tests that follow.
    const std::filesystem::path previousAssets = engine::files::assetFolder();
    const std::string previousWritable = engine::files::writableFolder();
    const std::string file =
        engine::writePropertyList(engine::ValueList{engine::ValueMap{{"nameTag", "Wall"}, {"value", 3}}});
    for (const bool isBuilt : {false, true}) {
        const test::TemporaryFolder project;
        const test::TemporaryFolder writable;
        // Resources exists in both rounds, which leaves the place of the tag file as the one thing
        // that decides where the tags are saved.
        project.write("Resources/README", "");
        const std::filesystem::path found =
            project.write(isBuilt ? "build/dev/assets/GameObjectTag.plist" : "assets/GameObjectTag.plist", file);
        engine::files::setAssetFolder(found.parent_path());
        engine::files::setWritableFolder(writable.path());
        TagManager tags;
        EXPECT_EQ(tags.getTagName(3), "Wall");
        ASSERT_TRUE(tags.saveTags());

        const std::filesystem::path expected =
            isBuilt ? project.path() / "Resources/GameObjectTag.plist" : writable.path() / "GameObjectTag.plist";
        // The input has no "None", so finding it shows that the manager wrote the file itself and
        // didn't copy the old one.
        EXPECT_THAT(engine::files::read(expected), HasSubstr("None")) << isBuilt;
        EXPECT_EQ(engine::files::read(found), file);
    }
    engine::files::setAssetFolder(previousAssets);
    engine::files::setWritableFolder(previousWritable);
}

TEST_F(CoreData, ASavedPrefabReadsBackAndAFailedWriteIsReported) {
    prefabs.loadPrefab(writeFile("Rock.json", kRock));
    const std::string copy = writeFile("Copy.json", "");
    ASSERT_TRUE(prefabs.savePrefab("Rock", copy));
    // The copy is a regular file, so no folder can be made below it and the write has to fail.
    EXPECT_FALSE(prefabs.savePrefab("Rock", copy + "/below/a/file"));

    prefabs.loadPrefab(copy);
    // Works on a copy of the prefab, so the removals below don't reach the one the manager holds.
    GamePrefab read = *prefabs.getPrefabByName("Copy");
    EXPECT_EQ(read.find<TransformComp>()->findData("Rotation")->get_float(), 30);
    // Index 7 is past the end and removes nothing. With the text "physics", index 0 takes out the
    // PhysicsComp entry, not the first of the whole list, and two entries remain.
    read.removeComponentPrefabData(7);
    read.removeComponentPrefabData(0, "physics");
    EXPECT_EQ(read.getComponentPrefabDatas().size(), 2u);
    EXPECT_EQ(read.find<PhysicsComp>(), nullptr);
}

// An entry builds its spent component on demand and hands out the same one until the entry
// changes. Each way of writing to the entry must drop the built one, or the old heal amount would
// live on.
TEST_F(CoreData, AnEntryMakesItsSpentComponentAnewAfterEveryChange) {
    const auto healing = [](float amount) {
        BuffHealRegenComp buff;
        buff.setHealRegen(amount);
        return buff.getData();
    };
    // Asking for the amount also makes the entry build its component, and the cases rely on that.
    // The result -1 means there is none, which no heal amount used here equals.
    const auto healOf = [](const ComponentPrefabData& entry) {
        const ComponentPtr& spent = entry.spentComponent();
        return spent ? spent->as<BuffHealRegenComp>()->getHealRegen() : -1;
    };
    const int heal = static_cast<int>(BuffHealRegenComp::kType);
    const int position = BuffHealRegenComp::staticClass().findField("HealRegen");
    // The return type is a plain value, so the element is copied before the temporary list dies;
    // returning a reference would leave it dangling.
    const auto valueOf = [&](float amount) { return healing(amount)[static_cast<std::size_t>(position)]; };

    const struct {
        const char* writer;
        std::function<void(ComponentPrefabData&)> write;
        float healAfter;
    } cases[] = {
        {"setData", [&](ComponentPrefabData& entry) { entry.setData(position, valueOf(6)); }, 6},
        {"setComponentDataHandlers", [&](ComponentPrefabData& entry) { entry.setComponentDataHandlers(healing(7)); },
         7},
        {"addComponentDataHandler",
         [&](ComponentPrefabData& entry) {
             std::vector<ComponentDataHandler> values = healing(0);
             // Cuts the list just before HealRegen, so that the value added later lands exactly at
             // that field's position.
             values.resize(static_cast<std::size_t>(position));
             entry.setComponentDataHandlers(std::move(values));
             // Builds the component from the shortened list first; otherwise the add would have
             // nothing outdated to replace.
             healOf(entry);
             entry.addComponentDataHandler(valueOf(8));
         },
         8},
        {"setIndex", [](ComponentPrefabData& entry) { entry.setIndex(static_cast<int>(ComponentType::Transform)); },
         -1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.writer);
        ComponentPrefabData entry(heal, "BuffHealRegenComp", healing(5));
        // Has to come before the write, since it is what makes the entry build the component that
        // the write must then discard.
        EXPECT_EQ(healOf(entry), 5);
        EXPECT_EQ(entry.spentComponent(), entry.spentComponent());
        row.write(entry);
        EXPECT_EQ(healOf(entry), row.healAfter);
    }

    // An entry whose component stays has none.
    std::vector<ComponentDataHandler> lasting = healing(5);
    lasting[static_cast<std::size_t>(BuffHealRegenComp::staticClass().findField("IsAffectForever"))].setData(true);
    EXPECT_EQ(ComponentPrefabData(heal, "BuffHealRegenComp", lasting).spentComponent(), nullptr);
}

TEST_F(CoreData, TheCacheReadsAFileOnceEvenIfItIsMissing) {
    DataFileCache cache;
    const std::filesystem::path path = writeFile("a.json", "[1]");
    const std::filesystem::path missing = path.parent_path() / "b.json";
    cache.load(path);
    cache.load(missing);
    // Both files change after the first load, yet the cache must answer with what it saw then: the
    // old number for one, nothing for the other.
    writeFile("a.json", "[2]");
    writeFile("b.json", "[2]");
    // The extra "." spells the same file in another way, and it must find the entry that is
    // already cached.
    EXPECT_EQ(cache.load(path.parent_path() / "." / "a.json").at(0).asInt(), 1);
    EXPECT_FALSE(cache.load(missing).exists());
}

TEST_F(CoreData, ASavedAnimatorLosesNothing) {
    const JsonDocument state = JsonDocument::parse(R"({"name": "run", "triggerTime": 0.25, "transitions": [
        {"endAnimateId": 2, "conditions": [{"name": "speed", "operator": 1, "type": 1, "value": 0.5}]}]})",
                                                   "test");
    std::vector<AnimateData> states{AnimateData(state.root())};
    // Changes the current trigger time only, to show that saving writes the base value of 0.25 and
    // not 0.125.
    states[0].setTriggerTime(0.125f);
    const std::vector parameters{
        AnimateParam(JsonDocument::parse(R"({"name": "speed", "type": 1, "value": 1})", "test").root())};

    const std::string path = writeFile("unit.json", "");
    // The first state also serves as the "any" state, so its transition can be read back from
    // there.
    ASSERT_TRUE(AnimatorManager::saveAnimator(states, parameters, states.data(), path));
    const JsonValue file = AnimatorManager::instance().loadAnimator(path);
    AnimateData any(file["anyAnimation"]);
    EXPECT_EQ(AnimateData(file["animations"].at(0)).getBaseTriggerTime(), 0.25f);
    // The speed of 1 is greater than the condition's 0.5 under operator 1, so it holds; without a
    // parameter of that name it doesn't.
    EXPECT_TRUE(any.transitions.at(0).checkCondition(std::vector{AnimateParam(file["animateParams"].at(0))}));
    EXPECT_FALSE(any.transitions.at(0).checkCondition({}));
}

// The parameter's type decides which operators count. For type 0, 5 against 3 holds for operators
// 1 (greater) and 3 (not equal), and 3 against 3 for operator 0. Type 1 knows greater and less but
// no equality, type 2 equality alone. Type 3 looks just at whether the parameter is true, whatever
// the operator and constant, and type 7 doesn't hold for any of the five.
TEST(CoreAnimateCondition, GoesByTheParametersType) {
    const struct {
        int type;
        const char *value, *constant;
        std::string holds; ///< For the operators 0 to 4.
    } cases[] = {{0, "5", "3", "-+-+-"},        {0, "3", "3", "+----"},         {1, "1", "1", "-----"},
                 {1, "1", "2", "--+--"},        {2, "true", "true", "+----"},   {2, "true", "false", "-----"},
                 {3, "true", "false", "+++++"}, {3, "false", "false", "-----"}, {7, "1", "1", "-----"}};
    const auto parse = [](int type, const char* value, int comparison) {
        return JsonDocument::parse(fmt::format(R"({{"type":{},"value":{},"operator":{}}})", type, value, comparison),
                                   "test");
    };
    for (const auto& row : cases) {
        const AnimateParam parameter(parse(row.type, row.value, 0).root());
        std::string holds;
        // The position of each sign in the text is the operator's number.
        for (int comparison = 0; comparison <= 4; ++comparison)
            holds += AnimateCondition(parse(row.type, row.constant, comparison).root()).holdsFor(parameter) ? '+' : '-';
        EXPECT_EQ(holds, row.holds) << row.type << ' ' << row.value << ' ' << row.constant;
    }
}

TEST_F(CoreData, TheDefaultLayerIsTheFirstByNameAndMayBeMissing) {
    LayerManager& layers = LayerManager::instance();
    auto backdrop = engine::makeRef<engine::Node>();
    layers.addLayer(backdrop, "gameplay");
    EXPECT_EQ(layers.getLayer(), &layer());
    layers.addLayer(backdrop, "backdrop");
    // The backdrop was added last but sorts first by name, so it becomes the default.
    EXPECT_EQ(layers.getLayer(), backdrop.get());

    // The manager doesn't keep a layer alive. Once the node is gone, its name still stands first,
    // and the object gets no layer instead of falling back to the next one.
    backdrop.reset();
    const GameObjectPtr object = makeObject();
    layers.addObject(object);
    layers.addObject(object, "unknown");
    EXPECT_EQ(object->getLayer(), nullptr);
}

} // namespace
} // namespace ferrowick
