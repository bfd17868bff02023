/*
 * Turns touches on the deck's slots into changes of the deck and into events that put characters
 * on the field. A touch goes through onSlotTouch, which drives the grip from None to Holding to
 * Dragging and back, and ends in a drop, a tap or both. The events that add and remove characters
 * take their type from currentType_, so it must be set before onEquipCharacter or
 * onTakeOffCharacter is called. The chooser calls the same two methods, so its changes reach the
 * field in the same way.
 */
#include "ui/battle/deck_bar.h"

#include "core/events/battle_events.h"
#include "game/brindor_game.h"
#include "game/rules/characters.h"
#include "game/rules/deck_changes.h"
#include "game/tutorial/tutorial_manager.h"
#include "ui/framework/blink.h"
#include "ui/hero/character_detail.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace ferrowick {
namespace {

struct SlotKind {
    CharacterType type;
    const char* name;
    int count;
};

constexpr SlotKind kSlotKinds[] = {
    {CharacterType::Gadget, "Gadget", 9}, {CharacterType::Hero, "Hero", 3}, {CharacterType::Pet, "Pet", 4}};

// A touch that ends less than 5 from its start is a tap, and the take-off button waits until the
// finger is more than 15 away. A travel of 10 therefore drags, but neither opens the chooser nor
// shows the button.
constexpr float kLongestTap = 5;
constexpr float kTakeOffDistance = 15;
constexpr float kTakeOffHoverScale = 1.4f;
constexpr std::uint8_t kDimmedOpacity = 130;

constexpr int kBuyGadgetWave = 2;
constexpr const char* kFirstGadgetToBuy = "Gadget_FlameThrower";

int openSlots(const RobotUpgradeData& tier, CharacterType type) {
    if (type == CharacterType::Gadget)
        return tier.getGadgetSlot();
    return type == CharacterType::Hero ? tier.getHeroSlot() : tier.getPetSlot();
}

// Field positions leave out the extra width: with 60 extra, a world x of 500 is 440 on the field.
Vec2 onField(Vec2 world) { return {world.x - PlayAreas::getExtraWidth(), world.y}; }

Vec2 centreOf(const engine::Node& node) { return node.parent()->toWorld(node.position()); }

// The straight distance, not the path: a finger that wanders off and comes back counts as close to
// its start.
float travelOf(const engine::Touch& touch) { return glm::distance(touch.start, touch.location); }

void placeCharacter(CharacterType type, int index, Vec2 world, bool isDropped) {
    publish(ChangeCharacterPositionEvent{
        .isEnd = isDropped, .slotType = static_cast<SlotType>(type), .slotIndex = index, .position = onField(world)});
}

} // namespace

GLayerSlot::GLayerSlot() : GUILayer("SlotLayer") {
    setName("GLayerSlot");
    const View panel = view("Panel_Main");
    panel->setPositionX(panel->position().x + PlayAreas::getExtraWidth());
    takeOff_ = panel["Button_TakeOff"];

    for (const SlotKind& kind : kSlotKinds)
        for (int index = 1; index <= kind.count; ++index)
            slots_.push_back({kind.type, index, &panel.widget(fmt::format("Button_{}_{}", kind.name, index))});
    // The handlers keep references into slots_, so it must be complete before this loop and must
    // not grow or shrink afterwards.
    for (const Slot& slot : slots_) {
        slot.button->setTag(slot.index);
        slot.button->onTouch = [this, &slot](engine::TouchPhase phase, const engine::Touch& touch) {
            onSlotTouch(slot, phase, touch);
        };
    }
    onUpgradeRobot();
    subscribe(&GLayerSlot::onShowNewCharacter);
}

// Shows the slots up to the tier's count and hides none, so it can be called again after each
// upgrade. Without a tier nothing changes.
void GLayerSlot::onUpgradeRobot() {
    const RobotUpgradeData* tier = BrindorGame::instance().getCurrentRobotUpgrade();
    for (const Slot& slot : slots_)
        if (tier && slot.index <= openSlots(*tier, slot.type))
            slot.button->setVisible(true);
}

void GLayerSlot::reloadCharacter() {
    BrindorGame& game = BrindorGame::instance();
    if (!game.currentDeck)
        return;
    for (const DeckCharacterData& member : game.currentDeck->members) {
        const CharacterType type = member.getCharacterType();
        if (!findSlot(type, 1))
            continue;
        currentType_ = type;
        if (const CharacterData* character = game.getCharacterByBaseCharacter(member.getCharacter(), type))
            onEquipCharacter(character->getId(), member.getStayIndex());
    }
}

