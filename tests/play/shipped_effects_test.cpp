/*
 * Runs each listed effect on a small staged field and checks what it does, what it leaves behind
 * and how it looks. The table drives both the parameterised test and the picture test, and begin()
 * clears the field, places a caster and three rats and starts one effect. From there the tests
 * only let time pass, so the result comes from the effect and not from units acting by themselves.
 * The units list is shared state: its first entry is the caster and its second the target until
 * expectCalmField() shortens it.
 */
#include "components/combat/skill.h"
#include "components/combat/skill_component_data.h"
#include "components/combat/skill_manager.h"
#include "components/effects/status.h"
#include "components/effects/visual_effects.h"
#include "core/events/progress_events.h"
#include "core/prefab/spawn.h"
#include "core/scene/render_comp.h"
#include "engine/scene/sprite.h"
#include "game/play_areas.h"
#include "render/animation/animator_comp.h"
#include "support/captured_log.h"
#include "support/effect_arena.h"
#include "support/screenshot.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace ferrowick::test {
namespace {

/// Hit points that no shipped effect uses up, and the time by which each is over.
constexpr float kSturdy = 5000;
constexpr float kLongestEffect = 9;

enum class Start { Skill, OnTarget, FromAbove, AmongHeroes };
// Decides which check follows the effect: lost hit points, a target or caster pushed far enough
// along x, or merely an extra object on the field at the peak.
enum class Job { Hurts, MovesTarget, MovesCaster, Shows };

/// One shipped effect: a skill file that the caster uses, or a prefab that appears at the target.
struct Show {
    // Serves as skill file name, prefab name, test name and screenshot name at once, so it has to
    // match the shipped content exactly.
    std::string name;
    Start start;
    /// Seconds until it is in full swing.
    float peak;
    Job job = Job::Hurts;
    std::string casterRig = "hero_mage";
    // Ignored for AmongHeroes, where begin() places the caster 60 units left of the target
    // instead.
    float casterX = 600;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const Show& show, std::ostream* out) { *out << show.name; }

const std::vector<Show> kShows{
    {"Burning_Ground", Start::OnTarget, 1},
    {"Poison_Pool", Start::OnTarget, 1},
    {"Poison_Cloud", Start::AmongHeroes, 1},
    {"Whirlwind", Start::OnTarget, 0.9f},
    {"Arrow_Rain", Start::OnTarget, 0.9f},
    {"Frost_Blast", Start::OnTarget, 0.35f},
    {"Thunder_Blast", Start::OnTarget, 0.12f},
    {"Teleport_Gate", Start::OnTarget, 0.55f, Job::MovesTarget},
    {"Shock_Wave", Start::AmongHeroes, 0.2f},
    {"FxSnowmanExplose", Start::AmongHeroes, 0.2f},
    {"Bomb", Start::FromAbove, 0.75f},
    {"Shot_Cannonball", Start::FromAbove, 0.5f},
    {"flame_jet", Start::Skill, 1, Job::Hurts, "gadget_flamethrower"},
    {"laser", Start::Skill, 1, Job::Hurts, "gadget_sunlens", 440},
    {"lightning", Start::Skill, 0.1f},
    {"chain_lightning", Start::Skill, 0.1f, Job::Hurts, "gadget_stormcoil"},
    {"dash", Start::Skill, 0.3f, Job::Hurts, "fame_ram", 700},
    {"knock_out", Start::Skill, 1.7f, Job::Hurts, "hero_brawler", 840},
    {"leap", Start::Skill, 0.3f, Job::MovesCaster, "monster_spiderling", 1100},
    {"rider", Start::Skill, 0.3f, Job::Shows},
    {"shield_bubble", Start::Skill, 1, Job::Shows, "hero_knight"},
};

/// A caster and three rats, all without a will of their own, so that only the effect acts.
class ShippedEffects : public EffectArena {
protected:
    static constexpr Vec3 kSpot{900, 250, 0};

