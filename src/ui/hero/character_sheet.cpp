/*
 * Drives a panel that shows one character with numbers read from a game object. present stores the
 * character, builds the stats object and writes the numbers at once; a delayed action writes them
 * again after 0.04 seconds, when passive skills count too. Derived panels supply preparePreview
 * and may extend showStats. dismiss releases the object, stops the actions and hides the panel,
 * and closeSheet adds the callback to that.
 */
#include "ui/hero/character_sheet.h"

#include "components/combat/attack.h"
#include "components/combat/element.h"
#include "components/combat/health.h"
#include "components/combat/ranged_attack.h"
#include "components/combat/skill_manager.h"
#include "components/combat/stats.h"
#include "core/ecs/game_object.h"
#include "engine/actions/actions.h"
#include "game/brindor_game.h"
#include "game/element_names.h"
#include "game/language_manager.h"
#include "ui/framework/portrait.h"
#include "ui/hero/bounce.h"
#include "ui/hero/element_chart.h"
#include "ui/hero/skill_info.h"

#include <fmt/format.h>

#include <array>

namespace ferrowick {
namespace {

/// How much larger the portrait is here than on a card.
constexpr float kExtraAvatarScale = 0.3f;
/// Long enough for the systems to have switched a new object's passive skills on.
constexpr float kSettleSeconds = 0.04f;
// Tags the delayed update, so that createObject can cancel that one without stopping the layer's
// other actions.
constexpr int kSettleAction = 1;

/// The room that each dot of a leader takes, and that stays clear at its two ends together.
constexpr float kDotPitch = 12;
constexpr float kLeaderGap = 14;

// The bounds are inclusive and have to rise, since the first that fits wins: 120 is slow, 121
// normal, 200 fast and 201 very fast. Zero gives title_none.
const char* attackSpeedKey(float speed) {
    struct SpeedClass {
        float upTo;
        const char* key;
    };
    constexpr std::array<SpeedClass, 4> kClasses{
        {{0, "title_none"}, {120, "title_slow"}, {150, "title_normal"}, {200, "title_fast"}}};
    for (const SpeedClass& speedClass : kClasses) {
        if (speed <= speedClass.upTo)
            return speedClass.key;
    }
    return "title_veryfast";
}

/// Fills the room between a caption and its value with dots.
void drawLeader(engine::Label& leader, const engine::Label& caption, const engine::Label& value) {
    // The caption is measured rightwards from its x and the value leftwards. With ends at 100 and
    // 260 the room is 160 - 14 = 146, which takes 12 dots of 12 each, centred at 180. Room below
    // 12 gives no dots.
    const float from = caption.position().x + caption.textSize().width;
    const float to = value.position().x - value.textSize().width;
    std::string dots;
    for (float room = to - from - kLeaderGap; room >= kDotPitch; room -= kDotPitch)
        dots += dots.empty() ? "." : " .";
    leader.setText(dots);
    leader.setPositionX((from + to) / 2);
}

} // namespace

CharacterSheet::CharacterSheet(std::string_view layoutName) {
    const engine::Layout layout = engine::loadLayout(layoutName, contentSize());
    translate(layout.captions);
    addChild(layout.root);
    root_ = *layout.root;
    root_->setIgnoresAnchor(true);
    root_->setAnchor(engine::kAnchorMiddle);
    main_ = root_["Panel_Main"];
    setName(std::string(layoutName));
    setVisible(false);

    main_.onTap("Button_Close", UiSound::Close, [this] { closeSheet(); });
    main_.onTap("Panel_Portrait/Button_Element", UiSound::Click, [this] { openElementChart(); });
}

// The character has to be stored before createObject, which reads its id and hands a new preview
// to preparePreview. The skill index goes back to 0 because the last character's may lie beyond
// this one's skills.
void CharacterSheet::present(CharacterData& character) {
    character_ = &character;
    skillIndex_ = 0;
    if (character.getIsNew()) {
        character.setIsNew(false);
        BrindorGame::instance().updateCharacterUnlock(character);
    }

    main_.setText("Sprite_NameBoard/Text_Name", character.getName());
    engine::Sprite& avatar = main_.sprite("Panel_Portrait/Sprite_Avatar");
    showPortrait(avatar, character, PortraitMotion::Animated);
    avatar.setScale(character.getScale() + kExtraAvatarScale);

    createObject();
    showNumbers();
    setVisible(true);
    bounce();
}

void CharacterSheet::bounce() const { bounceIn(root_.node()); }

void CharacterSheet::dismiss() {
    removeObject();
    stopAllActions();
    root_->stopAllActions();
    setVisible(false);
}

void CharacterSheet::closeSheet() {
    // The panel is already hidden and its object released when the callback runs. A direct call of
    // dismiss doesn't reach the callback.
    dismiss();
    if (onCloseCallback)
        onCloseCallback();
}

void CharacterSheet::createObject() {
    statsObject_.acquire(character_->getId(), [this](GameObject& preview) { preparePreview(preview); });
    // A second call within 0.04 seconds replaces the pending update instead of adding another.
    stopActions(kSettleAction);
    run(engine::act::after(kSettleSeconds, [this] { showNumbers(); }), kSettleAction);
}

void CharacterSheet::showNumbers() const {
    showStats(statsObject());
    showSkill();

    engine::Button& button = main_.button("Panel_Portrait/Button_Element");
    const std::string icon = iconOf(element());
    // An element without an icon hides the button, and with it the way to the chart.
    button.setVisible(!icon.empty());
    if (button.isVisible())
        button.setPictures(icon);
}

void CharacterSheet::showStats(const GameObjectPtr& object) const {
    showStat("Damage", componentOf<DamageComp>(object), &DamageComp::getCalculatedDamage);
    showStat("HitPoint", componentOf<HealComp>(object), &HealComp::getMaxHP);
    // Without an attack the speed counts as 0, which attackSpeedKey turns into title_none.
    const IAttack* attack = attackOf(object);
    showStat("AttackSpeed", localized(attackSpeedKey(attack ? attack->getCalculatedAttackSpeed() : 0)));
}

void CharacterSheet::showStat(std::string_view name, std::string_view value) const {
    const View row = main_[fmt::format("Panel_Stats/Stat_{}", name)];
    engine::Label& label = row.label(fmt::format("Text_{}", name));
    // The text has to be set before the leader is drawn, because its width decides how many dots
    // fit.
    label.setText(value);
    drawLeader(row.label(fmt::format("Text_{}_Dot", name)), row.label("Text_Caption"), label);
}

std::string CharacterSheet::oneDecimal(float value) { return fmt::format("{:.1f}", value); }

const IAttack* CharacterSheet::attackOf(const GameObjectPtr& object) {
    if (const auto* ranged = componentOf<RangeAttackComp>(object))
        return ranged;
    return componentOf<MeleeAttackComp>(object);
}

void CharacterSheet::selectSkill(std::size_t index) {
    skillIndex_ = index;
    showSkill();
}

void CharacterSheet::showSkill() const {
    const View head = main_["Panel_SkillInfo/Panel_SkillDetail"];
    // Also covers a character without skills: index 0 is then out of range, so the head is hidden
    // and the description emptied.
    head->setVisible(skillIndex_ < character_->skills.size());
    if (!head->isVisible()) {
        showSkillDescription({});
        return;
    }

    // A character's skill records match its prefab's skill components by position.
    const auto* skills = componentOf<SkillManagerComp>(statsObject());
    // The object may lack the skill manager or have fewer skill components than the record has
    // skills; the skill is then shown with a null component.
    const bool hasComponent = skills && skillIndex_ < skills->getSkillComps().size();
    const SkillComp* component = hasComponent ? skills->getSkillComps()[skillIndex_].get() : nullptr;
    const SkillData& skill = character_->skills[skillIndex_];
    showSkillHead(head, skill, component);
    showSkillDescription(describeSkill(skill, component));
}

void CharacterSheet::showSkillDescription(std::string_view markup) const {
    main_.setText("Panel_SkillInfo/RichTextDescriptionSkill", markup);
}

ElementType CharacterSheet::element() const {
    const auto* component = componentOf<ElementComp>(statsObject());
    return component ? component->getElementType() : ElementType::None;
}

void CharacterSheet::openElementChart() const {
    if (const GameObjectPtr object = statsObject())
        openDialog<GLayerElement>(element(), object);
}

} // namespace ferrowick
