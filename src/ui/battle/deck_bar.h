#pragma once

#include "core/events/progress_events.h"
#include "engine/ui/widget.h"
#include "game/records/character.h"
#include "ui/framework/gui_layer.h"
#include "ui/hero/character_chooser.h"

#include <functional>
#include <string>
#include <vector>

namespace ferrowick {

/// The deck's slots, laid over the robot and the ground around it. A tap on one opens the character chooser, and a drag
/// moves its character or takes it off. The bar is also what fields the deck: a character stands where its slot is.
class GLayerSlot : public GUILayer {
public:
    GLayerSlot();

    /// Called after each character that is fielded or removed, and when the chooser closes.
    std::function<void()> onAddRemoveCharacterCallback;

    /// Fields the whole current deck.
    void reloadCharacter();
    /// Opens the slots that the robot's level allows.
    void onUpgradeRobot();
    void runTutorial();

    /// In front of the menu and the HUD, or behind them.
    void bringForward();
    void sendBack();

    void update(float dt) override;

private:
    struct Slot {
        CharacterType type;
        int index;
        engine::Ref<engine::Widget> button;
    };

    enum class Grip { None, Holding, Dragging };

    const Slot* findSlot(CharacterType type, int index) const;
    void stopActionAllButton() const;

    // Touches
    void onSlotTouch(const Slot& slot, engine::TouchPhase phase, const engine::Touch& touch);
    void drag(const Slot& slot, const engine::Touch& touch);
    void drop(const Slot& slot, Vec2 point);
    void tap(const Slot& slot);
    bool isOverTakeOff(Vec2 point) const;
    bool handleCharacterDeck(const Slot& from, const Slot& to);

    // The field; a slot is one of the selected type
    void onEquipCharacter(const std::string& characterId, int index);
    void onTakeOffCharacter(const std::string& characterId, int index);

    // The chooser
    void selectType(CharacterType type);
    void onShowNewCharacter(const ShowNewCharacterEvent& request);
    void showChooser(int index, const std::string& characterId);
    void createAndShowCharacterLayer(int index, const std::string& characterId);
    void handleListCharacter(int index, const std::string& characterId);
    void dimField(bool isDimmed);
    void onRemoveCharacterLayer();

    std::vector<Slot> slots_;
    View takeOff_;
    ScreenRef<GLayerCharacter> chooser_;
    CharacterType currentType_ = CharacterType::None;
    /// The open chooser still lists another type than the selected one.
    bool isChangeType_ = false;
    Grip grip_ = Grip::None;
    CharacterType grippedType_ = CharacterType::None;
};

} // namespace ferrowick