    explicit ShippedEffects(const engine::StageOptions& options = {}) : EffectArena(options) { loadShippedContent(); }

    void begin(const Show& show) {
        // Some effects leave a last flash as they go.
        while (objectCount() > 0)
            GameManager::instance().getAllGameObjects().front()->selfRemove();
        const float casterX = show.start == Start::AmongHeroes ? kSpot.x - 60 : show.casterX;
        // The order matters, because caster() and target() read places 0 and 1. Equipping the
        // caster needs the target, so the list has to be filled first.
        units = {field("Hero_Knight", {casterX, kSpot.y, 0}), field("Monster_Rat", kSpot),
                 field("Monster_Rat", kSpot + Vec3(120, 40, 0)), field("Monster_Rat", kSpot + Vec3(230, -50, 0))};
        equipCaster(show.casterRig);
        step();

        if (show.start == Start::Skill)
            useSkill(show.name);
        else
            conjure(show);
    }

    const GameObjectPtr& caster() const { return units[0]; }
    const GameObjectPtr& target() const { return units[1]; }
    static std::size_t objectCount() { return GameManager::instance().getObjectCount(); }

    std::vector<GameObjectPtr> units;

private:
    static GameObjectPtr field(const char* prefab, Vec3 position) {
        return spawnAt(prefab, position, [](const GameObjectPtr& unit) {
            // Without state machine and skills a unit neither walks nor attacks by itself, so any
            // lost hit point or change of place can be put down to the effect.
            unit->removeAllComponents(ComponentType::FSM);
            unit->removeAllComponents<SkillComp>();
            unit->get<HealComp>()->resetToBaseHP(kSturdy);
        });
    }

    void equipCaster(const std::string& rig) {
        // The prefab's own animator goes first, so that get<AnimatorComp>() in useSkill() finds
        // the one with the rig of this show.
        caster()->removeFirst<AnimatorComp>();
        caster()->add<AnimatorComp>(
            [&](auto& animator) { animator.setFileUrl(fmt::format("animators/{}.json", rig)); });
        if (rig.starts_with("gadget"))
            caster()->get<RenderComp>()->setAnchorPoint(Vec2(0.5f));
        caster()->get<TargetComp>()->setTarget(target());
        addBox(*caster(), CollisionBit::Dash);

        // This skill is not added to the caster as a component. It is handed to the manager as the
        // current skill, so that effects which ask for the aimed spot find kSpot there.
        const auto aimed = std::make_shared<SkillComp>();
        aimed->setTargetPosition(Vec2(kSpot));
        caster()->getOrAdd<SkillManagerComp>()->setCurrentSkill(aimed);
    }

    void useSkill(const std::string& name) {
        // Only the brawler has this animation, which leads into his leap.
        caster()->get<AnimatorComp>()->setTrigger("seize");
        SkillComponentData skill;
        // The name becomes a path, so "laser" loads skills/laser.skill. The components it
        // describes are then put on the caster, and the data object itself ends with this
        // function.
        skill.loadComponentPrefabData(fmt::format("skills/{}.skill", name), /*level=*/0);
        skill.addCompToObject(caster(), nullptr);
    }

