/*
 * Fields each character of the player in a real battle and waits until the effect of each of its
 * skills can be seen. A table pairs a character with one predicate per skill, and the predicates
 * read either the objects in play or an account of hits, coin drops and deaths filled by event
 * listeners. In each frame the fixture makes up the pack of foes, uses the gadgets that are ready
 * and then asks the predicate. A last test compares the table with the game's own list of
 * characters.
 */
#include "components/combat/energy.h"
#include "components/combat/health.h"
#include "components/combat/ranged_attack.h"
#include "components/combat/skill.h"
#include "components/combat/stats.h"
#include "components/effects/crowd_control.h"
#include "components/effects/element_effects.h"
#include "components/effects/lifetime.h"
#include "core/ecs/game_manager.h"
#include "core/events/battle_events.h"
#include "core/events/combat_events.h"
#include "core/events/progress_events.h"
#include "core/scene/transform_comp.h"
#include "game/brindor_game.h"
#include "support/player.h"
#include "systems/battle/monsters.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace ferrowick::test {
namespace {

// In seconds, for each skill. The wait ends as soon as the effect is seen.
constexpr float kLongestWait = 60;
constexpr std::size_t kPackSize = 6;
constexpr int kFramesBetweenRepairs = 300;
// Where aimed gadgets are dragged to. Its x is also the line that a foe must pass before gadgets
// are used.
constexpr Vec2 kAim{700, 250};

// Works on a fresh list at each call, so the objects in it may leave play before the next one.
std::vector<GameObjectPtr> named(std::string_view prefabName) {
    std::vector<GameObjectPtr> objects = GameManager::instance().getAllGameObjects();
    std::erase_if(objects, [&](const GameObjectPtr& object) { return object->getPrefabName() != prefabName; });
    return objects;
}

/// A component of the first object of the prefab, which must be in play.
template <class T>
T& partOf(std::string_view prefabName) {
    // at() throws when no such object is in play, which fails the test instead of reading past the
    // end.
    return *named(prefabName).at(0)->get<T>();
}

std::vector<GameObjectPtr> foes() { return GameManager::instance().getAllGameObjectsByTag(Tag::Monster); }

/// What has happened in the battle so far.
struct Account {
    // Hits pile up over the whole battle and are not cleared between skills, so a predicate on
    // them looks back to the start.
    std::vector<HitEvent> hits;
    int coinDrops = 0;
    int deaths = 0;
};

/// Says whether a skill's effect can be seen at this moment.
using Effect = std::function<bool(const GameObject& unit, const Account&)>;

Effect appear(const char* prefabName, std::size_t count = 1) {
    return [=](const GameObject&, const Account&) { return named(prefabName).size() >= count; };
}

// Looks for the prefab that is named as the attacker, which can be a shot or a summoned unit
// instead of the character. A hit may have no attacker, and one that does no damage does not
// count.
Effect hitsBy(const char* prefabName) {
    return [=](const GameObject&, const Account& account) {
        return std::ranges::any_of(account.hits, [&](const HitEvent& hit) {
            return hit.damage > 0 && hit.attacker && hit.attacker->getPrefabName() == prefabName;
        });
    };
}

template <class Status>
Effect foesSuffer(int count = 1) {
    // Counts the foes that bear the status in this very frame, so it has to be seen before it
    // wears off.
    return [=](const GameObject&, const Account&) {
        return std::ranges::count_if(foes(), [](const GameObjectPtr& foe) { return foe->has<Status>(); }) >= count;
    };
}

// Turns a condition that needs neither the unit nor the account into an effect.
Effect holds(std::function<bool()> condition) {
    return [=](const GameObject&, const Account&) { return condition(); };
}

bool hitsHarder(const GameObject& unit, const Account&) {
    // The calculated damage exceeds the plain one only while something strengthens the unit.
    const auto* damage = unit.get<DamageComp>();
    return damage->getCalculatedDamage() > damage->getDamage();
}

bool reflects(const GameObject&, const Account& account) {
    return std::ranges::any_of(account.hits, [](const HitEvent& hit) { return hit.isReflected && hit.damage > 0; });
}

/// A foe has fallen to hits that add up to less than half its health.
bool knocksOut(const GameObject&, const Account& account) {
    // Tells a knockout from a death by plain damage: a foe with 1000 hit points that is dead after
    // hits of 300 in all counts, as 300 is less than 500. It relies on fallen foes staying in the
    // list for a while.
    return std::ranges::any_of(foes(), [&](const GameObjectPtr& foe) {
        float taken = 0;
        for (const HitEvent& hit : account.hits)
            taken += hit.target == foe ? hit.damage : 0;
        return foe->get<HealComp>()->getIsDead() && taken < foe->get<HealComp>()->getMaxHP() / 2;
    });
}

// True if at least one foe fits the condition.
bool isFoe(const std::function<bool(const GameObject&)>& so) {
    return std::ranges::any_of(foes(), [&](const GameObjectPtr& foe) { return so(*foe); });
}

Vec3 placeOf(const GameObject& object) { return object.get<TransformComp>()->getPosition(); }

// The number of effects must equal the number of the character's skills, as each skill is matched
// with the effect at its own index.
struct Row {
    const char* character;
    /// One for each of its skills, in their order.
    std::vector<Effect> effects;
    /// Whom its skills are to help.
    const char* ally = nullptr;
    /// Foes have this many times the character's damage as hit points.
    float toughness = 200;
};

/// Deals the unit a deadly blow in every frame.
bool survivesDeath(const GameObject& unit, const Account&) {
    // Looks before it strikes, so it sees what the game made of the blow in the frame before. A
    // unit saved by its skill stands at exactly 1 hit point. Without the skill the unit falls, and
    // the test ends when it leaves play.
    auto* health = unit.get<HealComp>();
    const bool hasSurvived = health->getCurrentHP() == 1;
    health->setCurrentHP(0);
    return hasSurvived;
}

// GoogleTest finds this by its name and uses it in messages, in place of the raw bytes of the row.
void PrintTo(const Row& row, std::ostream* out) { *out << row.character; }

// Lambdas with a captured value compare one frame with the next. They change their own state, so
// the test runs a copy and the table stays as it is.
const std::vector<Row> kRows{
    {"Gadget_ArrowShooter", {appear("Shot_Bolt", 3)}},
    {"Gadget_ArrowShooter_Twin", {appear("Shot_Bolt_Wind", 4)}},
    {"Gadget_ArrowShooter_Siege", {hitsHarder}},
    {"Gadget_CartonBox", {hitsBy("Summon_Kitten")}},
    {"Gadget_CartonBox_Fort",
     {hitsBy("Summon_Kitten_Fort"), appear("Summon_Kitten_Fort", 4),
      [waited = 0.f](const GameObject& fort, const Account&) mutable {
          // Looks for a cooldown that drops by more than 0.1 between two frames, as from 5 to 4.5,
          // which is more than the passing of a short frame takes off. In the first frame waited
          // is 0, so the difference cannot be positive.
          const float left = fort.get<SkillComp>()->getCurrentCoolDown();
          return std::exchange(waited, left) - left > 0.1f;
      }}},
    {"Gadget_FlameThrower", {hitsBy("Flame_Tip")}},
    {"Gadget_FlameThrower_Drake", {foesSuffer<TakeFearComp>()}},
    {"Gadget_Cannon", {foesSuffer<TakeStunComp>(2)}},
    {"Gadget_Cannon_Rocket", {hitsBy("Shot_Rocket")}},
    {"Gadget_IceBox", {foesSuffer<TakeFreezeComp>(2), holds([] {
                           return isFoe([](const GameObject& foe) {
                               // Any ice effect slows a foe by the usual percentage held by the
                               // manager, so only a stronger slowing counts. The sign is dropped,
                               // as a slowing may be stored as a negative change.
                               const auto* chill = foe.get<IceElementEffectComp>();
                               return chill && std::abs(chill->getSlowMovementPercent()) >
                                                   partOf<ElementStatComp>("BrindorManager").getIceSlowPercent();
                           });
                       })}},
    {"Gadget_StormCoil",
     {foesSuffer<TakeStunComp>(3),
      [before = 0.f](const GameObject&, const Account&) mutable {
          auto& pool = partOf<EnergyComp>("Robot");
          // With the robot's own regeneration at 0, a rise in energy has to come from elsewhere.
          // The check that last is above 0 passes over the first frame, which has nothing to
          // compare with.
          pool.setEnergyRegen(0);
          const float last = std::exchange(before, pool.getCurrentEnergy());
          return last > 0 && before > last;
      }}},
    {"Gadget_Cauldron", {foesSuffer<TakeEffectMovementComp>(2), foesSuffer<HealRegenComp>()}},
    {"Gadget_Kettle",
     {[before = 0.f](const GameObject&, const Account&) mutable {
          const float now = partOf<HealComp>("Robot").getCurrentHP();
          const float last = std::exchange(before, now);
          return last > 0 && now > last;
      },
      holds([] { return partOf<HealComp>("Hero_Mage").getMaxHP() > partOf<HealComp>("Hero_Mage").getBaseHP(); })},
     "Hero_Mage"},
    {"Gadget_Windmill", {hitsBy("Whirlwind"), holds([] {
                             // The whirlwind must be gone while a foe is still being knocked back,
                             // which separates this from the first effect.
                             return named("Whirlwind").empty() &&
                                    isFoe([](const GameObject& foe) { return foe.has<TakeKnockBackComp>(); });
                         })}},
    {"Gadget_SunLens", {hitsBy("Laser_Head")}},

    {"Hero_Knight", {foesSuffer<TakeTauntComp>(2), reflects}},
    {"Hero_Knight_Paladin", {foesSuffer<TakeTauntComp>(2), reflects, survivesDeath}},
    {"Hero_Ranger", {foesSuffer<TakeRootComp>(), appear("FxCrit")}},
    {"Hero_Ranger_Warden", {hitsBy("Hero_Ranger_Warden"), appear("FxMiss"), hitsBy("Arrow_Rain")}},
    {"Hero_Mage", {hitsBy("Hero_Mage")}},
    {"Hero_Mage_Archmage", {hitsBy("Hero_Mage_Archmage"), appear("Fx_Teleport")}},
    {"Hero_Brawler",
     {knocksOut, holds([] {
          // A stunned foe that is also more than 100 above the ground has been thrown into the
          // air.
          return isFoe([](const GameObject& foe) { return foe.has<TakeStunComp>() && placeOf(foe).z > 100; });
      })},
     nullptr,
     12},
    {"Hero_Builder", {hitsBy("Shot_Pea"), hitsBy("Summon_Mouse")}},
    {"Hero_Witch", {foesSuffer<TakeCharmComp>(), appear("Soul"), hitsHarder}, nullptr, 2},

    {"Pet_Owl",
     {holds([] {
          // The pet acts on the allied gadget, so the effect is read there: a cooldown below its
          // base value, and below it kittens that live longer than their base time.
          const auto& skill = partOf<SkillComp>("Gadget_CartonBox");
          return skill.getCoolDown() < skill.getBaseCoolDown();
      }),
      holds([] {
          return std::ranges::any_of(named("Summon_Kitten"), [](const GameObjectPtr& kitten) {
              return kitten->get<LifeTimeComp>()->getTime() > kitten->get<LifeTimeComp>()->getBaseTime();
          });
      })},
     "Gadget_CartonBox"},
    {"Pet_Magpie",
     {[](const GameObject&, const Account& account) { return account.deaths == 0 && account.coinDrops > 0; },
      [before = 0](const GameObject&, const Account& account) mutable {
          const bool hasFallen = std::ranges::any_of(
              named("Summon_Kitten"), [](const GameObjectPtr& kitten) { return kitten->get<HealComp>()->getIsDead(); });
          // The exchange stands first so that the count is brought up to date in each frame,
          // whether or not a kitten has fallen. Otherwise coins dropped earlier would count as
          // new.
          return std::exchange(before, account.coinDrops) < account.coinDrops && hasFallen;
      }},
     "Gadget_CartonBox"},
    {"Pet_Firefly",
     {holds([] { return named("Robot").at(0)->has<EnergyRegenComp>(); }), holds([] {
          const auto& skill = partOf<SkillComp>("Gadget_IceBox");
          return skill.getEnergy() < skill.getBaseEnergy();
      })},
     "Gadget_IceBox"},

    {"Fame_Peasant", {[](const GameObject& unit, const Account& account) {
         // Compares by object and not by prefab name: the hit must come from this very unit and
         // exceed its plain damage.
         return std::ranges::any_of(account.hits, [&](const HitEvent& hit) {
             return hit.attacker.get() == &unit && hit.damage > unit.get<DamageComp>()->getDamage();
         });
     }}},
    {"Fame_Ram", {foesSuffer<TakeStunComp>()}},
    {"Fame_Drake", {[](const GameObject& unit, const Account& account) {
         const auto* attack = unit.get<RangeAttackComp>();
         return attack->getCalculatedAttackSpeed() > attack->getBaseAttackSpeed() &&
                hitsBy("Shot_Fireball_Great")(unit, account);
     }}},
};

/// The real game, in a battle against a pack that is made up again whenever one of it falls. The archers stay at home,
/// so whatever befalls the pack is the fielded character's doing.
struct PlaythroughArmy : testing::TestWithParam<Row> {
    PlaythroughArmy() {
        // The save has to be complete before player.start() reads it. A Fame_ character must also
        // be unlocked and chosen there.
        player.save.withAccount("IsAlreadyInitital", 1).withAccount("RobotLevel", 45);
        if (std::string_view(row.character).starts_with("Fame_"))
            player.save.withAccount("IsUnlockedFame", 1).withAccount("FameBeast", std::string(row.character));
        player.start();
        // The listeners are in place before the battle begins, so the account misses nothing of
        // it.
        heard.add<HitEvent>([this](const HitEvent& hit) { account.hits.push_back(hit); });
        heard.add<DeadEvent>(
            [this](const DeadEvent& death) { account.deaths += death.object->containTag(Tag::Monster); });
        heard.add<TakeLootEvent>(
            [this](const TakeLootEvent& loot) { account.coinDrops += loot.lootType == LootType::Coin; });

        field(row.character, 1);
        if (row.ally)
            field(row.ally, 2);
        player.tap("Button_Battle");
        player.wait(1);
        // Removed only after the battle has run for a second, when the archers are in play.
        for (const GameObjectPtr& archer : GameManager::instance().getAllGameObjectsByTag(Tag::Archer))
            archer->selfRemove();
    }

