#pragma once

#include "components/combat/projectile_assign.h"
#include "components/combat/role_component.h"
#include "core/battle_types.h"
#include "core/ecs/component.h"
#include "core/geometry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ferrowick {

class SkillComp;
class StatusComp;

/// The AI's working data: whom the unit is after and for how long, where it wants to go and where it belongs.
class AIComp final : public Component<AIComp, ComponentType::AI> {
public:
    enum class SeekingOption { Default };
    static constexpr float kNoTargetTime = -1;

    // What the AI's step reads of every unit in every frame, and what the attack and chase states read of it, lies on
    // the line that follows the part that all components share, up to the unit; what they read seldom follows.

    /// Seconds the present target has been held, or kNoTargetTime.
    PROPERTY(float, TargetTime, kNoTargetTime);
    PROPERTY(bool, AutoActiveSkill);

    /// Where the unit is steered; null while it stands.
    const Vec3* getMovingTarget() const { return isMoving_ ? &movingTarget_ : nullptr; }
    void setMovingTarget(Vec3 position) {
        movingTarget_ = position;
        isMoving_ = true;
    }
    void removeMovingTarget() { isMoving_ = false; }

    /// Whether `status`, the unit's first enabled one or null, lets the AI steer the unit, lets it take up a skill, and
    /// lets it attack. A unit without a status is steered by nobody and may use its skills and attack.
    bool maySteer(const StatusComp* status) {
        seeStatus(status);
        return maySteer_;
    }
    bool mayUseSkill(const StatusComp* status) {
        seeStatus(status);
        return mayUseSkill_;
    }
    bool mayAttack(const StatusComp* status) {
        seeStatus(status);
        return mayAttack_;
    }
    /// Takes what `status` allows now. A status calls it whenever its list has changed, and with null as it leaves.
    void noteStatus(const StatusComp* status);

    /// Whether the unit's state machine declares any of the parameters that the AI's step reports in every frame: the
    /// count of foes and the time that the target has been held.
    enum class MachineHearing : std::uint8_t {
        /// The step asks the machine.
        Unknown,
        Deaf,
        Listening,
    };
    /// The machine lies in a block of its own, and most machines declare neither, so the step keeps the answer here,
    /// beside what it reads anyway, and reads the machine only to report to it.
    MachineHearing getMachineHearing() const { return machineHearing_; }
    void setMachineHearing(MachineHearing hearing) { machineHearing_ = hearing; }
    /// Makes the AIs of the unit ask its machine afresh. A machine calls it through its object's hook of its type
    /// whenever the unit's look-up of the machine may find another one, or the machine takes another file.
    static void forgetMachineOf(GameObject& unit);

    /// The object that it is attached to, as `peekGameObject` gives it, but read from beside what the AI's step reads:
    /// the part that all components share lies on a line of its own, which the step would otherwise fetch for this
    /// alone. Its hooks keep it, since the object is set just before `onAttach` and cleared just after `onDetach`.
    GameObject* peekUnit() const { return unit_; }
    /// The unit's first enabled component of the class, as `sibling` finds it.
    template <class T>
    T* unitsOwn() const {
        return unit_ ? unit_->get<T>() : nullptr;
    }

    /// Hints that the AI's step reads it soon. All that the step reads lies on the line of the unit.
    void prefetchForStep() const { __builtin_prefetch(&unit_); }

    /// Whether the unit looks for a skill to take up: it uses its skills by itself, holds none yet, and its skill
    /// list may hold a ready one.
    bool looksForSkill() const { return AutoActiveSkill_ && !isActivingSkill_ && mayFindSkill_; }
    /// Notes that the AI gives the unit's movement a way or none, and tells, for none, whether the movement may hold
    /// a way, as far as the AI knows. Units stand for many frames in a row, and so the step writes a stand once: the
    /// movement lies in a block of its own, which the walk of movements reads much later.
    void noteWayGiven() { isStandGiven_ = false; }
    bool changesToStand() {
        if (isStandGiven_)
            return false;
        isStandGiven_ = true;
        return true;
    }
    /// Makes the AIs of the unit forget that they made it stand. A movement calls it through its object's hook of its
    /// type whenever its direction is set by another, or the unit's look-up of movements may find another one.
    static void forgetStandOf(GameObject& unit);

    /// Notes that a search found no ready skill, or no skill list, on the unit.
    void noteNoReadySkill() { mayFindSkill_ = false; }
    /// Makes the AIs of the unit search its skill list afresh. A list calls it through its object's hook of its type
    /// whenever it may hold a ready skill again, or the unit's look-up of lists may find another one.
    static void forgetSkillsOf(GameObject& unit);

private:
    /// The AI's step asks what every unit may do in every frame, and the status lies in a block of its own that seldom
    /// changes: its answers are kept here, beside what the step reads anyway, together with the status that gave them.
    /// A status other than that one, such as one that has been added or turned on since, is asked afresh.
    void seeStatus(const StatusComp* status) {
        if (status != seenStatus_)
            noteStatus(status);
    }

