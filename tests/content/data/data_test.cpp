/*
 * Runs the game's own content pipeline over small sources in a temporary folder and checks the
 * stored files, the prefab and database made from them, and the wording of the faults. The fixture
 * first writes a set of sources that builds without a fault, and a stub step takes the place of
 * the steps that have a code folder. Tests add sources, call compile, which turns each fault into
 * a test failure, and read the results back through stored. The table of bad sources reads the
 * faults of run itself instead.
 */
#include "components/combat/attack.h"
#include "components/combat/health.h"
#include "content/data/coverage.h"
#include "content/disk.h"
#include "content/steps.h"
#include "core/build_keys.h"
#include "core/data/data_file.h"
#include "core/prefab/prefab_manager.h"
#include "engine/base/value.h"
#include "game/database/connection.h"
#include "support/temporary_folder.h"
#include "support/test_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ferrowick::content {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Each of these gets the same text file, because a key that one language lacks, or gives other
// placeholders, is a fault in itself.
constexpr const char* kLanguages[] = {"english", "vietnamese", "portuguese", "spanish",
                                      "russian", "french",     "german",     "polish"};

/// Stands in for the art: one animation of half a second.
Jobs planAnimation(const Sources& /*sources*/) {
    // The length is the bound for trigger times: in the tables below 0.2 is accepted, while 0.5 is
    // reported as never reached.
    return {{"art", {}, [](Output& output) { output.declare(Kind::Animation, "swing", {}, "0.5"); }}};
}

class ContentData : public testing::Test {
protected:
    ContentData() {
        // The doubled backslash puts a backslash and an n into the source, which the database
        // later holds as a real line break. The plain one ends the line of the text file.
        for (const char* language : kLanguages)
            write(textFile(language), "greeting = Hello, %s: 100%% = %d\\nbye\n");
        write("prefabs/rat.yaml", "Rat: {Transform: }");
        // Has to come before the stub is added. The stub has an empty code folder and would
        // survive either way, but this way only steps of the real pipeline are looked at.
        std::erase_if(pipeline_.steps, [](const StepEntry& step) { return !step.codeFolder.empty(); });
        pipeline_.steps.push_back({"art", planAnimation, ""});
    }

    static std::string textFile(const std::string& language) { return "text/" + language + ".txt"; }
    void write(const std::string& path, std::string_view text) const { folder_.write("content/" + path, text); }
    std::filesystem::path content() const { return folder_.path() / "content"; }
    std::string asset(const std::string& path) const { return folder_.path() / "assets" / path; }
    BuildReport run() const { return build({content(), asset("")}, pipeline_); }

    // Failures are added without stopping the test, so all faults of a build are shown together
    // with the checks that follow.
    void compile() const {
        for (const Diagnostic& fault : run().faults)
            ADD_FAILURE() << describe(fault);
    }

    // Takes off as many layers of encryption as the caller names. A missing file reads as empty
    // text, so the caller's comparison fails instead of the read.
    std::string stored(const std::string& path, int encryptions = 0) const {
        std::string text = readFile(asset(path)).value_or("");
        for (int i = 0; i < encryptions; ++i) {
            // Stored JSON has braces, so a brace here means that the text is already plain and the
            // caller expects a layer too many. With two layers the check runs before each of them,
            // which also shows that the first one did not yield plain text.
            EXPECT_THAT(text, Not(HasSubstr("{")));
            text = CoreUtils::decrypt(text, dataFileKey());
        }
        return text;
    }

    test::TemporaryFolder folder_;
    Pipeline pipeline_ = gamePipeline();
};

