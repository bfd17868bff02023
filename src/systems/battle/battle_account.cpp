/*
 * Books the results of battle in the account and the statistics, and reports them to the HUD. Loot
 * enters through credit, which changes the game data in memory, and save then hands that data to
 * the game's save and update calls. Energy takes two steps: onCheckEnergy only answers whether the
 * robot can pay, and onSkill takes the cost. Damage and kills are listed under the id that
 * creditedId chooses.
 */
#include "systems/battle/battle_account.h"

#include "components/combat/energy.h"
#include "components/combat/health.h"
#include "components/combat/targeting.h"
#include "components/effects/battle_state.h"
#include "core/math/amounts.h"
#include "core/math/measures.h"
#include "core/scene/transform_comp.h"
#include "core/text/format_text.h"
#include "game/brindor_game.h"
#include "game/language_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "systems/battle/army.h"
#include "systems/battle/floating_marks.h"

#include <fmt/format.h>

namespace ferrowick {
namespace {

constexpr std::int64_t kExpAcceleration = 6;
constexpr std::int64_t kExpPerLevel = 110;
constexpr std::int64_t kBaseExp = 100;

constexpr std::string_view kEnergyTextColor = "#3FDE93";

std::string shortageMessage(float missing) {
    // The translation goes in as an argument, so braces in it are not read as fmt fields;
    // formatText puts in the missing amount afterwards.
    const std::string outlined =
        fmt::format("<outline size ='2' color ='#1A1A1A'>{}</outline>", localized("title_noti_notenoughenergy"));
    return formatText(formatPropertiesXml(outlined, kEnergyTextColor), truncateToInt(missing));
}

void announceLevel(const AccountData& account, bool isLevelUp) {
    publish(UpdateLevelHudEvent{.isLevelUp = isLevelUp,
                                .level = account.getLevel(),
                                .currentExp = account.getCurrentExp(),
                                .maxExp = BattleAccount::getTotalExpAtLevel(account.getLevel())});
}

// One call raises the level by one at most and keeps the remainder. At level 1, 200 held plus 500
// gained make 700: 216 are spent and 484 stay.
void gainExperience(AccountData& account, std::int64_t amount) {
    const std::int64_t needed = BattleAccount::getTotalExpAtLevel(account.getLevel());
    std::int64_t experience = addBounded(account.getCurrentExp(), amount);
    const bool isLevelUp = account.getLevel() < BattleAccount::kMaxPlayerLevel && experience >= needed;
    if (isLevelUp) {
        experience -= needed;
        account.setLevel(account.getLevel() + 1);
        account.setCurrentSkillPoint(account.getCurrentSkillPoint() + 1);
        publish(UpgradeLevelUserEvent{});
    }
    // The level is read again because it may just have risen: reaching the maximum drops the
    // remainder, and at the maximum experience stays 0.
    account.setCurrentExp(account.getLevel() < BattleAccount::kMaxPlayerLevel ? experience : 0);
    announceLevel(account, isLevelUp);
}

template <class Item>
void addToStock(Item* item, float amount) {
    // An id that matched no item arrives as null, and that loot is dropped.
    if (item)
        item->setQuantity(addBounded(item->getQuantity(), truncateToInt64(amount)));
}

} // namespace

std::int64_t BattleAccount::getTotalExpAtLevel(int level) {
    // Level 1 needs (6 + 110) * 1 + 100 = 216 and level 10 needs (60 + 110) * 10 + 100 = 1800. The
    // 64-bit constants make the whole sum 64-bit.
    return (kExpAcceleration * level + kExpPerLevel) * level + kBaseExp;
}

void BattleAccount::credit(const TakeLootEvent& loot) {
    BrindorGame& game = BrindorGame::instance();
    const std::int64_t amount = truncateToInt64(loot.value);
    switch (loot.lootType) {
    case LootType::Coin:
        game.account.addCoin(amount);
        publish(ChangeCoinGemEvent{});
        game.battleData.setCoinEarn(addBounded(game.battleData.getCoinEarn(), amount));
        break;
    case LootType::GiftCoin:
        // Gift coins reach the account but not the battle's coin earnings, and their event carries
        // the amount gained.
        game.account.addCoin(amount);
        publish(ChangeCoinGemEvent{.isShowGain = true, .coin = amount});
        break;
    case LootType::Experience: gainExperience(game.account, amount); break;
    case LootType::Material: addToStock(game.getMaterial(loot.lootId), loot.value); break;
    case LootType::CommonItem: addToStock(game.getCommonItem(loot.lootId), loot.value); break;
    }
}

void BattleAccount::save() {
    BrindorGame& game = BrindorGame::instance();
    game.saveAccount();
    game.updateAllMerchandiseType();
    for (const MaterialsData& material : game.materials)
        game.updateMaterial(material);
    for (const CommonItemData& item : game.commonItems)
        game.updateCommonItem(item);
}

// The owner comes before the object, which counts only when there is no owner. Owners tagged as
// archers share one id, so their figures add up in one entry. With neither, the id is empty.
std::string BattleAccount::creditedId(const GameObjectPtr& owner, const GameObjectPtr& object) const {
    if (owner)
        return owner->containTag(Tag::Archer) ? army_.getArcherId() : owner->getPrefabName();
    return object ? object->getPrefabName() : std::string();
}

void BattleAccount::onReceiveBattleDamage(const ReceiveBattleDamageEvent& event) {
    // The team is taken from the owner first, in the same order as creditedId, so the check and
    // the entry concern the same object. Damage dealt by other teams is not recorded.
    const auto* team = componentOf<TeamComp>(event.owner ? event.owner : event.attacker);
    if (team && team->getTeamId() == Team::Player)
        BrindorGame::instance().battleData.updateDamage(creditedId(event.owner, event.attacker), event.damage);
}

void BattleAccount::onDead(const DeadEvent& event) {
    BattleData& statistics = BrindorGame::instance().battleData;
    // Kills are counted whatever the team. A death that no one caused adds no kill, but a boss
    // still counts as dead below.
    if (const std::string killer = creditedId(event.ownerLastHit, event.objectLastHit); !killer.empty())
        statistics.updateKill(killer, 1);
    if (event.object && event.object->containTag(Tag::Boss))
        statistics.updateBossDead();
}

// The answer goes back through the event's isEnough pointer, which is written only on success. In
// the other cases, a robot without an energy pool included, the sender's initial value stands.
void BattleAccount::onCheckEnergy(const CheckEnergyEvent& event) {
    const auto* pool = componentOf<EnergyComp>(manager_.getRobot());
    if (!pool)
        return;

    // A cost of 30 against 20 in the pool leaves 10 missing. An exact match leaves 0 and is
    // enough.
    const float missing = pool->costOf(event.energy, event.energyType) - pool->getCurrentEnergy();
    if (missing <= 0) {
        TutorialManager::instance().notifyEvent(nullptr, tutorial_event::kUsedSkillGadget);
        *event.isEnough = true;
    } else if (const auto* transform = componentOf<TransformComp>(event.owner); transform && event.isShowWarning) {
        showEnergyShortage(transform->getRenderedPosition());
        publish(ShowTextInfoEvent{.text = shortageMessage(missing)});
    }
}

// Takes the cost without comparing it with the pool, which is left to onCheckEnergy. Both ask
// costOf with the event's energy and type, so they price a skill alike. The event must have an
// owner.
void BattleAccount::onSkill(const SkillEvent& event) {
    if (auto* pool = componentOf<EnergyComp>(manager_.getRobot())) {
        const float cost = pool->costOf(event.energy, event.energyType);
        pool->changeCurrentEnergy(-cost);
        if (const auto* transform = event.owner->get<TransformComp>())
            showEnergySpent(transform->getRenderedPosition(), cost);
    }
    // The use is counted even when the robot has no pool to pay from.
    BrindorGame::instance().battleData.updateSkill(event.owner->getPrefabName(), 1);
}

void BattleAccount::onUpdateRobotProgressHP(const HealChangeEvent& event) {
    const auto* health = componentOf<HealComp>(event.object);
    if (!health)
        return;
    // Only the robot and the present boss have a gauge; health changes of other objects end here.
    if (event.object == manager_.getRobot())
        announceRobotHealth();
    else if (event.object == manager_.getBoss())
        publish(UpdateBossHudEvent{.currentHp = health->getCurrentHP(), .maxHp = health->getMaxHP()});
}

void BattleAccount::onUpdateRobotProgressEnergy(const EnergyChangeEvent& event) {
    if (event.object == manager_.getRobot())
        announceRobotEnergy();
}

// Sends the present values without waiting for a change. The level goes out as no level-up, and
// the boss's gauge is not included.
void BattleAccount::updateHUD() const {
    announceRobotHealth();
    announceRobotEnergy();
    announceLevel(BrindorGame::instance().account, /*isLevelUp=*/false);
}

void BattleAccount::announceRobotHealth() const {
    // The type tells the receiver which pair of values is filled in; the energy fields keep their
    // defaults here.
    if (const auto* health = componentOf<HealComp>(manager_.getRobot()))
        publish(UpdateRobotHudEvent{
            .type = RobotGauge::Health, .currentHp = health->getCurrentHP(), .maxHp = health->getMaxHP()});
}

void BattleAccount::announceRobotEnergy() const {
    if (const auto* pool = componentOf<EnergyComp>(manager_.getRobot()))
        publish(UpdateRobotHudEvent{
            .type = RobotGauge::Energy, .currentEnergy = pool->getCurrentEnergy(), .maxEnergy = pool->getMaxEnergy()});
}

} // namespace ferrowick
