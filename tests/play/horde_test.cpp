/*
 * Sends monsters into the shipped game one at a time and waits for the visible signs of each one's
 * trick, then has archers alone finish the battle. A table row gives the monster, its signs in
 * order and any companion; Parade puts these in place of the normal wave, and the fixture shields
 * those who must last. Further tests win a battle on each of five maps and compare the campaign's
 * waves with the unlock waves of the characters. Signs look at the live game state at the moment
 * they are polled, so they have to be awaited while the game runs.
 */
#include "components/combat/energy.h"
#include "components/combat/health.h"
#include "components/combat/hit_modifiers.h"
#include "core/ecs/game_manager.h"
#include "core/ecs/system_manager.h"
#include "core/events/battle_events.h"
#include "core/scene/transform_comp.h"
#include "game/brindor_game.h"
#include "support/player.h"
#include "systems/battle/spawn_wave_system.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ferrowick::test {
namespace {

using Type = ComponentType;

// Null when nothing matches. With several objects of one prefab it gives the first, so it suits
// prefabs of which one is expected, or a plain question of presence.
GameObjectPtr find(std::string_view prefabName) {
    const auto objects = GameManager::instance().getAllGameObjects();
    const auto found = std::ranges::find(objects, prefabName, &GameObject::getPrefabName);
    return found == objects.end() ? nullptr : *found;
}

Vec3 placeOf(const GameObject& unit) { return unit.get<TransformComp>()->getPosition(); }

/// Something that can be seen on the field. It is given the monster that is on show.
using Sign = std::function<bool(const GameObject&)>;

// The closure keeps the pointer and not a copy of the text, so the name must outlive it, as a
// string literal does.
Sign appears(const char* prefab) {
    return [=](const GameObject&) { return find(prefab) != nullptr; };
}
Sign has(Type type) {
    return [=](const GameObject& monster) { return monster.getComponent(type) != nullptr; };
}
Sign is(Tag tag) {
    return [=](const GameObject& monster) { return monster.containTag(tag); };
}
// One unit with the tag is enough. The monster on show is not consulted, so an effect brought
// about by someone else would count as well.
Sign befalls(Tag side, Type type) {
    return [=](const GameObject&) {
        return std::ranges::any_of(GameManager::instance().getAllGameObjectsByTag(side),
                                   [&](const GameObjectPtr& unit) { return unit->getComponent(type) != nullptr; });
    };
}
// Measured against full health, so losses add up over the battle whoever caused them. With a
// maximum of 1000, a share of 0.02 asks for less than 980, and a share of 0 for any loss at all.
Sign robotLoses(float share) {
    return [=](const GameObject&) {
        const HealComp& health = *find("Robot")->get<HealComp>();
        return health.getCurrentHP() < health.getMaxHP() * (1 - share);
    };
}

bool drainsEnergy(const GameObject&) {
    const EnergyComp& energy = *find("Robot")->get<EnergyComp>();
    return energy.getCurrentEnergy() < energy.getMaxEnergy();
}
bool isInTheAir(const GameObject& monster) { return placeOf(monster).z > 100; }
bool isHittingTheKnight(const GameObject& monster) {
    // Compares identity, so a hit by another monster of the same prefab does not count.
    return find("Hero_Knight")->get<HealComp>()->getObjectLastHit().get() == &monster;
}
// Not being burrowed is also true before the mole digs in. The sign is meaningful because the
// table puts it after the one that waits for the burrow.
bool hasSurfacedAtTheRobot(const GameObject& monster) {
    return !monster.getComponent(Type::Burrow) && placeOf(monster).x < 600;
}
bool hasDroppedItsCargo(const GameObject&) {
    return std::ranges::any_of(GameManager::instance().getAllGameObjectsByTag(Tag::Ground), [](const auto& unit) {
        // A monster tagged as a walker but found higher than 100 can be told from the flyer that
        // carried it.
        return unit->containTag(Tag::Monster) && isInTheAir(*unit) && placeOf(*unit).x < 900;
    });
}
// Needs a monster that has a ReviveComp, since the result of the lookup is used unchecked.
bool isRising(const GameObject& monster) { return monster.get<ReviveComp>()->getIsReviving(); }

/// One monster, and the signs of its trick in the order in which they come.
struct Trick {
    // Serves as the prefab to create and look up, as the test's name and as part of the
    // screenshot's name. It must therefore be unique in the table and consist of letters, digits
    // and underscores.
    std::string monster;
    std::vector<Sign> signs;
    /// The trick is done in dying, so the monster is not kept alive for it.
    bool isLastAct = false;
    /// Someone to heal, to bless, or to keep the battle going.
    std::string companion{};
    Vec3 entry{kMonsterEntryX, 225, 0};
};

void PrintTo(const Trick& trick, std::ostream* out) { *out << trick.monster; }

/// The knight waits at its post until a foe comes within its active range, so it meets a lone monster from the field's
/// edge only late. A puffcap has fallen to the archers by then, out of the knight's reach, and a catapult rolls on into
/// the knight, which then takes every rock at the sling. These two start where the knight meets them at once: the
/// puffcap close to the post, so that the knight stands in its spores wherever the archers fell it.
constexpr Vec3 kBesideTheKnight{750, 225, 0};
constexpr Vec3 kInTheKnightsRange{1000, 225, 0};

// Signs are awaited one after another. Boss_Bullock has to be seen flying before its rock is
// looked for, and on the ground again before a hit on the knight counts. A row that sets its own
// entry must also spell out the fields before it, hence the empty companions.
const std::vector<Trick> kTricks{
    {"Monster_Slime", {isHittingTheKnight}},
    {"Monster_Slime_Large", {appears("Monster_Slime_Small")}, true},
    {"Monster_Rat", {has(Type::ExtraAttackSpeed)}},
    {"Monster_Bat", {drainsEnergy}},
    {"Monster_Toad", {appears("Shot_Spit"), befalls(Tag::Hero, Type::HealRegen)}},
    {"Monster_Beetle", {has(Type::ExtraArmor)}},
    {"Monster_Boar", {befalls(Tag::Hero, Type::TakeKnockBack), robotLoses(0)}},
    {"Monster_Puffcap",
     {appears("Spore_Cloud"), befalls(Tag::Hero, Type::Miss)},
     true,
     "Monster_Beetle",
     kBesideTheKnight},
    {"Monster_Spiderling", {isInTheAir, isHittingTheKnight}},
    {"Monster_Mole", {has(Type::Burrow), hasSurfacedAtTheRobot, robotLoses(0)}},
    {"Monster_Ghost", {has(Type::Invisible), appears("FxMiss"), befalls(Tag::PlayerUnit, Type::SkillBlocked)}},
    {"Monster_Crow", {hasDroppedItsCargo}},
    {"Monster_Snowman", {appears("FxSnowmanExplose"), robotLoses(0.02f)}, false, "Monster_Beetle"},
    {"SnowWind", {befalls(Tag::Hero, Type::TakeEffectMovement)}, false, "Monster_Beetle"},
    {"Monster_Catapult", {appears("Shot_Burning_Rock"), robotLoses(0.015f)}, false, "", kInTheKnightsRange},
    {"Monster_Mage",
     {appears("Fx_Heal"), befalls(Tag::PlayerUnit, Type::AttackBlocked), befalls(Tag::PlayerUnit, Type::Break)},
     false,
     "Monster_Beetle"},
    {"Monster_Infinity", {isRising}, true},
    {"Boss_Jaw", {has(Type::ExtraDamage), has(Type::ExtraMovement), befalls(Tag::Hero, Type::TakeStun)}},
    {"Boss_Golem", {appears("Slag_Wave"), befalls(Tag::Hero, Type::TakeKnockBack)}},
    {"Boss_Spider_Queen", {appears("Monster_Spiderling_Hatchling"), befalls(Tag::Hero, Type::TakeRoot)}},
    {"Boss_Anubis", {befalls(Tag::Monster, Type::ExtraHeal), appears("Shot_Gale")}, false, "Monster_Beetle"},
    {"Boss_Bullock", {is(Tag::Flying), appears("Monster_Bullock_Rock"), is(Tag::Ground), isHittingTheKnight}},
    {"Boss_Keep", {appears("Shot_Cannonball")}, false, "", {1150, 250, 0}},
};

/// Sends one monster and its companion in place of the wave.
class Parade final : public SpawnCustom {
public:
    explicit Parade(const Trick& trick) : trick_(trick) {}