    MachineHearing machineHearing_ = MachineHearing::Unknown;
    /// A flag of its own rather than an optional for the moving target, whose padding would leave no room on this line
    /// for the home. The chases set it in every frame, and so it is a whole byte.
    bool isMoving_ = false;
    // Those that change seldom share a byte, so that the home fits on this line too.
    bool isRegisteredAttacker_ : 1 = false;
    bool maySteer_ : 1 = false;
    bool mayUseSkill_ : 1 = true;
    bool mayAttack_ : 1 = true;
    /// Whether `ActivingSkill_`, which lies on the next line, holds a skill.
    bool isActivingSkill_ : 1 = false;
    /// False only while the unit's skill list can hold no ready skill, or the unit has none: most units that look for
    /// a skill find none for seconds, and the list lies in a block of its own.
    bool mayFindSkill_ : 1 = true;
    /// Whether the AI has made the unit's movement stand, and nobody has set its direction since.
    bool isStandGiven_ : 1 = false;
    Vec3 movingTarget_{};

public:
    /// The unit's home, from which the chases measure and the searches reach.
    PROPERTY(Vec3, IdlePosition);

private:
    /// The first of `targets_`, which holds it: the attack and chase states look at it in every frame, and the list
    /// lies in a block of its own.
    GameObject* firstTarget_ = nullptr;
    /// The status that the answers above are for; null gives those for a unit without one.
    const StatusComp* seenStatus_ = nullptr;
    /// What `peekUnit` gives.
    GameObject* unit_ = nullptr;

public:
    /// The skill that the unit has taken up, if any.
    READONLY_PROPERTY(std::shared_ptr<SkillComp>, ActivingSkill);
    void setActivingSkill(std::shared_ptr<SkillComp> skill) {
        isActivingSkill_ = skill != nullptr;
        ActivingSkill_ = std::move(skill);
    }
    /// How far from its idle position the unit looks for targets; 0 is no limit.
    PROPERTY(float, ActiveRange);
    PROPERTY(SeekingOption, SeekingOption, SeekingOption::Default);
    DATA_FIELDS(AS_ENUM(SeekingOption, "SeekingOption"), IdlePosition, ActiveRange, AutoActiveSkill);

    /// Lets go of the present targets and takes `target`, if any. With `asAttacker` the unit also joins the target's
    /// melee or ranged attackers until it lets go again.
    void setTarget(GameObjectPtr target, bool asAttacker, bool isMelee);
    void clearTarget();
    void addTarget(GameObjectPtr target) {
        targets_.push_back(std::move(target));
        firstTarget_ = targets_.front().get();
    }
    GameObjectPtr getTarget() const { return targets_.empty() ? nullptr : targets_.front(); }
    /// The same without a share in it, or null.
    GameObject* peekTarget() const { return firstTarget_; }
    int getNumTarget() const { return static_cast<int>(targets_.size()); }
    const GameObjectPtr& getTargetAt(int index) const { return targets_[static_cast<std::size_t>(index)]; }

private:
    bool onAttach(const GameObjectPtr& owner) override;
    bool onDetach(const GameObjectPtr& owner) override;

    std::vector<GameObjectPtr> targets_;
    /// Pads the block to whole lines, which the arena then starts on a line.
    [[maybe_unused]] std::array<std::byte, 16> roomAtEnd_{};
};
// The block holds the counts of the component's shares in front of it. Were it to start anywhere but on a line, what
// the step and the states read would spread over two lines for most of the units.
static_assert((sizeof(AIComp) + 2 * sizeof(int) + sizeof(void*)) % 64 == 0,
              "an AI's block, with the counts of its shares, fills whole lines");

/// Makes a place the home of the unit's AI, if it has one. Only fliers are at home above the ground.
void initIdlePosition(const GameObject& unit, Vec3 position);

/// The objects an attack or a skill acts on, with the places where they stood when they were chosen.
class TargetComp final : public Component<TargetComp, ComponentType::Target> {
public:
    void setTarget(GameObjectPtr target);
    void setTargets(std::vector<GameObjectPtr> targets);
    void addTarget(GameObjectPtr target);
    void addTargets(const std::vector<GameObjectPtr>& targets);
    void clearTargets();
    GameObjectPtr getTarget() const { return targets_.empty() ? nullptr : targets_.front(); }
    Vec3 getTargetPosition() const { return positions_.empty() ? Vec3{} : positions_.front(); }
    const std::vector<GameObjectPtr>& getTargets() const { return targets_; }
    /// Targets without a transform have no entry here.
    const std::vector<Vec3>& getTargetPositions() const { return positions_; }

private:
    std::vector<GameObjectPtr> targets_;
    std::vector<Vec3> positions_;
};