void GLayerSlot::runTutorial() {
    BrindorGame& game = BrindorGame::instance();
    TutorialManager& tutorials = TutorialManager::instance();
    const CharacterData* gadget = game.getCharacterByBaseCharacter(kFirstGadgetToBuy, CharacterType::Gadget);
    if (game.account.getWave() >= kBuyGadgetWave && gadget && game.account.getCoin() >= gadget->getBuyCoin()) {
        // Once the gadget is bought there is nothing left to teach, so the tutorial is saved
        // instead of run.
        if (gadget->getIsBought())
            tutorials.forceSaveTutorial(tutorial_id::kBuyGadget);
        else
            tutorials.runTutorial(this, tutorial_id::kBuyGadget);
    }
    if (game.account.getWave() >= kPromotionWave)
        tutorials.runTutorial(this, tutorial_id::kPromotion);
}

void GLayerSlot::bringForward() {
    // Only a change of z puts a node in front of its equals.
    sendBack();
    setLocalZ(kDialogZ);
}

void GLayerSlot::sendBack() { setLocalZ(kDialogZ - 1); }

void GLayerSlot::update(float) {
    // A grip becomes a drag at the first update after the touch began, so a quick tap starts no
    // blinking here. Until then, moves of the finger are ignored.
    if (grip_ == Grip::Holding) {
        grip_ = Grip::Dragging;
        for (const Slot& slot : slots_)
            if (slot.type == grippedType_)
                slot.button->run(blinkForever());
    }
}

const GLayerSlot::Slot* GLayerSlot::findSlot(CharacterType type, int index) const {
    const auto found =
        std::ranges::find_if(slots_, [&](const Slot& slot) { return slot.type == type && slot.index == index; });
    return found == slots_.end() ? nullptr : &*found;
}

// Stopping a blink halfway could leave a button partly transparent, so the opacity is restored
// too.
void GLayerSlot::stopActionAllButton() const {
    for (const Slot& slot : slots_) {
        slot.button->stopAllActions();
        slot.button->setOpacity(kOpaque);
    }
}

void GLayerSlot::onSlotTouch(const Slot& slot, engine::TouchPhase phase, const engine::Touch& touch) {
    if (phase == engine::TouchPhase::Began) {
        // An empty slot or an open chooser allows no drag. A tap still works, as it doesn't depend
        // on the grip.
        if (!chooser_ && deckCharacterAt(slot.type, slot.index)) {
            grip_ = Grip::Holding;
            grippedType_ = slot.type;
        }
        return;
    }
    if (phase == engine::TouchPhase::Moved) {
        if (grip_ == Grip::Dragging)
            drag(slot, touch);
        return;
    }

    // The grip is cleared however the touch ends. A finger that was held and moved by 3 gets both:
    // the drop puts the character back in its slot, then the tap opens the chooser. A touch that
    // stops in another way than Ended gets no tap.
    if (std::exchange(grip_, Grip::None) == Grip::Dragging) {
        drop(slot, touch.location);
        takeOff_->setVisible(false);
        stopActionAllButton();
    }
    if (phase == engine::TouchPhase::Ended && travelOf(touch) < kLongestTap)
        tap(slot);
}

void GLayerSlot::drag(const Slot& slot, const engine::Touch& touch) {
    if (travelOf(touch) > kTakeOffDistance)
        takeOff_->setVisible(true);
    takeOff_->setScale(isOverTakeOff(touch.location) ? kTakeOffHoverScale : 1);
    placeCharacter(slot.type, slot.index, touch.location, false);
}

void GLayerSlot::drop(const Slot& slot, Vec2 point) {
    // Comes first, because the add and remove events sent below carry currentType_.
    selectType(slot.type);
    const CharacterData* character = deckCharacterAt(slot.type, slot.index);
    if (isOverTakeOff(point) && character && takeOffDeckCharacter(*character))
        onTakeOffCharacter(character->getId(), slot.index);

    // Slots that aren't open yet are invisible and take no drop.
    const auto target = std::ranges::find_if(slots_, [&](const Slot& other) {
        return &other != &slot && other.type == slot.type && other.button->isVisible() &&
               other.button->worldBoundingBox().contains(point);
    });
    // When the deck refuses the move, the character returns to the middle of the slot it came
    // from.
    if (target == slots_.end() || !handleCharacterDeck(slot, *target))
        placeCharacter(slot.type, slot.index, centreOf(*slot.button), true);
}