    void conjure(const Show& show) {
        // An effect from above starts 200 units over the target's spot and has to fall; the others
        // start on the ground.
        const GameObjectPtr effect = spawnAt(show.name, kSpot + Vec3(0, 0, show.start == Start::FromAbove ? 200 : 0));
        // The effect gets a copy of the caster's team, and a projectile a copy of the caster's
        // damage too, since no skill has set these for a prefab that is spawned directly.
        effect->addComponent(caster()->get<TeamComp>()->clone());
        if (effect->containTag(Tag::Projectile))
            effect->addComponent(caster()->get<DamageComp>()->clone());
    }
};

class EffectShipped : public ShippedEffects, public testing::WithParamInterface<Show> {
protected:
    void expectCalmField() {
        // Dead and removed units are dropped first, so the object count must equal the survivors.
        // After the target's death that means three units and three objects, and one forgotten
        // effect makes it four. Places in the list shift here, so caster() and target() are not to
        // be used again until the next begin().
        std::erase_if(units, [](const GameObjectPtr& unit) { return !isInPlay(unit); });
        EXPECT_EQ(objectCount(), units.size());
        for (const GameObjectPtr& unit : units) {
            EXPECT_TRUE(unit->get<StatusComp>()->isAllowMove());
            EXPECT_TRUE(unit->has<TargetableComp>());
            EXPECT_FALSE(resists(*unit, Resistance::HealthLoss) || resists(*unit, Resistance::KnockBack));
            EXPECT_TRUE(PlayAreas::getLimitedArea().contains(Vec2(positionOf(unit))));
            EXPECT_EQ(positionOf(unit).z, 0);
        }
    }
};

TEST_P(EffectShipped, DoesItsJobAndLeavesNothingBehindWhoeverGoesHalfway) {
    const Show& show = GetParam();
    const CapturedLog log;

    begin(show);
    runFor(show.peak);
    // Taken at the peak, because a short effect may be gone three seconds later. With four units
    // on the field, a fifth object is the sign of the effect.
    const bool isShown = objectCount() > units.size();
    runFor(3);
    switch (show.job) {
    case Job::Hurts:
        // The lowest of the four values is enough, so it does not matter which unit is hit.
        EXPECT_LT(std::min({hpOf(units[0]), hpOf(units[1]), hpOf(units[2]), hpOf(units[3])}), kSturdy);
        break;
    case Job::MovesTarget: EXPECT_GT(positionOf(target()).x, kSpot.x + 100); break;
    // The leap starts at 1100 and has to carry its caster below 1000, towards the target at 900.
    case Job::MovesCaster: EXPECT_LT(positionOf(caster()).x, show.casterX - 100); break;
    case Job::Shows: EXPECT_TRUE(isShown); break;
    }
    // Its death ends a knock-out, which would otherwise go on for minutes.
    target()->get<HealComp>()->setCurrentHP(0);
    runFor(kLongestEffect);
    expectCalmField();

    // Both runs start afresh and remove one unit in full swing, which shows whether the effect
    // copes with losing its owner or its victim.
    for (const bool isCasterRemoved : {true, false}) {
        SCOPED_TRACE(isCasterRemoved ? "without the caster" : "without the target");
        begin(show);
        runFor(show.peak);
        (isCasterRemoved ? caster() : target())->selfRemove();
        runFor(kLongestEffect);
        expectCalmField();
    }
    EXPECT_EQ(log.warnings(), std::vector<std::string>{});
}

// GoogleTest accepts letters, digits and underscores in these names and wants them unique, so a
// second row with the same name would stop the suite.
INSTANTIATE_TEST_SUITE_P(EffectCast, EffectShipped, testing::ValuesIn(kShows),
                         [](const auto& row) { return row.param.name; });

class EffectPictures : public ShippedEffects {
protected:
    EffectPictures() : ShippedEffects({.mode = displayMode(wantsScreenshots())}) {
        for (const char* picture : {"res/bg/bg1.png", "res/bg/bg2.png", "res/bg/bg3.png"}) {
            const auto scenery = engine::makeRef<engine::Sprite>(picture);
            scenery->setAnchor({0, 0});
            layer().addChild(scenery);
        }
    }
};

TEST_F(EffectPictures, EachEffectIsDrawnInFullSwing) {
    const CapturedLog log;
    for (const Show& show : kShows) {
        begin(show);
        runFor(show.peak);
        saveScreenshot("effects/" + show.name);
    }
    // The caster is still the one from the last show, as nothing has cleared the field since. The
    // component is added before the event is published, so that it is there to answer.
    caster()->add<FxLootComp>();
    publish(TakeLootEvent{.value = 1});
    runFor(0.3f);
    saveScreenshot("effects/loot_pop");
    EXPECT_EQ(log.warnings(), std::vector<std::string>{});
}

} // namespace
} // namespace ferrowick::test
