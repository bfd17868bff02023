/*
 * Builds a dialog of three lines on one element: what its hits do, what they gain against one
 * element and what they lose against another. The numbers come from a copy of the game's element
 * table, which listeners of CalculateElementEvent may adjust for the given object. Without a table
 * or a name for the element the dialog stays unfilled.
 */
#include "ui/hero/element_chart.h"

#include "components/combat/element.h"
#include "core/ecs/game_manager.h"
#include "core/events/combat_events.h"
#include "core/text/format_text.h"
#include "engine/text/utf8.h"
#include "game/descriptions.h"
#include "game/element_names.h"
#include "game/language_manager.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <string>

namespace ferrowick {
namespace {

std::string titleOf(ElementType element) { return localized(fmt::format("title_{}element", nameOf(element))); }

template <class... Values>
std::string describe(const std::string& key, const Values&... values) {
    return formatText(formatPropertiesXml(localized(key), kValueColor), values...);
}

/// What an element's hits do, and the elements that take more and less from them.
struct Traits {
    std::string effect;
    ElementType strongAgainst;
    ElementType weakAgainst;
};

// The strong and weak sides form one ring: Thunder beats Poison, Poison beats Wind, Wind beats
// Ice, Ice beats Fire and Fire beats Thunder. A change to one case therefore has to be matched in
// others.
Traits traitsOf(ElementType element, const ElementData& tuning) {
    using enum ElementType;
    switch (element) {
    case Thunder:
        return {describe("des_element_thunder", tuning.getThunderStunChance(), tuning.getThunderStunDuration()), Poison,
                Fire};
    case Poison:
        return {
            describe("des_element_poison", tuning.getPoisonArmorReduction(), tuning.getPoisonArmorReductionDuration()),
            Wind, Thunder};
    case Ice: return {describe("des_element_ice", tuning.getIceSlowPercent(), tuning.getIceSlowDuration()), Fire, Wind};
    case Fire: return {describe("des_element_fire", tuning.getFireDamageBuff()), Thunder, Ice};
    // Takes Wind and whatever else has no case; the constructor turns away elements without a name
    // before this.
    default:
        return {describe("des_element_wind", tuning.getWindDamageReduction(), tuning.getWindDamageReductionDuration()),
                Ice, Poison};
    }
}

/// The game's element numbers with the object's own additions; nothing when no object carries them.
std::optional<ElementData> tuningFor(const GameObjectPtr& object) {
    for (const GameObjectPtr& holder : GameManager::instance().getAllGameObjects()) {
        if (const auto* table = holder->get<ElementStatComp>()) {
            // A copy, because the event passes a pointer for listeners to write through, and the
            // shared table must not take on one object's additions. The pointer is good only while
            // publish runs, so listeners must not keep it.
            ElementData tuning = *table;
            publish(CalculateElementEvent{.element = &tuning, .object = object});
            return tuning;
        }
    }
    return std::nullopt;
}

} // namespace

GLayerElement::GLayerElement(ElementType element, const GameObjectPtr& object) : GUIDialog("ElementLayer") {
    // Set up before the early return, so that an unfilled dialog can still be closed.
    closeOnTap("Panel_Main/Button_Close");
    const std::optional<ElementData> tuning = tuningFor(object);
    if (!tuning || nameOf(element).empty())
        return;

    const Traits traits = traitsOf(element, *tuning);
    // The sign is dropped, so a stored -25 reads as 25, and the wording has to say whether it is
    // more or less.
    const std::string advantage =
        describe("des_element_advantage_damage", std::abs(tuning->getAdvantageDamage()), titleOf(traits.strongAgainst));
    const std::string disadvantage = describe("des_element_disadvantage_damage",
                                              std::abs(tuning->getDisadvantageDamage()), titleOf(traits.weakAgainst));
    const View info = view("Panel_Main/Panel_Info");
    info.setPicture("Sprite_Element", iconOf(element));
    info.setText("Text_Element", engine::toCapitals(titleOf(element)));
    info.setText("RichTextDescriptionElement",
                 fmt::format("- {}<br/>- {}<br/>- {}", traits.effect, advantage, disadvantage));
}

} // namespace ferrowick
