/*
 * Pays out loot in answer to two events. A death asks for bonuses on each loot and then either
 * publishes `TakeLootEvent` at once, throws a pick-up that holds a copy of the loot's data, or
 * leaves gift coins where they are. A touch shows the mark, publishes the same event and takes the
 * loot component off, which is what keeps a second touch from paying again.
 */
#include "systems/battle/loot_system.h"

#include "components/effects/lifetime.h"
#include "components/effects/loot.h"
#include "core/events/progress_events.h"
#include "core/physics/physics_comp.h"
#include "core/prefab/spawn.h"
#include "core/scene/transform_comp.h"
#include "engine/base/random.h"
#include "game/brindor_game.h"
#include "render/drawables/flat_drawables.h"
#include "render/drawables/sub_visuals.h"
#include "systems/battle/floating_marks.h"

namespace ferrowick {
namespace {

constexpr std::string_view kPickUpPrefab = "MaterialRepresent";

// A pick-up is thrown off the road, to the nearer side, where no finger aimed at it hits a unit.
constexpr float kThrowHeightSpeed = 550;
constexpr int kThrowScatter = 20;
constexpr float kRoadMiddle = 300;
constexpr float kFarVerge = 550;
constexpr float kNearVerge = 0;
constexpr float kBeyondNearVerge = -50;
/// A material that drops beyond this is thrown back into view.
constexpr float kScreenEdge = 1250;
constexpr float kWellInView = 1150;

// An id that finds no item gives an empty name instead of a read through null.
template <class Item>
std::string avatarOf(const Item* item) {
    return item ? item->getAvatar() : std::string();
}

std::string pictureOf(const LootComp& loot) {
    BrindorGame& game = BrindorGame::instance();
    return loot.getLootType() == LootType::Material ? avatarOf(game.getMaterial(loot.getLootId()))
                                                    : avatarOf(game.getCommonItem(loot.getLootId()));
}

// The x and y speeds equal the distance to the target, so the pick-up covers it in one unit of
// time, give or take the scatter of 20. From y 400 it heads for the far verge at 150; from y 200 a
// far throw gets -250 and one into view -200.
Vec3 throwVelocity(Toss toss, Vec3 from) {
    const auto scatter = [] { return static_cast<float>(engine::random::between(-kThrowScatter, kThrowScatter)); };
    const bool staysInView = toss == Toss::IntoView;
    const float nearVerge = staysInView ? kNearVerge : kBeyondNearVerge;
    // Only a throw that has to stay in view is pulled back: from x 1300 it gets 1150 - 1300 =
    // -150, plus scatter.
    const float x = scatter() + (staysInView && from.x >= kScreenEdge ? kWellInView - from.x : 0);
    const float y = scatter() + (from.y > kRoadMiddle ? kFarVerge : nearVerge) - from.y;
    return {x, y, kThrowHeightSpeed};
}

void handOver(LootComp& loot) {
    // The event reads the loot's fields, so it goes out before the component is removed. Callers
    // must not use `loot` afterwards.
    publish(TakeLootEvent{.lootId = loot.getLootId(), .lootType = loot.getLootType(), .value = loot.getValue()});
    loot.removeFromObject();
}

void collectPickUp(GameObject& pickUp, LootComp& loot) {
    if (const auto* transform = pickUp.get<TransformComp>()) {
        // The picture is looked up from the loot, so the mark has to come before the hand-over.
        showPickUp(transform->getRenderedPosition(), pictureOf(loot));
        if (auto* destroy = pickUp.get<DestroyComp>())
            destroy->setDelayTime(0);
    }
    handOver(loot);
}

// Gift coins pay the loot's own value; no `BuffLootEvent` is published on this path.
void collectGift(GameObject& carrier, LootComp& loot) {
    carrier.removeAllComponents<SubSpriteComp>();
    if (const auto* transform = carrier.get<TransformComp>()) {
        showGiftCoins(transform->getRenderedPosition(), loot.getValue());
        handOver(loot);
    }
}

} // namespace

float buffedValueOf(const LootComp& loot) {
    float amount = loot.getValue();
    // Handlers change the result through a pointer to this local, so they must write before
    // `publish` returns and must not keep the pointer. If none writes, the loot's own value comes
    // back.
    publish(BuffLootEvent{.lootType = loot.getLootType(), .value = loot.getValue(), .amount = &amount});
    return amount;
}

void throwPickUp(const LootComp& loot, Toss toss) {
    const auto* carrier = loot.sibling<TransformComp>();
    if (!carrier)
        return;
    const Vec3 from = carrier->getPosition();
    // The callback captures locals by reference and so relies on running before `spawnAt` returns.
    // It replaces the loot data of the prefab with the carrier's, including the value without
    // bonuses.
    spawnAt(kPickUpPrefab, from, [&](const GameObjectPtr& pickUp) {
        if (auto* carried = pickUp->get<LootComp>()) {
            carried->setLootId(loot.getLootId());
            carried->setLootType(loot.getLootType());
            carried->setValue(loot.getValue());
        }
        if (auto* sprite = pickUp->get<SpriteComp>())
            sprite->setTextureName(pictureOf(loot));
        if (auto* physics = pickUp->get<PhysicsComp>())
            physics->setVelocity(throwVelocity(toss, from));
    });
}

void onLootCoin(const GameObject& body, float amount) {
    if (const auto* transform = body.get<TransformComp>())
        showCoinDrop(transform->getRenderedPosition(), amount);
}

void dropLoot(const LootComp& loot, float amount) {
    switch (loot.getLootType()) {
    case LootType::GiftCoin: break;
    case LootType::Material: throwPickUp(loot, Toss::IntoView); break;
    case LootType::CommonItem: throwPickUp(loot, Toss::Far); break;
    // Coins show their mark and then fall through to the payment that they share with experience.
    // `loot` must be attached to an object, which is dereferenced here.
    case LootType::Coin: onLootCoin(*loot.getGameObject(), amount); [[fallthrough]];
    default: publish(TakeLootEvent{.lootType = loot.getLootType(), .value = amount});
    }
}

void LootSystem::onStart() {
    subscribe(&LootSystem::onDead);
    subscribe(&LootSystem::onSelfTouch);
}

void LootSystem::onDead(const DeadEvent& event) const {
    if (!event.object)
        return;
    // The bonus event goes out for every loot, even for pick-ups and gift coins, where `dropLoot`
    // ignores the amount.
    for (const LootComp* loot : event.object->getComponents<LootComp>())
        dropLoot(*loot, buffedValueOf(*loot));
}

void LootSystem::onSelfTouch(const SelfTouchEvent& event) const {
    if (event.phase != TouchPhase::Began)
        return;
    // Coins and experience match neither branch, as they are paid at death and not by touch.
    for (LootComp* loot : event.object->getComponents<LootComp>()) {
        if (loot->getLootType() == LootType::Material || loot->getLootType() == LootType::CommonItem)
            collectPickUp(*event.object, *loot);
        else if (loot->getLootType() == LootType::GiftCoin)
            collectGift(*event.object, *loot);
    }
}

} // namespace ferrowick