// Follows a prefab from its template to a live object. Ogre gives hp as 250, which replaces the
// template's 10 and reaches MaxHP through $hp. Its Range of 55 replaces 30, while the TargetTags
// beside it are inherited.
TEST_F(ContentData, APrefabLoadsWithItsValuesInAttachOrder) {
    write("prefabs/units.yaml", R"(
_unit:
  with: {hp: 10}
  tags: [BattleOnly, Ground]
  Heal: {MaxHP: $hp, IsRemoveWhenDead: true}
  MeleeAttack: {Range: 30, TargetTags: [Ground, Boss+Flying]}
Ogre:
  extends: _unit
  with: {hp: 250}
  MeleeAttack: {Range: 55}
  Attack:
  Transform: {Position: [1, 2, 3]}
)");
    compile();
    // The template _unit is not listed: a name with a leading underscore gets no prefab of its
    // own.
    EXPECT_EQ(stored("preload/prefab_loading.json"),
              R"([{"resource":"prefabs/Ogre.json","type":0},{"resource":"prefabs/Rat.json","type":0}])");

    const test::TestWorld world;
    PrefabManager& prefabs = PrefabManager::instance();
    prefabs.loadPrefab(asset("prefabs/Ogre.json"));
    const GameObjectPtr ogre = prefabs.createObjectFromPrefab("Ogre");
    ASSERT_TRUE(ogre);
    EXPECT_TRUE(ogre->containTag(Tag::Ground));
    EXPECT_EQ(test::positionOf(ogre), Vec3(1, 2, 3));
    EXPECT_EQ(ogre->get<HealComp>()->getCurrentHP(), 250);
    EXPECT_EQ(ogre->get<HealComp>()->getBaseHP(), 250);
    EXPECT_EQ(ogre->get<MeleeAttackComp>()->getRange(), 55);
    // Two entries give two patterns. The joined one, Boss+Flying, is a single number with two bits
    // set, 1088 = 1024 + 64.
    EXPECT_THAT(ogre->get<MeleeAttackComp>()->getTargetTags().getPatterns(), ElementsAre(512, 1088));

    // The source names Heal first and Transform last, and the stored order is the reverse of that.
    // Attack has to stand before MeleeAttack, which does nothing without it.
    std::vector<std::string> order;
    for (const ComponentPrefabData& entry : prefabs.getPrefabByName("Ogre")->getComponentPrefabDatas())
        order.push_back(entry.getName());
    EXPECT_THAT(order, ElementsAre("TransformComp", "AttackComp", "MeleeAttackComp", "HealComp"));
    // The manager is a single instance that outlives the test, so the prefab is taken out again.
    prefabs.removeGamePrefab("Ogre");
}

// The skill under SelfSkillUrl and the condition under TriggerUrl are written in place and have to
// end up in files of their own, named after the definition, the component and the field. The slash
// of Skill/edge becomes a hyphen there.
TEST_F(ContentData, DefinitionsInPlaceBecomeFilesAndGrowthBecomesUpgrades) {
    write("skills/sharp.yaml", R"(
_blow: {with: {damage: 1}, Damage: {Damage: {base: $damage, perLevel: 2.5}}}
sharp:
  Skill/edge:
    SelfSkillUrl: {extends: _blow, with: {damage: 8}}
    TriggerUrl: {when: not dead and ragePercent >= 1}
)");
    // The row names DamageComp, which stands in the skill written in place and not in sharp
    // itself. The build must accept that without a fault.
    write("tables/EquipmentAbility.csv", "Id,Line,AbilityUrl,CompName,DataName\n1,1,sharp,DamageComp,Damage\n");
    compile();
    EXPECT_THAT(stored("skills/sharp.skill", 1), HasSubstr(R"("value":"skills/sharp/Skill-edge.SelfSkillUrl.skill")"));
    // The parameter damage is 8, so the growth {base: 8, perLevel: 2.5} is split in two: the field
    // keeps the base 8, and a SkillUpgradeComp behind it names the component and the field and
    // carries 2.5. No highest level is given, which is stored as -1.
    EXPECT_EQ(stored("skills/sharp/Skill-edge.SelfSkillUrl.skill", 1),
              R"({"value":[{"name":"DamageComp","index":67,"value":[{"name":"Damage","type":4,"value":8}]},)"
              R"({"name":"SkillUpgradeComp","index":121,"value":[{"name":"CompName","type":0,"value":"DamageComp"},)"
              R"({"name":"DataHandle","type":0,"value":"Damage"},{"name":"UpgradeValue","type":4,"value":2.5},)"
              R"({"name":"MaxUpgradeLevel","type":2,"value":-1}]}]})");
    // Both names in the condition are declared as parameters. "not dead" becomes a comparison of
    // dead with 0, and "ragePercent >= 1" one with 1. The two have different types, as one is a
    // flag and the other a number.
    EXPECT_EQ(
        stored("triggers/sharp/Skill-edge.TriggerUrl.trigger", 1),
        R"({"paramaters":[{"name":"dead","type":2,"value":0},{"name":"ragePercent","type":1,"value":0}],)"
        R"("activeConditions":[{"operator":6,"parameter1":{"type":3,"value":"dead"},)"
        R"("parameter2":{"type":2,"value":0},"bias":0},{"operator":3,"parameter1":{"type":3,"value":"ragePercent"},)"
        R"("parameter2":{"type":1,"value":1},"bias":0}],"deActiveConditions":[]})");

    // No source uses TakeStunComp, but naming it here takes it off the list of unused classes.
    // DamageComp and SkillUpgradeComp are off it because the skill above contains them, the latter
    // only through the growth.
    write("coverage.yaml", "made by code: [TakeStunComp]");
    const std::vector<std::string> unused = unusedClasses(run().index, Sources(content()));
    EXPECT_THAT(unused, testing::IsSupersetOf({"HealComp", "AISeek"}));
    EXPECT_THAT(unused, Not(Contains(testing::AnyOf("DamageComp", "SkillUpgradeComp", "TakeStunComp"))));
}