void GLayerSlot::tap(const Slot& slot) {
    if (slot.type == CharacterType::Gadget)
        TutorialManager::instance().notifyEvent(this, tutorial_event::kTouchSlotGadget);
    stopActionAllButton();
    slot.button->run(blinkForever());
    selectType(slot.type);
    showChooser(slot.index, {});
}

bool GLayerSlot::isOverTakeOff(Vec2 point) const { return takeOff_->worldBoundingBox().contains(point); }

bool GLayerSlot::handleCharacterDeck(const Slot& from, const Slot& to) {
    // Both are looked up before the move, which changes who stands where. Then both leave the
    // field before either returns: with A from slot 1 dropped on B in slot 3, A leaves 1, B leaves
    // 3, A enters 3 and B enters 1. An empty target skips B's two steps.
    const CharacterData* moved = deckCharacterAt(from.type, from.index);
    const CharacterData* displaced = deckCharacterAt(to.type, to.index);
    if (!moveDeckCharacter(from.type, from.index, to.index))
        return false;
    onTakeOffCharacter(moved->getId(), from.index);
    if (displaced)
        onTakeOffCharacter(displaced->getId(), to.index);
    onEquipCharacter(moved->getId(), to.index);
    if (displaced)
        onEquipCharacter(displaced->getId(), from.index);
    return true;
}

// An index without a slot of the current type still sends the event, with position zero.
void GLayerSlot::onEquipCharacter(const std::string& characterId, int index) {
    const Slot* slot = findSlot(currentType_, index);
    publish(AddCharacterEvent{.slotType = static_cast<SlotType>(currentType_),
                              .slotIndex = index,
                              .characterId = characterId,
                              .position = slot ? onField(centreOf(*slot->button)) : Vec2(0)});
    if (onAddRemoveCharacterCallback)
        onAddRemoveCharacterCallback();
}

void GLayerSlot::onTakeOffCharacter(const std::string& characterId, int index) {
    publish(RemoveCharacterEvent{
        .slotType = static_cast<SlotType>(currentType_), .slotIndex = index, .characterId = characterId});
    if (onAddRemoveCharacterCallback)
        onAddRemoveCharacterCallback();
}

// Raises the flag on a real change and doesn't lower it; handleListCharacter does that.
void GLayerSlot::selectType(CharacterType type) {
    if (std::exchange(currentType_, type) != type)
        isChangeType_ = true;
}

void GLayerSlot::onShowNewCharacter(const ShowNewCharacterEvent& request) {
    if (!request.character)
        return;
    selectType(request.character->getCharacterType());
    showChooser(kNoDeckSlot, request.character->getId());
}

void GLayerSlot::showChooser(int index, const std::string& characterId) {
    if (chooser_)
        handleListCharacter(index, characterId);
    else
        createAndShowCharacterLayer(index, characterId);
}

void GLayerSlot::createAndShowCharacterLayer(int index, const std::string& characterId) {
    bringForward();
    dimField(true);
    chooser_.open(currentType_, index, characterId).closeCallback = [this] { onRemoveCharacterLayer(); };
    LayerCharacterDetail& detail = chooser_->getLayerCharacterDetail();
    detail.onEquipCharacterCallback = std::bind_front(&GLayerSlot::onEquipCharacter, this);
    detail.onTakeOffCharacterCallback = std::bind_front(&GLayerSlot::onTakeOffCharacter, this);
}

// A change of type is handled first, as the open list must be replaced whatever the slot holds.
// Otherwise an empty slot without a named character shakes the list, and a filled slot or a named
// character changes the character shown.
void GLayerSlot::handleListCharacter(int index, const std::string& characterId) {
    if (std::exchange(isChangeType_, false))
        chooser_->changeListCharacter(currentType_, index, characterId);
    else if (characterId.empty() && !deckCharacterAt(currentType_, index))
        chooser_->shakeListCharacter(currentType_, index);
    else
        chooser_->changeCharacter(index, characterId);
}

void GLayerSlot::dimField(bool isDimmed) {
    engine::Panel& background = *modalBackground();
    background.setFill(background.fill().withAlpha(isDimmed ? kDimmedOpacity : 0));
    background.setTouchEnabled(isDimmed);
}

void GLayerSlot::onRemoveCharacterLayer() {
    dimField(false);
    stopActionAllButton();
    if (onAddRemoveCharacterCallback)
        onAddRemoveCharacterCallback();
}

} // namespace ferrowick