    static void field(const char* character, int slot) {
        // The character type is cast straight to a slot type, so the values of the two
        // enumerations have to agree for the types fielded here.
        const auto type =
            static_cast<SlotType>(BrindorGame::instance().getCharacterData(character)->getCharacterType());
        const Vec2 place = type == SlotType::Gadget ? Vec2(440, 326)
                           : type == SlotType::Hero ? Vec2(630, 290)
                                                    : Vec2(52, 376);
        publish(AddCharacterEvent{.slotType = type, .slotIndex = slot, .characterId = character, .position = place});
    }

    /// Makes up the pack, and keeps the robot hurt but standing.
    void keepTheBattleGoing(const GameObject& unit) {
        // Counting starts at the foes still there: with four left, i runs over 4 and 5 and places
        // two at (920, 280) and (945, 300).
        for (std::size_t i = foes().size(); i < kPackSize; ++i) {
            const auto rank = static_cast<float>(i);
            placeMonster("Monster_Slime", {820 + 25 * rank, 200 + 20 * rank, 0}, Height::Natural);
        }
        const auto* damage = unit.get<DamageComp>();
        for (const GameObjectPtr& foe : foes())
            if (auto* health = foe->get<HealComp>(); std::ranges::count(hardened, foe) == 0) {
                // Done once for each foe, as setting it in each frame would heal them all the
                // time. A unit with 50 damage gives its foes 200 * 50 = 10000 hit points, but only
                // 2 * 50 = 100 where the toughness is 2. A unit that deals no damage counts as 1.
                health->resetToBaseHP(row.toughness * (damage ? damage->getDamage() : 1));
                hardened.push_back(foe);
            }
        // Happens in frame 0 and then every 300 frames. Half health keeps the robot from falling
        // and leaves room for healing to be seen.
        if (auto& robot = partOf<HealComp>("Robot"); frame % kFramesBetweenRepairs == 0)
            robot.setCurrentHP(robot.getMaxHP() / 2);
    }