// The sources of earlier rows stay in the folder, so each build covers them as well and the order
// of the rows matters. The list of waves in waves/waveInfo.json names waves/w.json from the row
// before it, and puts level 1 ahead of level 11 although w was written first.
TEST_F(ContentData, EachSourceBecomesItsStoredForm) {
    // Some rows show how a short form unfolds. In the machine, "or" splits one entry into two
    // transitions to the same state, and "range - 5" becomes a bias of -5. In the animator,
    // "finished" turns into the exit time flag and "not spin" into a condition with the value
    // false. In the layout, $(20 * i - 30) gives -10 for i = 1 and 10 for i = 2, which join the
    // text before them as "50%-10" and "50%+10".
    const struct {
        const char* source;
        const char* text;
        const char* asset;
        // Zero means that the file is stored as plain text.
        int encryptions;
        // Only a part of the stored text, which must match letter for letter, including the order
        // of the keys.
        const char* expected;
    } cases[] = {
        {"animators/a.yaml",
         "a: {states: {idle: {play: swing}, hit: {play: swing, triggerTime: 0.2, to: {idle: finished and not spin}}}}",
         "animators/a.json", 0,
         R"("default":false,"isLoop":false,"triggerTime":0.2,"transitions":[{"beginAnimateId":1,"endAnimateId":0,)"
         R"("isHasExitTime":true,"conditions":[{"name":"spin","operator":0,"type":2,"value":false}]}])"},
        {"machines/m.yaml",
         "m: {states: {a: {logic: AISeek, to: {a/2: always or multiCase and distance < range - 5}}}}",
         "machines/m.json", 0,
         R"([{"nextState":0,"isMultiCase":false,"conditions":[]},{"nextState":0,"isMultiCase":true,"conditions":[)"
         R"({"operator":2,"parameter1":{"type":3,"value":"distance"},"parameter2":{"type":3,"value":"range"},"bias":-5}]}])"},
        {"waves/w.yaml", "w: {from: 11, waves: [{creeps: [[Rat, 3, 2.5, close]]}]}", "waves/w.json", 2,
         R"({"boss":"","boss_delay":1,"endless":false,"creeps":[{"name":"Rat","number":3,"delay":2.5,"arrange":-1}])"},
        {"waves/x.yaml",
         "x: {from: 1, waves: [{creeps: [[Rat, 1, 1]]}]}\ny: {map: forest, waves: [{creeps: [[Rat, 1, 1]]}]}",
         "waves/waveInfo.json", 2,
         R"({"level":[{"level":1,"file":"waves/x.json"},{"level":11,"file":"waves/w.json"}],"map_forest":{"file":"waves/y.json"}})"},
        {"tutorials/t.yaml",
         "t: [{touch: {x: 5, y: 6, isWideScreen: false}, until: TOUCH_DECK, text: greeting, balloon: above_left, at: "
         "A/B}]",
         "tutorials/t.json", 0,
         R"("endEvent":"TUTORIAL_EVENT_TOUCH_DECK","gestureType":0,"actionType":0,"isAllowTouchAnyWhere":false,)"
         R"("beginTouchPos":{"x":5,"y":6},"endTouchPos":{},"toolTip":{"delay":0,"text":"greeting","position":{"nodePath":"A/B","type":3}})"},
        {"layouts/Shop.yaml", "children: {B$i: {repeat: 2, type: text, text: '$i', pos: [50%+$(20 * i - 30), 7]}}",
         "layouts/Shop.json", 0,
         R"({"children":{"B1":{"type":"text","text":"1","pos":["50%-10",7]},"B2":{"type":"text","text":"2","pos":["50%+10",7]}}})"},
    };
    for (const auto& row : cases) {
        write(row.source, row.text);
        compile();
        EXPECT_THAT(stored(row.asset, row.encryptions), HasSubstr(row.expected));
    }

    // The key inside the source decides the path of the output: ui/puff and not p. The second
    // number of the pair is the variance.
    write("particles/p.yaml", "ui/puff: {life: [2, 0.5]}");
    compile();
    EXPECT_EQ(engine::parsePropertyList(stored("particles/ui/puff.plist"))["lifeVariance"].asDouble(), 0.5);
}

