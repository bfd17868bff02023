/*
 * Turns events and frame updates into the course of a battle: setup, fight, outcome and saved
 * result. Subscriptions are made once in onStart, and route drops their events while no manager
 * component is attached. During a fight, attach and detach keep the enemy list current, and update
 * reads that list, the wave's spawn state and the boss to find a victory, then the robot to find a
 * defeat. Both outcomes pass through markEnd, and endBattle then publishes and stores the results.
 * An interruption skips the wait for the next update and ends the battle at once.
 */
#include "systems/battle/brindor_manager_system.h"

#include "components/combat/auto_play.h"
#include "components/combat/health.h"
#include "components/combat/targeting.h"
#include "core/math/measures.h"
#include "engine/runtime/stage.h"
#include "game/brindor_game.h"
#include "game/merchandise_manager.h"
#include "game/quests/quest_manager.h"
#include "render/sound/sound_comp.h"
#include "render/sound/sound_manager.h"

namespace ferrowick {
namespace {

constexpr std::string_view kPreBattleMusic = "prebattle_music";
constexpr std::string_view kBattleMusic = "battle_music";
constexpr int kGemsPerVictory = 1;

// An empty pointer has not fallen, so a battle without a boss or robot is not decided by its
// absence.
bool hasFallen(const GameObjectPtr& unit) { return unit && isDead(*unit); }

// A unit without health counts as hurt. The comparison is exact, so 99.5 of 100 is not unhurt.
bool isUnhurt(const GameObjectPtr& unit) {
    const auto* health = componentOf<HealComp>(unit);
    return health && health->getCurrentHP() == health->getMaxHP();
}

} // namespace

BrindorManagerSystem::BrindorManagerSystem() {
    watch<BrindorManagerComp, TeamComp, HealComp>();
    setIsEnable(false);
}

// The manager is tested when the event arrives, not when the handler is registered, so one
// subscription serves every manager that is attached later.
template <class Event>
void BrindorManagerSystem::route(void (BrindorManagerSystem::*handler)(const Event&)) {
    subscribe<Event>([this, handler](const Event& event) {
        if (manager_)
            (this->*handler)(event);
    });
}

// Captures the optional itself rather than the part inside it. The part may be destroyed and built
// anew between battles, and a pointer to the old one would dangle.
template <class Part, class Event>
void BrindorManagerSystem::route(std::optional<Part>& part, void (Part::*handler)(const Event&)) {
    subscribe<Event>([&part, handler](const Event& event) {
        if (part)
            ((*part).*handler)(event);
    });
}

void BrindorManagerSystem::onStart() {
    route(&BrindorManagerSystem::onInitGame);
    route(&BrindorManagerSystem::onBeginBattle);
    route(&BrindorManagerSystem::onInterruptBattle);
    route(&BrindorManagerSystem::onWaveEvent);
    route(&BrindorManagerSystem::onUpgradeWave);
    route(&BrindorManagerSystem::onReloadRobot);
    route(&BrindorManagerSystem::onTakeLoot);
    route(&BrindorManagerSystem::onChangeAutoEvent);
    route(&BrindorManagerSystem::onChangeAudioVolumeEvent);

    route(army_, &Army::onAddCharacter);
    route(army_, &Army::onRemoveCharacter);
    route(army_, &Army::onRemoveAllCharacter);
    route(army_, &Army::onChangeCharacterPositionEvent);
    route(army_, &Army::onReloadArcher);
    route(army_, &Army::onReloadSkillPoint);
    route(army_, &Army::onReloadFame);
    route(army_, &Army::onReloadMerchandise);
    route(army_, &Army::onResetGame);
    route(army_, &Army::onRunEvent);

    route(account_, &BattleAccount::onUpdateRobotProgressHP);
    route(account_, &BattleAccount::onUpdateRobotProgressEnergy);
    route(account_, &BattleAccount::onCheckEnergy);
    route(account_, &BattleAccount::onSkill);
    route(account_, &BattleAccount::onReceiveBattleDamage);
    route(account_, &BattleAccount::onDead);
}

void BrindorManagerSystem::attach(const ComponentPtr& component, const GameObjectPtr& object) {
    if (auto* manager = component->as<BrindorManagerComp>()) {
        manager_ = share(*manager);
        army_.emplace(*manager);
        // The account keeps a reference to the army, so the army has to exist first.
        account_.emplace(*manager, *army_);
        return;
    }
    // Runs for a team as well as for a health component, whichever comes last completes the enemy.
    // The contains test keeps a unit from being listed twice when both calls find it complete.
    const auto* team = object->get<TeamComp>();
    if (team && team->getTeamId() == Team::Enemy && object->has<HealComp>() && !enemies_.contains(object.get()))
        enemies_.add(object);
}

void BrindorManagerSystem::detach(const ComponentPtr& component, const GameObjectPtr& object) {
    // Losing either the team or the health takes a unit off the list, which can complete a victory
    // in the next update.
    if (component != manager_) {
        enemies_.remove(object.get());
        return;
    }
    // The reverse of the order in attach: the account refers to the army, and both were built on
    // the manager.
    account_.reset();
    army_.reset();
    manager_.reset();
    setIsEnable(false);
}

void BrindorManagerSystem::onInitGame(const InitGameEvent&) {
    setIsEnable(false);
    manager_->setIsEndGame(false);
    if (auto* wave = manager_->sibling<SpawnWaveComp>())
        wave->setCurrentWave(BrindorGame::instance().account.getWave());
    playMusic(kPreBattleMusic);
}

void BrindorManagerSystem::onBeginBattle(const BeginBattleEvent&) {
    setIsEnable(true);
    // A step from an earlier battle must not carry over. An UpgradeWaveEvent therefore counts only
    // if it comes after the battle has begun.
    waveStep_ = 1;
    manager_->setIsEndGame(false);
    BrindorGame::instance().resetBattleData();
    playMusic(kBattleMusic);
    army_->beginBattle();
}

void BrindorManagerSystem::onInterruptBattle(const InterruptBattleEvent&) {
    // Once a victory or defeat is marked, it stands: the interruption is dropped and the pending
    // update carries out the marked end. The same test ignores an interruption after the battle is
    // over.
    if (manager_->getIsEndGame())
        return;
    markEnd(BattleEnd::Interrupted);
    endBattle(BattleEnd::Interrupted);
}

void BrindorManagerSystem::onWaveEvent(const WaveEvent& event) { manager_->setBoss(event.boss); }

void BrindorManagerSystem::onUpgradeWave(const UpgradeWaveEvent& event) { waveStep_ = event.waveStep; }

void BrindorManagerSystem::onReloadRobot(const ReloadRobotEvent& event) {
    // This event goes through the system because it concerns both parts, and in this order: the
    // gauges are announced after the army has reloaded the robot.
    army_->reloadRobot(event.level);
    account_->updateHUD();
}

void BrindorManagerSystem::onTakeLoot(const TakeLootEvent& event) {
    BattleAccount::credit(event);
    // Pick-ups outlast their battle, and then no end of a battle is on its way to save them.
    if (!getIsEnable()) {
        Transaction pickUp;
        BattleAccount::save();
        pickUp.commit();
    }
}

void BrindorManagerSystem::onChangeAutoEvent(const ChangeAutoEvent& event) {
    if (auto* autoPlay = manager_->sibling<AutoPlayComp>()) {
        const auto& options = MerchandiseManager::instance();
        // Each automatic action needs both the player's switch and its own option, so switching
        // auto play off clears all three whatever the options say.
        autoPlay->setIsAutoUseSkill(event.isAuto && options.isAutoPlayUseSkill());
        autoPlay->setIsAutoUseSkillBetter(event.isAuto && options.isAutoPlayUseSkillBetter());
        autoPlay->setIsAutoCollectMaterial(event.isAuto && options.isAutoPlayCollectMaterial());
    }
}

void BrindorManagerSystem::onChangeAudioVolumeEvent(const ChangeAudioVolumeEvent& event) {
    if (const auto* sound = manager_->sibling<SoundComp>(); sound && event.type == AudioChannel::Music)
        sound->setVolume(kPreBattleMusic, event.volume);
}

void BrindorManagerSystem::playMusic(std::string_view key) const {
    SoundManager::instance().stopAll();
    if (auto* sound = manager_->sibling<SoundComp>())
        sound->playMusic(key);
}

void BrindorManagerSystem::update(float /*dt*/) {
    // Tested before the outcome checks, so a marked battle cannot earn a second victory. endBattle
    // disables the system, which keeps this branch from running again.
    if (manager_->getIsEndGame()) {
        endBattle(manager_->getTypeEnd());
        return;
    }
    // When both happen in one frame the battle is lost, but what the victory has earned is kept.
    checkVictory();
    checkDefeat();
}

void BrindorManagerSystem::checkVictory() {
    auto* wave = manager_->sibling<SpawnWaveComp>();
    if (!wave)
        return;

    const BattleMode mode = wave->getBattleMode();
    // An empty field is not enough, because it is also empty before the first monster and in
    // pauses between them. The spawner must have finished too.
    const bool isCleared = enemies_.empty() && wave->getIsFinishSpawn();
    // Wave and Forest need a cleared field. Castle and Dungeon need only the boss dead, even if
    // other monsters are still standing.
    const bool isWon = ((mode == BattleMode::Wave || mode == BattleMode::Forest) && isCleared) ||
                       ((mode == BattleMode::Castle || mode == BattleMode::Dungeon) && hasFallen(manager_->getBoss()));
    if (!isWon)
        return;
    if (mode == BattleMode::Wave)
        advanceWave(*wave);
    markEnd(BattleEnd::Victory);
}

void BrindorManagerSystem::advanceWave(SpawnWaveComp& wave) const {
    AccountData& account = BrindorGame::instance().account;
    // With wave 12 and a step of 3, the wave component and the account both move to 15. The
    // account changes in memory here and is written by the save in endBattle.
    wave.setCurrentWave(wave.getCurrentWave() + waveStep_);
    account.setWave(wave.getCurrentWave());
    account.addGem(kGemsPerVictory);
    publish(ChangeCoinGemEvent{.isShowGain = true, .gem = kGemsPerVictory});
}

void BrindorManagerSystem::checkDefeat() {
    if (hasFallen(manager_->getRobot()))
        markEnd(BattleEnd::Defeat);
}

// The last call in a frame decides the type, so checkDefeat, running after checkVictory, replaces
// Victory with Defeat.
void BrindorManagerSystem::markEnd(BattleEnd type) {
    manager_->setIsEndGame(true);
    manager_->setTypeEnd(type);
}

void BrindorManagerSystem::endBattle(BattleEnd type) {
    BrindorGame& game = BrindorGame::instance();
    setIsEnable(false);
    if (engine::Stage* stage = engine::Stage::current())
        stage->setTimeScale(1);
    if (auto* wave = manager_->sibling<SpawnWaveComp>()) {
        // The totals are filled in and the lists sorted before EndBattleEvent goes out, so its
        // listeners can read finished battle data.
        game.battleData.setCoinTotal(truncateToInt64(wave->getTotalCoin()));
        wave->setIsFinishSpawn(true);
    }

    Transaction results;
    BattleAccount::save();
    game.battleData.sortAllList();
    // The flags are gathered before the battle's objects are removed, while the army and robot can
    // still be asked.
    publish(EndBattleEvent{.typeEnd = type,
                           .isNoPet = !army_->hasPet(),
                           .isRobotFullHp = isUnhurt(manager_->getRobot()),
                           .isAllHeroAlive = army_->isEveryHeroAlive()});
    removeAllTagged(Tag::BattleOnly);
    // An interrupted battle keeps the loot already saved above, but its statistics are cleared and
    // its quest progress is not saved here. The reset waits until the listeners have had the
    // event.
    if (type == BattleEnd::Interrupted)
        game.resetBattleData();
    else
        QuestManager::instance().saveQuest();
    results.commit();
}

} // namespace ferrowick
