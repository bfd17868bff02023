/*
 * Keeps the player's side current by replacement: handlers spawn a fresh object, take the old one
 * away and store the new pointer. The robot itself is held by the manager, and gadgets and holders
 * reach it through a RobotComp that createRobot points at each new robot. Deck characters live in
 * three maps by slot index, which the march, the start of battle and the hero check walk through.
 */
#include "systems/battle/army.h"

#include "components/combat/health.h"
#include "components/combat/level.h"
#include "components/combat/targeting.h"
#include "components/effects/battle_state.h"
#include "components/effects/markers.h"
#include "core/ecs/game_manager.h"
#include "core/prefab/spawn.h"
#include "game/brindor_game.h"
#include "render/animation/animator_comp.h"
#include "render/drawables/sub_visuals.h"
#include "render/size_comp.h"
#include "systems/battle/archers.h"
#include "systems/battle/deck_characters.h"
#include "systems/battle/granted_skills.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ferrowick {
namespace {

constexpr std::string_view kRobotPrefab = "Robot";
constexpr std::string_view kSkillPointHolder = "SkillPoint_Empty";
constexpr std::string_view kFameHolder = "Fame_Empty";
constexpr std::string_view kMerchandiseHolder = "Merchandise_Empty";

constexpr std::string_view kBeginBattleTrigger = "beginBattle";
constexpr std::string_view kSpeedParameter = "speed";

constexpr Vec2 kRobotFootprint{400, 300};

/// What follows from the robot's number of storeys.
struct Stature {
    float height;
    float archerFloor;
};
constexpr std::array<Stature, 3> kStatures{{{120, 115}, {200, 185}, {300, 270}}};

constexpr Vec3 kFameBeastEntry{667, 250, 250};
constexpr float kFameBeastFlightHeight = 200;

const Stature* currentStature() {
    // Height levels count from 1. Level 0 wraps to a huge index in the unsigned cast, so the one
    // comparison below rejects both ends of the range.
    const auto index = static_cast<std::size_t>(BrindorGame::instance().robotHeightLevel - 1);
    return index < kStatures.size() ? &kStatures[index] : nullptr;
}

void createFameBeast(const AccountData& account) {
    spawnAt(account.getFameBeast(), kFameBeastEntry, [&account](const GameObjectPtr& beast) {
        if (auto* level = beast->get<LevelComp>()) {
            level->setLevel(account.getFameBeastLevel());
            level->applyToDamage();
        }
        // The beast enters at height 250, whatever its kind; its idle place is at 200 if it flies
        // and on the ground if not.
        if (auto* ai = beast->get<AIComp>())
            ai->setIdlePosition({Vec2(kFameBeastEntry), beast->containTag(Tag::Flying) ? kFameBeastFlightHeight : 0});
    });
}

} // namespace

void removeAllTagged(Tag tag) {
    for (const GameObjectPtr& object : GameManager::instance().getAllGameObjectsByTag(tag))
        object->selfRemove();
}

Army::Army(BrindorManagerComp& manager) : manager_(manager), robotLooks_(loadRobotLooks()) {}

void Army::reloadRobot(int level) {
    removeFromPlay(manager_.getRobot());
    createRobot(level);

    // The look follows the account's robot level, not the argument. Levels past the end wear the
    // last look: with 5 looks, level 8 takes index 4. Level 0 or an empty list leaves the robot as
    // spawned.
    const int look = std::min(BrindorGame::instance().account.getRobotLevel(), static_cast<int>(robotLooks_.size()));
    if (const GameObjectPtr robot = manager_.getRobot(); robot && look >= 1)
        dressRobot(*robot, robotLooks_[static_cast<std::size_t>(look - 1)]);
}

void Army::createRobot(int level) {
    const GameObjectPtr robot = spawn(kRobotPrefab);
    manager_.setRobot(robot);

    // Gadgets and holders outlast a robot, so their existing links have to be moved to the new
    // one, or they would go on referring to the old.
    const auto relink = [&robot](const GameObjectPtr& dependant) {
        if (auto* link = componentOf<RobotComp>(dependant))
            link->setRobot(robot);
    };
    for (const auto& [slot, gadget] : gadgets_)
        relink(gadget);
    for (const GameObjectPtr& holder : {skillPointHolder_, fameHolder_, merchandiseHolder_})
        relink(holder);

    // A height level outside the table leaves the size that the prefab came with.
    const Stature* stature = currentStature();
    if (auto* size = componentOf<SizeComp>(robot); size && stature)
        size->setSize({kRobotFootprint, stature->height});
    if (auto* growth = componentOf<LevelComp>(robot)) {
        // The calls below take no level, so it has to be set on the component before them.
        growth->setLevel(level);
        growth->applyToHealth();
        growth->applyToEnergy();
        growth->applyToArmor();
    }
}

// If the manager has no robot yet, the link starts out null, and createRobot fills it in for
// gadgets and holders.
void Army::linkToRobot(GameObject& object) const {
    object.add<RobotComp>([this](RobotComp& link) { link.setRobot(manager_.getRobot()); });
}

// No pointers to archers are kept; the tag is what finds the old ones. The tier is stored because
// getArcherId needs it after the formation is gone.
void Army::onReloadArcher(const ReloadArcherEvent& event) {
    removeAllTagged(Tag::Archer);
    const ArcherFormation formation(event.level);
    archerTier_ = formation.getTier();
    const Stature* stature = currentStature();
    // Without a matching stature the archers stand at the lowest floor, 115.
    formation.field((stature ? *stature : kStatures.front()).archerFloor);
}

