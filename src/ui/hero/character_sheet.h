#pragma once

#include "core/battle_types.h"
#include "engine/scene/scene.h"
#include "game/records/character.h"
#include "ui/framework/view.h"
#include "ui/hero/stats_object.h"

#include <cstddef>
#include <functional>
#include <string_view>

namespace ferrowick {

class IAttack;
class SkillComp;

/// What the two detail panels share: a character's name, portrait, element, stats and one of its skills, laid out by
/// the piece "character_sheet". It is a child of the screen that holds the list, hidden until it has a character.
class CharacterSheet : public engine::Layer {
public:
    /// Called when the panel closes itself.
    std::function<void()> onCloseCallback;

    /// Hides the panel and lets go of all that it has made or opened. Its screen calls this before closing.
    virtual void dismiss();

protected:
    explicit CharacterSheet(std::string_view layoutName);

    /// Brings the panel in with that character and its first skill.
    void present(CharacterData& character);
    /// What the close button does.
    void closeSheet();

    /// Builds the stats object anew. The numbers follow once its passive skills have taken effect.
    void createObject();
    void removeObject() { statsObject_.release(); }
    GameObjectPtr statsObject() const { return statsObject_.get(); }
    /// Gives a new preview the stats that the panel is to show.
    virtual void preparePreview(GameObject& preview) const = 0;

    /// Writes the stats of the object, which is empty when there is none.
    virtual void showStats(const GameObjectPtr& object) const;
    /// Writes the value of the row "Stat_<name>".
    void showStat(std::string_view name, std::string_view value) const;
    /// The same for a number, with one decimal, or a plain 0 if the object lacks the component that has it.
    template <class Comp, class Getter>
    void showStat(std::string_view name, const Comp* component, Getter value) const {
        showStat(name, component ? oneDecimal((component->*value)()) : "0");
    }
    static std::string oneDecimal(float value);
    /// A ranged attack counts before a melee one.
    static const IAttack* attackOf(const GameObjectPtr& object);

    void selectSkill(std::size_t index);
    virtual void showSkillDescription(std::string_view markup) const;

    CharacterData& character() const { return *character_; }
    const View& root() const { return root_; }
    const View& main() const { return main_; }
    /// Has the panel settle from slightly too large.
    void bounce() const;

private:
    void showNumbers() const;
    void showSkill() const;
    ElementType element() const;
    void openElementChart() const;

    View root_;
    View main_;
    CharacterData* character_ = nullptr;
    StatsObject statsObject_;
    std::size_t skillIndex_ = 0;
};

} // namespace ferrowick
