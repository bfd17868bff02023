/*
 * Builds deck characters from an AddCharacterEvent and repositions them while they are dragged.
 * Creation picks a path by slot type: gadgets and heroes take their level from the player's
 * record, while pets have no record and get skills of level 1. Placement turns a point on the
 * screen into a field position of x, depth and height, where depth and height together make up the
 * screen's vertical. The draw order is set from the slot, and a drag overrides it until it ends.
 */
#include "systems/battle/deck_characters.h"

#include "components/combat/level.h"
#include "components/combat/skill.h"
#include "components/combat/skill_manager.h"
#include "components/combat/targeting.h"
#include "components/effects/markers.h"
#include "core/prefab/spawn.h"
#include "core/scene/render_comp.h"
#include "core/scene/transform_comp.h"
#include "engine/scene/node.h"
#include "game/brindor_game.h"
#include "systems/battle/granted_skills.h"

#include <array>
#include <span>

namespace ferrowick {
namespace {

// The draw orders of the slots from 1 up.
constexpr std::array kGadgetOrders{4, 4, 4, 3, 3, 3, 2, 2, 2};
constexpr std::array kHeroOrders{3, 2, 1};
constexpr std::array kPetOrders{2, 1, 2, 1};
// Has to stay above the highest slot order, now 4, for a dragged character to be in front.
constexpr int kDraggedOrder = 5;

/// A gadget hangs on the robot's flank, at this depth; the rest of its place on the screen is height.
constexpr float kGadgetDepth = 200;
constexpr float kHeroFeetBelowSlot = 40;
constexpr float kHeroFlightHeight = 150;
constexpr float kDraggedPetHeight = 200;

void setSlotOrder(const GameObject& character, SlotType type, int slotIndex) {
    std::span<const int> orders = kPetOrders;
    if (type == SlotType::Gadget)
        orders = kGadgetOrders;
    else if (type == SlotType::Hero)
        orders = kHeroOrders;

    // Slots count from 1, so gadget slot 4 reads index 3 and gets order 3. Slot 0 wraps around to
    // a huge index, fails the range test like a slot past the end, and leaves the order unchanged.
    const auto index = static_cast<std::size_t>(slotIndex - 1);
    if (auto* render = character.get<RenderComp>(); render && index < orders.size())
        render->setZOder(orders[index]);
}

void moveTo(const GameObject& character, Vec3 position) {
    if (auto* transform = character.get<TransformComp>())
        transform->setPosition(position);
}

// A slot at (300, 500) becomes depth 200 and height 300, which add up to 500 on the screen again.
void placeGadget(const GameObject& gadget, Vec2 slot) { moveTo(gadget, {slot.x, kGadgetDepth, slot.y - kGadgetDepth}); }

// The idle position moves together with the hero, so the two agree after each drag. A flying hero
// is put down at height 0 and only its idle position is 150 up.
void placeHero(const GameObject& hero, Vec2 slot) {
    const Vec2 feet(slot.x, slot.y - kHeroFeetBelowSlot);
    moveTo(hero, {feet, 0});
    if (auto* ai = hero.get<AIComp>())
        ai->setIdlePosition({feet, hero.containTag(Tag::Flying) ? kHeroFlightHeight : 0});
}

/// Puts the middle of its picture under the finger.
void placeDraggedPet(const GameObject& pet, Vec2 finger) {
    float belowMiddle = 0;
    // With the anchor at the bottom and a picture 100 high, the middle lies 50 above the anchor. A
    // finger at 500 then gives depth 250 and height 200, so the anchor shows at 450 and the middle
    // at 500. Without a picture the anchor itself is put under the finger.
    if (const auto* render = pet.get<RenderComp>(); render && render->getNode())
        belowMiddle = (engine::kAnchorMiddle.y - render->getAnchorPoint().y) * render->getNode()->contentSize().height;
    moveTo(pet, {finger.x, finger.y - belowMiddle - kDraggedPetHeight, kDraggedPetHeight});
}

// Without a record the character keeps its prefab's stats, but it still gets its slot index.
void enlist(GameObject& character, const CharacterData* record, int slotIndex) {
    if (record)
        levelCharacter(character, record->getCurrentLevel());
    character.add<IndexComp>([slotIndex](IndexComp& slot) { slot.setIndex(slotIndex); });
}

void addGadget(GameObject& gadget, const AddCharacterEvent& event) {
    enlist(gadget, BrindorGame::instance().getCharacterData(event.characterId), event.slotIndex);
    placeGadget(gadget, event.position);
}

void addHero(GameObject& hero, const AddCharacterEvent& event) {
    const CharacterData* record = BrindorGame::instance().getCharacterData(event.characterId);
    enlist(hero, record, event.slotIndex);
    hero.forEach<SkillComp>([](SkillComp& skill) { skill.getCoolDownBar().setVisible(false); });
    placeHero(hero, event.position);
    addEquipmentHero(hero, record);
}

void addPet(GameObject& pet, const AddCharacterEvent& event) {
    setSkillLevels(pet, 1);
    // A pet stands at depth 0 with the slot's vertical as its height, unlike a hero, whose slot
    // gives the depth.
    moveTo(pet, {event.position.x, 0, event.position.y});
}

} // namespace

// A slot type other than Gadget or Hero is handled as a pet, here and in dragDeckCharacter.
GameObjectPtr createDeckCharacter(const AddCharacterEvent& event) {
    return spawn(event.characterId, [&event](const GameObjectPtr& character) {
        if (event.slotType == SlotType::Gadget)
            addGadget(*character, event);
        else if (event.slotType == SlotType::Hero)
            addHero(*character, event);
        else
            addPet(*character, event);
        setSlotOrder(*character, event.slotType, event.slotIndex);
    });
}

void dragDeckCharacter(GameObject& character, const ChangeCharacterPositionEvent& event) {
    // The last event of a drag gives back the slot's own order, but still places the character
    // like the events before it.
    if (event.isEnd)
        setSlotOrder(character, event.slotType, event.slotIndex);
    else if (auto* render = character.get<RenderComp>())
        render->setZOder(kDraggedOrder);

    if (event.slotType == SlotType::Gadget)
        placeGadget(character, event.position);
    else if (event.slotType == SlotType::Hero)
        placeHero(character, event.position);
    else
        placeDraggedPet(character, event.position);
}

void setSkillLevels(const GameObject& character, int level) {
    for (const auto& skill : skillsOf(character))
        skill->setSkillLevel(level);
}

void levelCharacter(GameObject& character, int level) {
    auto* growth = character.get<LevelComp>();
    if (!growth)
        return;
    // The level has to be set first, because the apply calls take no level and work from the
    // component. They add to the stats, so a second call for the same character would stack
    // growth.
    growth->setLevel(level);
    growth->applyToHealth();
    growth->applyToArmor();
    growth->applyToDamage();
    setSkillLevels(character, level);
}

} // namespace ferrowick