    void onStart(int wave) override {
        setWave(wave);
        // Created at the start of the battle and not in update, so the test can look the monster
        // up right after its tap on the battle button.
        createMonster(trick_.monster, trick_.entry, Height::Natural);
        if (!trick_.companion.empty())
            createMonster(trick_.companion, {kMonsterEntryX, 300, 0}, Height::Natural);
    }
    void onEnd() override {}
    bool update(float) override { return true; }

private:
    // A reference, so the trick must outlive the spawner. The test passes its own parameter, which
    // lasts for the whole test.
    const Trick& trick_;
};

/// The running game, with an army of archers, the two first gadgets and the knight.
struct ShippedBattle {
    // Everything goes into the save before the player starts, so that the game loads with the army
    // and knight in place. The listener for the end is added here, ahead of any battle.
    void start(int wave, int armyLevel) {
        player.save.atWave(wave).withAccount("RobotLevel", 100).withAccount("ArcherLevel", armyLevel);
        player.save.owning("Hero_Knight", armyLevel).start().insertDeckCharacter(CharacterType::Hero, "Hero_Knight", 1);
        player.start();
        subscriptions.add<EndBattleEvent>([this](const EndBattleEvent& battle) { end = battle.typeEnd; });
    }

    void expectVictory() {
        // An empty end means that the battle is still going on. It is not cleared again, so a
        // fixture is good for one battle.
        ASSERT_TRUE(player.waitUntil([this] { return end.has_value(); }, 180));
        EXPECT_EQ(end, BattleEnd::Victory);
        // Leaves a second for the last monsters to be taken off the field before it is checked to
        // be empty.
        player.wait(1);
        EXPECT_TRUE(GameManager::instance().getAllGameObjectsByTag(Tag::Monster).empty());
    }