    /// Uses each gadget as soon as it is ready and the pack is near.
    void useGadgets() {
        // Gadgets used before a foe has come within reach would be wasted on empty ground.
        if (!isFoe([](const GameObject& foe) { return placeOf(foe).x < kAim.x; }))
            return;
        for (const GameObjectPtr& gadget : GameManager::instance().getAllGameObjectsByTag(Tag::PlayerUnit)) {
            const SkillComp& skill = *gadget->get<SkillComp>();
            const Vec2 place = gadget->get<TransformComp>()->getRenderedPosition();
            const bool isToggle = skill.getSkillType() == SkillComp::SkillType::Toggle;
            // A toggle that is on is left alone, because another tap would switch it off. Other
            // skills are passed over while they cool down or are running.
            if (isToggle ? skill.getIsToggleOn() : !skill.isReady() || skill.isInUse())
                continue;
            if (skill.needsAiming())
                player.drag(place, kAim);
            else
                player.tapAt(place);
        }
    }

    // Declared first, as the constructor already reads it to prepare the save and field the
    // character.
    const Row& row = GetParam();
    Player player;
    Subscriptions heard;
    Account account;
    std::vector<GameObjectPtr> hardened;
    int frame = 0;
};

TEST_P(PlaythroughArmy, EverySkillHasItsEffect) {
    const GameObjectPtr unit = named(row.character).at(0);
    const CharacterData& character = *BrindorGame::instance().getCharacterData(row.character);
    // Both the object in play and the design data must agree with the table, or the indexes below
    // would pair a skill with the wrong effect.
    ASSERT_EQ(unit->getComponentCount<SkillComp>(), row.effects.size());
    ASSERT_EQ(character.skills.size(), row.effects.size());

    for (std::size_t i = 0; i < row.effects.size(); ++i) {
        // A copy, so that the state in a lambda starts afresh and the constant table is not
        // touched.
        Effect effect = row.effects[i];
        const auto isSeen = [&] {
            keepTheBattleGoing(*unit);
            useGadgets();
            ++frame;
            // A unit that has left play ends the wait at once and is not handed to the effect. The
            // ASSERT_TRUE below then reports it, since the wait itself counts as a success.
            return !isInPlay(unit) || effect(*unit, account);
        };
        // A missing effect is noted and the remaining skills are still tried, whereas a lost unit
        // ends the test.
        EXPECT_TRUE(player.waitUntil(isSeen, kLongestWait)) << character.skills[i].getName();
        ASSERT_TRUE(isInPlay(unit)) << character.skills[i].getName();
        player.wait(0.15f);
        player.screenshot(fmt::format("army/{}_{}", row.character, i + 1));
    }
}

// The table has to be defined above this line, as it is read while the file's globals are set up.
// The character's name becomes part of the test's name, so it must be unique and consist of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, PlaythroughArmy, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& test) { return std::string(test.param.character); });

TEST(PlaythroughRoster, HasARowForEveryCharacterOfThePlayer) {
    PreparedSave save;
    for (const CharacterData& character : save.start().characters) {
        // Monsters and the archers are not fielded by this test and need no row.
        if (character.getCharacterType() != CharacterType::Monster && !character.getId().starts_with("Archer_")) {
            // Exactly 1 catches a character that was forgotten as well as one that is listed
            // twice.
            EXPECT_EQ(std::ranges::count(kRows, character.getId(), &Row::character), 1) << character.getId();
        }
    }
}

} // namespace
} // namespace ferrowick::test