TEST_F(ContentData, TablesAndTextsFillTheEncryptedDatabase) {
    // The comment line, the blank line and the carriage return must leave no trace in the table.
    // In the quoted cell the comma belongs to the text and a doubled quote stands for one. In the
    // last row the empty cell becomes NULL and the blank before plain is dropped.
    write("tables/Thing.csv", "# things\nId,Index,Name\n\n2,1.5,\"Tom's \"\"hat\"\", red\"\r\n1,, plain\n");
    compile();
    Connection database(asset("gamedata"), databaseKey());
    // True for exactly one matching row. A query that fails counts as no rows and so as false.
    const auto holds = [&](const std::string& query) { return database.run(query).value_or(Rows()).size() == 1; };
    // The row with Id 2 stands first in the source and must have rowid 1, so rows are stored in
    // the order of the source and not by Id.
    EXPECT_TRUE(
        holds(R"(SELECT 1 FROM Thing WHERE rowid = 1 AND Id = 2 AND "Index" = 1.5 AND Name = 'Tom''s "hat", red')"));
    EXPECT_TRUE(holds(R"(SELECT 1 FROM Thing WHERE Id = 1 AND "Index" IS NULL AND Name = 'plain')"));
    EXPECT_TRUE(holds("SELECT 1 FROM GameLanguage WHERE Id = 'greeting' AND Polish = 'Hello, %s: 100%% = %d\nbye'"));
    // The file is read here without a key, so the texts must not show in its raw bytes.
    EXPECT_THAT(stored("gamedata"), Not(HasSubstr("Hello")));
}