// Tiers count from 0 and prefabs from 1, so tier 2 gives Archer_3, even while part of the
// formation is still Archer_2.
std::string Army::getArcherId() const { return ArcherFormation::prefabName(archerTier_ + 1); }

// The holder is a reference to the member, so a failed spawn leaves the member null, with the old
// holder already out of play.
GameObject* Army::replaceHolder(GameObjectPtr& holder, std::string_view prefabName) {
    removeFromPlay(holder);
    holder = spawn(prefabName);
    return holder.get();
}

// Starting from a new holder means that skills of the former state need no undoing and none is
// granted twice. Points below level 1 grant nothing.
void Army::onReloadSkillPoint(const ReloadSkillPointEvent&) {
    GameObject* holder = replaceHolder(skillPointHolder_, kSkillPointHolder);
    if (!holder)
        return;
    for (const SkillPointData& point : BrindorGame::instance().skillPoints) {
        if (point.getCurrentLevel() >= 1)
            grantSkills(*holder, point.getSkillUrl(), point.getCurrentLevel());
    }
    linkToRobot(*holder);
}

void Army::onReloadFame(const ReloadFameEvent&) {
    GameObject* holder = replaceHolder(fameHolder_, kFameHolder);
    const FameData* fame = BrindorGame::instance().currentFame;
    // This check comes after the replacement: without a current fame, an empty holder remains and
    // the former fame's skills are gone.
    if (!holder || !fame)
        return;
    for (const EffectData& effect : fame->effects) {
        if (!effect.getIsExternal())
            grantSkills(*holder, effect.getEffectUrl(), 1);
    }
    linkToRobot(*holder);
}

void Army::onReloadMerchandise(const ReloadMerchandiseEvent&) {
    GameObject* holder = replaceHolder(merchandiseHolder_, kMerchandiseHolder);
    if (!holder)
        return;
    for (const MerchandiseTypeData& booster : BrindorGame::instance().merchandiseTypes) {
        // A booster that is no longer active loses its skill simply by being passed over in the
        // rebuild.
        if (booster.getIsActive())
            grantSkills(*holder, booster.getSkillUrl(), 1);
    }
    linkToRobot(*holder);
}

// Slot types without a map give null, and the handlers then ignore the event.
Army::Slots* Army::slotsOf(SlotType type) {
    switch (type) {
    case SlotType::Gadget: return &gadgets_;
    case SlotType::Hero: return &heroes_;
    case SlotType::Pet: return &pets_;
    default: return nullptr;
    }
}

void Army::onAddCharacter(const AddCharacterEvent& event) {
    Slots* slots = slotsOf(event.slotType);
    if (!slots)
        return;
    const GameObjectPtr character = createDeckCharacter(event);
    if (character && event.slotType == SlotType::Gadget && manager_.getRobot())
        linkToRobot(*character);

    // The slot has to be empty before emplace, which would leave an occupied one unchanged. It is
    // cleared even when the new character could not be made.
    onRemoveCharacter({.slotType = event.slotType, .slotIndex = event.slotIndex});
    if (character)
        slots->emplace(event.slotIndex, character);
}

void Army::onRemoveCharacter(const RemoveCharacterEvent& event) {
    if (Slots* slots = slotsOf(event.slotType)) {
        // The entry leaves the map before selfRemove runs, so whatever the removal sets off finds
        // the slot already empty. An empty slot is no error.
        if (const auto entry = slots->extract(event.slotIndex))
            entry.mapped()->selfRemove();
    }
}

void Army::onRemoveAllCharacter(const RemoveAllCharacterEvent&) {
    for (Slots* slots : {&gadgets_, &heroes_, &pets_}) {
        // The exchange empties the member map first, and the loop keeps the old map alive until
        // its last character is removed.
        for (const auto& [slot, character] : std::exchange(*slots, {}))
            character->selfRemove();
    }
}

void Army::onChangeCharacterPositionEvent(const ChangeCharacterPositionEvent& event) {
    if (const Slots* slots = slotsOf(event.slotType)) {
        if (const auto entry = slots->find(event.slotIndex); entry != slots->end())
            dragDeckCharacter(*entry->second, event);
    }
}

void Army::onResetGame(const ResetGameEvent&) {
    removeAllTagged(Tag::Archer);
    onRemoveAllCharacter({});
}

// Starts the robot's sub-sprite animations, which beginBattle pauses again.
void Army::onRunEvent(const RunEvent&) {
    if (const GameObjectPtr robot = manager_.getRobot())
        robot->forEach<SubSpriteComp>([](SubSpriteComp& part) { part.runAnim(); });
    for (const auto& [slot, hero] : heroes_) {
        if (auto* animator = hero->get<AnimatorComp>())
            animator->setFloat(kSpeedParameter, 1);
    }
}

void Army::beginBattle() {
    if (const AccountData& account = BrindorGame::instance().account; account.getIsUnlockedFame())
        createFameBeast(account);
    if (const GameObjectPtr robot = manager_.getRobot())
        robot->forEach<SubSpriteComp>([](SubSpriteComp& part) { part.pauseAnim(/*byPauseGame=*/false); });
    for (const auto& [slot, gadget] : gadgets_)
        setAnimatorTrigger(*gadget, kBeginBattleTrigger);
}

// A dead hero still holds its slot, so it is seen here and makes the answer false. A hero without
// a HealComp counts as not alive.
bool Army::isEveryHeroAlive() const {
    return std::ranges::all_of(heroes_, [](const Slots::value_type& entry) {
        const auto* health = entry.second->get<HealComp>();
        return health && !health->getIsDead();
    });
}

} // namespace ferrowick
