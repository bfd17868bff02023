/*
 * Puts every listed status on a unit of its own and takes one picture of all the signs, then
 * checks that the short-lived ones disappear. Lasting signs hang on their units as sprites,
 * particles or shaders, while the floating ones are objects of their own and are counted by
 * prefab. The timing matters: the attacks come just before the picture, so that their signs are
 * still in the air.
 */
#include "ai/fsm_comp.h"
#include "components/combat/health.h"
#include "core/ecs/game_manager.h"
#include "core/events/combat_events.h"
#include "core/prefab/spawn.h"
#include "render/drawables/sub_visuals.h"
#include "render/shaders/shader_comps.h"
#include "support/player.h"
#include "support/recipe.h"
#include "ui/battle/menu.h"

#include <gtest/gtest.h>

namespace ferrowick::test {
namespace {

using C = ComponentType;

/// Stands still, so that its signs are easy to find in the picture.
GameObjectPtr model(const char* prefab, Vec2 place) {
    // The unit keeps its other components, so it can still carry a status, be hit and die.
    GameObjectPtr unit = spawnAt(prefab, Vec3(place, 0));
    unit->removeAllComponents(C::Movement);
    unit->get<FSMComp>()->setIsBreak(true);
    unit->get<HealComp>()->resetToBaseHP(1000);
    return unit;
}

int countOf(std::string_view prefab) {
    return static_cast<int>(
        std::ranges::count(GameManager::instance().getAllGameObjects(), prefab, &GameObject::getPrefabName));
}

// The player fails the test for any picture, animation, shader or prefab that is missing.
TEST(StatusSigns, EverySignHasItsArtAndTheFloatingOnesGoByThemselves) {
    Player player;
    player.start();
    player.screen<GLayerMenu>()->setVisible(false);

    // Nine seconds outlast the little more than three that the test runs for, so no status ends
    // before the picture. Components name their time differently, hence the two fields.
    const Field lasting{"Duration", 9};
    const Field left{"CurrentDuration", 9};
    const Recipe statuses[] = {
        {C::TakeStun, {lasting}},         {C::TakeFear, {lasting}},       {C::TakeTaunt, {lasting}},
        {C::SkillBlocked, {lasting}},     {C::BuffMiss, {left}},          {C::TakeCharm, {lasting}},
        {C::PoisonElementEffect, {left}}, {C::WindElementEffect, {left}}, {C::TakeFreeze, {lasting}},
        {C::IceElementEffect, {lasting}},
    };
    Vec2 place{560, 340};
    for (const Recipe& status : statuses) {
        const auto victim = model("Monster_Rat", place);
        give(victim, status);
        EXPECT_TRUE(victim->has<SubSpriteComp>() || victim->has<SubParticleComp>() || victim->has<ShaderComp>());
        // Ten victims, 80 units apart, fill the row from x 560 to 1280.
        place.x += 80;
    }
    give(model("Monster_Slime", {1250, 160}), {C::Invisible});

    const auto blind = model("Hero_Knight", {600, 160});
    const auto keen = model("Hero_Knight", {800, 160});
    const auto target = model("Monster_Toad", {900, 160});
    const auto doomed = model("Monster_Slime", {1120, 160});
    give(blind, {C::Miss, {{"Probability", 100}}});
    give(keen, {C::BuffDamnation, {{"DamnationPercent", 100}}});
    give(keen, {C::Critical, {{"Probability", 75}, {"Duration", -1}}});
    player.wait(1);

    // This death happens while the keen knight carries his full-chance buff, which is what the
    // single Soul below depends on.
    doomed->get<HealComp>()->setCurrentHP(0);
    publish(DirectAttackEvent{.attacker = blind, .target = target});
    give(keen, {C::EffectViral, {{"LeapNumber", 2}, {"LeapRadius", 220}}});
    // A critical hit is a matter of chance, so the blow is repeated. At 75 in 100, twenty misses
    // in a row are practically ruled out, and stopping at the first hit keeps the count at exactly
    // one.
    for (int tries = 0; tries < 20 && countOf("FxCrit") == 0; ++tries)
        publish(DirectAttackEvent{.attacker = keen, .target = target});
    player.wait(0.22f);
    player.screenshot("status_signs");

    for (const char* prefab : {"FxMiss", "FxCrit", "Soul"})
        EXPECT_EQ(countOf(prefab), 1) << prefab;
    player.wait(2);
    // Two more seconds are enough for the floating signs to remove themselves; a count above zero
    // means that one was left behind.
    for (const char* prefab : {"FxMiss", "FxCrit", "Soul", "Effect_Thunder"})
        EXPECT_EQ(countOf(prefab), 0) << prefab;
}

} // namespace
} // namespace ferrowick::test