// Each row puts one mistake into a folder that is otherwise in order, and expects one fault at the
// line of the mistake. The source is put back after each row.
TEST_F(ContentData, BadSourcesAreReportedWithFileAndLine) {
    const struct {
        const char* source;
        const char* text;
        // A part of the message, since some messages go on to name details, and all of them start
        // with the folder.
        const char* fault;
    } cases[] = {
        {"prefabs/x.yaml", "A:\n  Heal: {\n  B: [", "x.yaml:3: error: this is not YAML"},
        {"prefabs/x.yaml", "A:\n  Heel:", "x.yaml:2: error: unknown component 'Heel' (did you mean 'Heal'?)"},
        {"prefabs/x.yaml", "A:\n  Heal:\n    MaxHp: 1",
         "x.yaml:3: error: HealComp has no field 'MaxHp' (did you mean 'MaxHP'?)"},
        {"prefabs/x.yaml", "A:\n  Heal: {MaxHP: lots}", "x.yaml:2: error: expected a number, not 'lots'"},
        {"prefabs/x.yaml", "A:\n  Element: {ElementType: Mud}", "x.yaml:2: error: unknown ElementType 'Mud'"},
        {"prefabs/x.yaml", "A:\n  Explosion: {FxExplosion: Rot}",
         "x.yaml:2: error: there is no prefab 'Rot' (did you mean 'Rat'?)"},
        {"prefabs/x.yaml", "A:\n  Sound: {SoundUrl: {die: eek}}", "x.yaml:2: error: there is no file 'sound/eek.mp3'"},
        {"prefabs/x.yaml", "\nRat:", "x.yaml:2: error: 'Rat' is defined twice (also in prefabs/rat.yaml:1)"},
        {"prefabs/x.yaml", "A:\n  MeleeAttack:", "x.yaml:2: error: MeleeAttackComp does nothing without AttackComp"},
        {"prefabs/x.yaml",
         "A:\n  Transform:\n  Transform/2:", "x.yaml:3: error: an object takes only one TransformComp"},
        {"prefabs/x.yaml", "A:\n  Critical: {Probability: 5}", "x.yaml:2: error: CriticalComp needs 'Duration'"},
        {"prefabs/x.yaml",
         "A:\n  tags: [Projectile, BattleOnly]\n  Team:", "x.yaml:3: error: a projectile must not have"},
        {"prefabs/x.yaml", "A:\n  tags: Monster", "x.yaml:1: error: monsters, projectiles and summons need the tag"},
        {"skills/x.yaml",
         "a:\n  Penetration:\n  AfterImpact:", "x.yaml:3: error: AfterImpactComp must stand before PenetrationComp"},
        {"skills/x.yaml", "a:\n  ModifySkill:\n  Stun:", "x.yaml:3: error: nothing after a ModifySkillComp"},
        {"skills/x.yaml", "a:\n  BuffCreateObject:\n  DelaySkill:\n  TransferDamage:",
         "x.yaml:4: error: TransferDamageComp must follow"},
        {"skills/x.yaml", "a:\n  SkillUpgrade: {CompName: DamageComp, DataHandle: Damage}\n  Damage:",
         "x.yaml:2: error: no DamageComp stands before"},
        {"machines/x.yaml", "a:\n  states:\n    s: {logic: AISneak}",
         "x.yaml:3: error: there is no AI state 'AISneak'"},
        {"machines/x.yaml", "a:\n  states:\n    s: {logic: AISeek, to: {s: hasTargt}}",
         "x.yaml:3: error: unknown parameter 'hasTargt'"},
        {"triggers/x.yaml", "a:\n  when: dead == 1", "x.yaml:2: error: the flag 'dead' cannot be compared"},
        {"animators/x.yaml", "a:\n  states:\n    s: {play: swim}", "x.yaml:3: error: there is no animation 'swim'"},
        {"animators/x.yaml", "a:\n  states:\n    s: {play: swing, triggerTime: 0.5}",
         "x.yaml:3: error: the trigger time 0.5 is never reached"},
        {"animators/x.yaml", "a:\n  states:\n    s: {play: swing, to: {s: speed == 0}}",
         "x.yaml:3: error: an animator cannot test 'speed'"},
        {"animators/x.yaml", "a:\n  states:\n    s: {play: swing, to: {walk: speed > 0}}\n    walk: {play: swing}",
         "x.yaml:3: error: a unit that gains speed stands still in 'walk'"},
        {"waves/x.yaml", "a:\n  map: castle\n  waves:\n  - creeps: [[Rat, 1, 1]]",
         "x.yaml:4: error: a castle wave needs a unit"},
        {"layouts/X.yaml", "children:\n  A: {key: greting}", "X.yaml:2: error: there is no text key 'greting'"},
        {"layouts/X.yaml", "children:\n  A: {picture: a.png}", "X.yaml:2: error: there is no picture 'a.png'"},
        {"layouts/X.yaml", "children:\n  A: {visibel: true}", "X.yaml:2: error: unknown key 'visibel'"},
        {"tables/Crafting.csv", "BilletId,Quantity\n-1,1\n4,1", "Crafting.csv:3: error: there is no row 'Billet/4'"},
        {"tables/Fame.csv", "Id,Point\n1,5\n3,9", "Fame.csv:3: error: the ids run from 1"},
        {"tables/Fame.csv", "Id,Point\n\"1\n\",5\n2", "Fame.csv:4: error: 1 cells under 2 columns"},
        {"text/polish.txt", "# none", "english.txt:1: error: 'greeting' is missing in text/polish.txt"},
        {"text/polish.txt", "\ngreeting = %d %s", "polish.txt:2: error: 'greeting' has the placeholders [%d %s]"},
    };
    for (const auto& row : cases) {
        // Holds the text that the row is about to overwrite, or nothing if the row adds a new
        // file. Only text/polish.txt exists beforehand.
        const std::optional<std::string> sound = readFile(content() / row.source);
        write(row.source, row.text);
        const std::vector<Diagnostic> faults = run().faults;
        // More than one would mean that a mistake sets off further faults, or that an earlier row
        // was not undone.
        EXPECT_EQ(faults.size(), 1U) << row.text;
        // The check above does not stop the test, so an empty list has to be caught before front
        // is called.
        EXPECT_THAT(faults.empty() ? "" : describe(faults.front()), HasSubstr(row.fault));
        // Without this the next rows would report this mistake again, and a removed polish.txt
        // would leave its language without texts.
        if (sound)
            write(row.source, *sound);
        else
            std::filesystem::remove(content() / row.source);
    }
}

} // namespace
} // namespace ferrowick::content
