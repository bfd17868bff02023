#pragma once

#include "core/ecs/game_object.h"
#include "core/events/battle_events.h"
#include "systems/battle/robot_looks.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ferrowick {

class BrindorManagerComp;

/// Takes every object that carries the tag out of the game.
void removeAllTagged(Tag tag);

/// The player's side on the field, kept in line with the account: the robot, its archers, the deck's characters, and
/// three invisible holders that carry the passive skills of skill points, fame and boosters.
///
/// A reload replaces its part whole, in or out of battle. A deck character that dies keeps its slot until it is
/// removed or replaced. Gadgets and holders always point at the present robot.
class Army {
public:
    explicit Army(BrindorManagerComp& manager);

    void reloadRobot(int level);
    void onReloadArcher(const ReloadArcherEvent& event);
    void onReloadSkillPoint(const ReloadSkillPointEvent& event);
    void onReloadFame(const ReloadFameEvent& event);
    void onReloadMerchandise(const ReloadMerchandiseEvent& event);

    void onAddCharacter(const AddCharacterEvent& event);
    void onRemoveCharacter(const RemoveCharacterEvent& event);
    void onRemoveAllCharacter(const RemoveAllCharacterEvent& event);
    void onChangeCharacterPositionEvent(const ChangeCharacterPositionEvent& event);

    /// Dismisses the archers and the deck; the robot and the holders stay.
    void onResetGame(const ResetGameEvent& event);
    /// The robot and the heroes march on.
    void onRunEvent(const RunEvent& event);
    /// The robot halts, the gadgets make ready and the fame beast joins.
    void beginBattle();

    bool hasPet() const { return !pets_.empty(); }
    /// True when there is none.
    bool isEveryHeroAlive() const;
    /// The one character under which the statistics list all archers.
    std::string getArcherId() const;

private:
    /// By slot index.
    using Slots = std::map<int, GameObjectPtr>;

    Slots* slotsOf(SlotType type);
    void createRobot(int level);
    void linkToRobot(GameObject& object) const;
    /// Null when the new holder cannot be made.
    static GameObject* replaceHolder(GameObjectPtr& holder, std::string_view prefabName);

    BrindorManagerComp& manager_;
    std::vector<RobotInfo> robotLooks_;
    Slots gadgets_;
    Slots heroes_;
    Slots pets_;
    GameObjectPtr skillPointHolder_;
    GameObjectPtr fameHolder_;
    GameObjectPtr merchandiseHolder_;
    int archerTier_ = 1;
};

} // namespace ferrowick