    Player player;
    Subscriptions subscriptions;
    std::optional<BattleEnd> end;
};

struct PlaythroughMonsters : testing::TestWithParam<Trick>, ShippedBattle {
    /// Whoever has a part in the trick lasts until it is done, whatever the game's balance.
    void shield(const GameObjectPtr& unit) {
        shields.emplace_back(unit->add<BlockDamageComp>([](BlockDamageComp& block) {
            block.setBlockType(AmountType::Percent);
            // Of a hit of 100, a block of 98 percent lets 2 through. Health still drops, so signs
            // that depend on being hit or hurt can still come.
            block.setBlockDamage(98);
        }));
    }

    void dropShields() {
        // A wearer may have left the field in the meantime, so each reference is tested before
        // use.
        for (const auto& block : shields)
            if (block)
                block->removeFromObject();
    }

    std::vector<ComponentRef<BlockDamageComp>> shields;
};

TEST_P(PlaythroughMonsters, DoesItsTrickAndFallsToArchersAlone) {
    const Trick& trick = GetParam();
    start(/*wave=*/16, /*armyLevel=*/4);
    // Must be handed over before the tap that begins the battle, because it applies to the next
    // one.
    SystemManager::instance().getSystem<SpawnWaveSystem>()->setNextCustomSpawner(std::make_unique<Parade>(trick));
    player.tap("Button_Battle");
    // Looked up once at the beginning and kept, since a trick done in dying is still being watched
    // when find might no longer turn the monster up.
    const GameObjectPtr monster = find(trick.monster);
    ASSERT_TRUE(monster);
    shield(find("Hero_Knight"));
    if (!trick.companion.empty())
        shield(find(trick.companion));
    // Monster_Slime_Large, for one, has to die before its small slimes appear, and a shield would
    // hold that up.
    if (!trick.isLastAct)
        shield(monster);

    for (std::size_t step = 0; step < trick.signs.size(); ++step) {
        // The limit of 90 applies to each sign separately. Once a sign has been seen it may pass
        // again, as the next steps do not ask for it.
        ASSERT_TRUE(player.waitUntil([&] { return trick.signs[step](*monster); }, 90)) << "sign " << step;
        player.wait(0.25f);
        player.screenshot(fmt::format("horde/{}_{}", trick.monster, step));
    }

    // The shields go first: at 98 percent blocked, the monster would need fifty times the damage
    // to fall. With the heroes removed and the archers raised from level 4 to 60, the victory is
    // the archers' own.
    dropShields();
    publish(RemoveAllCharacterEvent{});
    publish(ReloadArcherEvent{.level = 60});
    expectVictory();
}

INSTANTIATE_TEST_SUITE_P(PlaythroughHorde, PlaythroughMonsters, testing::ValuesIn(kTricks),
                         [](const auto& row) { return row.param.monster; });

struct Expedition {
    const char* name;
    int mapId;
    BattleMode mode;
};

void PrintTo(const Expedition& expedition, std::ostream* out) { *out << expedition.name; }

struct PlaythroughMaps : testing::TestWithParam<Expedition>, ShippedBattle {};

TEST_P(PlaythroughMaps, AStrongArmyWins) {
    start(/*wave=*/100, /*armyLevel=*/200);
    // Begun by an event, which carries the mode and the map directly, so no menu has to be walked
    // through.
    publish(BeginBattleEvent{.battleMode = GetParam().mode, .map = BrindorGame::instance().getMap(GetParam().mapId)});
    player.wait(5);
    player.screenshot(fmt::format("horde/{}", GetParam().name));
    expectVictory();
}

// The names become test names and picture names, so they keep to letters and underscores and do
// not repeat.
INSTANTIATE_TEST_SUITE_P(PlaythroughHorde, PlaythroughMaps,
                         testing::Values(Expedition{"castle", 1, BattleMode::Castle},
                                         Expedition{"forest", 11, BattleMode::Forest},
                                         Expedition{"mine", 21, BattleMode::Dungeon},
                                         Expedition{"web", 22, BattleMode::Dungeon},
                                         Expedition{"lava_cave", 23, BattleMode::Dungeon}),
                         [](const auto& row) { return row.param.name; });

TEST(ContentCampaign, HasABossInEveryFifthWaveAndUnlocksEachPageWhereItsMonsterFirstComes) {
    PreparedSave save;
    const BrindorGame& game = save.start();
    WaveLibrary library;
    std::map<std::string, int> firstWaves;
    for (int number = 1; number <= 150; ++number) {
        const std::optional<WaveInfo> wave = library.findWave(BattleMode::Wave, number, nullptr);
        ASSERT_TRUE(wave);
        // Holds both ways: wave 15 must have a boss, and wave 16 must not.
        EXPECT_EQ(!wave->boss.empty(), number % 5 == 0) << number;
        // An emplace leaves an existing entry alone. As the waves are walked upwards, a monster
        // met in wave 3 and again in wave 9 keeps 3.
        firstWaves.emplace(wave->boss, number);
        for (const CreepInfo& group : wave->creeps)
            firstWaves.emplace(group.name, number);
    }
    // The rock is brought into battle by Boss_Bullock, so its page is expected to unlock in that
    // boss's first wave.
    firstWaves["Monster_Bullock_Rock"] = firstWaves["Boss_Bullock"];

    for (const CharacterData& character : game.characters) {
        if (character.getCharacterType() == CharacterType::Monster && character.getId() != "Boss_Keep") {
            // A monster that no wave contains gets 0 from the map, so it passes just when its
            // unlock wave is 0 too.
            EXPECT_EQ(character.getWaveUnlock(), firstWaves[character.getId()]) << character.getId();
        }
    }
}

} // namespace
} // namespace ferrowick::test