/// The first target of the unit's TargetComp, as long as it is still in play.
GameObjectPtr liveTargetOf(const GameObject& unit);

/// Lets the AI pick its unit, and lists who has done so, which is how attackers spread over their enemies.
class TargetableComp final : public Component<TargetableComp, ComponentType::Targetable> {
public:
    void addMeleeAttacker(const GameObjectPtr& unit);
    void addRangedAttacker(const GameObjectPtr& unit);
    void removeAttacker(const GameObjectPtr& unit);
    /// Makes every attacker let go of this unit.
    void unTargetAllAttacker();
    int getNumMeleeAttacker() const { return static_cast<int>(melee_.size()); }
    int getNumRangedAttacker() const { return static_cast<int>(ranged_.size()); }
    int getNumAttacker() const { return getNumMeleeAttacker() + getNumRangedAttacker(); }
    /// Melee attackers come first.
    const GameObjectPtr& getAttackerAt(int index) const;

private:
    // Each tells the unit's state machines that the unit may have attackers: they keep whether it has none.
    bool onAttach(const GameObjectPtr& owner) override;
    bool onDetach(const GameObjectPtr& owner) override;
    void onEnableChanged() override;
    void tellMachines() const;

    std::vector<GameObjectPtr> melee_;
    std::vector<GameObjectPtr> ranged_;
};

/// One named set of weights by which the AI scores possible targets. Each attack or skill picks a set by name.
class SeekingWeightComp final : public Component<SeekingWeightComp, ComponentType::SeekingWeight> {
public:
    PROPERTY(std::string, WeightsName);
    PROPERTY(float, DistanceWeight);
    PROPERTY(float, YWeight);
    PROPERTY(float, RobotDistanceWeight);
    PROPERTY(float, HpWeight);
    PROPERTY(float, NumAttackerWeight);
    PROPERTY(float, FlyingWeight);
    PROPERTY(float, BossWeight);
    /// Added once for a candidate that matches any entry of ListTag.
    PROPERTY(float, TagWeight);
    PROPERTY(TagMasks, ListTag);
    /// Looks only in the direction the unit faces.
    PROPERTY(bool, SeekAhead);
    PROPERTY(float, PreferDistance);
    DATA_FIELDS(RENAMED(WeightsName, "Name"), DistanceWeight, YWeight, RobotDistanceWeight, HpWeight, NumAttackerWeight,
                FlyingWeight, BossWeight, TagWeight, ListTag, SeekAhead, PreferDistance);

    /// The unit's set of that name, or its first set for an empty name; null when there is none.
    static SeekingWeightComp* find(const GameObject& unit, const std::string& name);
};

/// The side an object fights for. Objects of one side never hit each other. It tells its object's hook of its type
/// whenever it joins, leaves or changes its team.
class TeamComp final : public RoleComponent<TeamComp, ComponentType::Team, IProjectileAssign> {
public:
    TeamComp() { setIsAllowMutiple(false); }

    Team getTeamId() const { return TeamId_; }
    void setTeamId(Team team) {
        if (team == TeamId_)
            return;
        TeamId_ = team;
        ++idChanges_;
        if (GameObject* const object = peekGameObject())
            object->tellChangeOf(kType);
    }
    DATA_FIELDS(AS_INT(TeamId));

    /// A count that grows whenever any component's team is set to another: those who keep the teams that they have
    /// read take them afresh once it, or the count of the type's changes, has grown.
    static std::uint64_t idChanges() { return idChanges_; }

private:
    bool onAttach(const GameObjectPtr& owner) override;
    bool onDetach(const GameObjectPtr& owner) override;

    Team TeamId_ = Team::None;
    static inline std::uint64_t idChanges_ = 0;
};

/// True when both objects have a team and it is the same one.
bool areAllies(const GameObject& first, const GameObject& second);
/// True when both objects have a team and the two differ.
bool areEnemies(const GameObject& first, const GameObject& second);

/// Keeps its unit from being picked for a while, and afterwards shakes off its attackers at intervals.
class UntargetComp final : public Component<UntargetComp, ComponentType::Untarget> {
public:
    PROPERTY(float, DelayTime);
    PROPERTY(float, Interval);
    DATA_FIELDS(DelayTime, Interval);

    PROPERTY(float, CurrentTime);
    PROPERTY(bool, IsTargetable);
};

} // namespace ferrowick
