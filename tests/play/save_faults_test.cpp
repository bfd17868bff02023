// Every action that spends or grants, interrupted at each of its writes in turn: by a failing write, and by the end of
// the process. Each is struck at two levels: before a statement runs, and below the database, at a write or sync of
// the file or its journal in the middle of the database's own work. Whatever happens, the save stays sound and holds
// either all of the action or none of it, memory follows the save, and a failure is never passed off as a success.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/singleton.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "game/brindor_game.h"
#include "game/cloud/cloud_document.h"
#include "game/database/save_schema.h"
#include "game/database/tables.h"
#include "game/language_manager.h"
#include "game/quests/quest_manager.h"
#include "game/rules/battle_rewards.h"
#include "game/rules/characters.h"
#include "game/rules/chests.h"
#include "game/rules/daily_bonus.h"
#include "game/rules/deck_changes.h"
#include "game/rules/fame.h"
#include "game/rules/forge.h"
#include "game/rules/lucky_wheel.h"
#include "game/rules/merchant.h"
#include "game/rules/research.h"
#include "game/rules/skill_points.h"
#include "game/rules/stock.h"
#include "game/rules/wave_skips.h"
#include "game/rules/world_map.h"
#include "support/battlefield.h"
#include "support/captured_log.h"
#include "support/file_faults.h"
#include "support/late_game.h"
#include "support/player.h"
#include "support/prepared_save.h"
#include "support/small_design.h"

namespace ferrowick::test {
namespace {

/// Noon UTC on 15 June 2021, which the late save's times are set against.
constexpr std::time_t kNow = 1'623'758'400;
constexpr std::uint32_t kSeed = 7;

BrindorGame& game() { return BrindorGame::instance(); }

// What memory holds

template <class Value>
std::string shown(const Value& value) {
    if constexpr (std::is_enum_v<Value>)
        return std::to_string(static_cast<int>(value));
    else if constexpr (std::is_pointer_v<Value>)
        return value ? "set" : "null";
    else
        return fmt::format("{}", value);
}

/// The saved columns of one record, as memory holds them.
template <class Record>
std::string columnsOf(const Record& record) {
    std::string text;
    Record::SaveTable::template forEachColumn<Record>(
        [&](std::string_view, auto getter, auto) { text += shown((record.*getter)()) + ","; });
    return text + ";";
}

template <class Records>
std::string allColumnsOf(const Records& records) {
    std::string text;
    for (const auto& record : records) {
        if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(record)>>)
            text += columnsOf(*record);
        else
            text += columnsOf(record);
    }
    return text + "\n";
}

/// The characters of a list, in their current forms. An earlier form keeps what it had, and a new start reads it
/// anew, so only the current one counts.
std::string charactersOf(const Roster::List& characters) {
    std::string text;
    for (const CharacterData* character : characters) {
        text += fmt::format("{}:{},{},{},{};", character->getId(), character->getIsBought(),
                            character->getCurrentLevel(), character->getIsNew(), character->craftedEquipments.size());
    }
    return text + "\n";
}

/// All the progress that the game root and the quests hold, so that two roots can be compared.
std::string memoryOf(BrindorGame& root) {
    std::string text = columnsOf(root.account) + columnsOf(root.setting) + columnsOf(root.autoConfig) + "\n";
    for (const Roster::List* list : {&root.gadgets, &root.heroes, &root.pets, &root.fameBeasts, &root.monsters})
        text += charactersOf(*list);
    text += allColumnsOf(root.decks) + shown(root.currentDeck ? root.currentDeck->getId() : 0) + "\n";
    if (root.currentDeck)
        text += allColumnsOf(root.currentDeck->members);
    text += allColumnsOf(root.skillPoints) + allColumnsOf(root.materials) + allColumnsOf(root.treasures);
    text += allColumnsOf(root.commonItems) + allColumnsOf(root.blueprints) + allColumnsOf(root.billets);
    text += allColumnsOf(root.craftedEquipments);
    for (const CraftedEquipmentData* item : root.craftedEquipments)
        text += allColumnsOf(item->abilities);
    text += allColumnsOf(root.maps) + allColumnsOf(root.merchandises) + allColumnsOf(root.merchandiseTypes);
    text += shown(root.robotHeightLevel) + "\n";
    for (int slot = 1; slot <= QuestManager::kSlotCount; ++slot) {
        if (const QuestData* quest = QuestManager::instance().getQuest(slot)) {
            text += columnsOf(*quest);
            for (const QuestCondition& condition : quest->conditions)
                text += shown(condition.getCurrentValue()) + ",";
        }
        text += "\n";
    }
    return text;
}

/// The lines of `actual` that `expected` lacks, to keep the reports short.
std::string differentLines(const std::string& actual, const std::string& expected) {
    std::string lines;
    std::istringstream actualLines(actual);
    std::istringstream expectedLines(expected);
    for (std::string line, wanted; std::getline(actualLines, line);) {
        if (!std::getline(expectedLines, wanted) || line != wanted)
            lines += line + "\n";
    }
    return lines;
}

// Interruptions

/// Every row of the save, and its version.
std::string savedState(const PreparedSave& save) { return save.dump() + "version " + save.read("pragma user_version"); }

/// How a child process that plays the action ends.
enum ChildEnd { kFinished = 0, kRefused = 1, kKilled = 2 };

/// Where a write is struck: before the game's statement runs, or below the database, where the statement's pages and
/// journal reach the file.
enum class Level { Statement, File };

constexpr Level kLevels[] = {Level::Statement, Level::File};

std::string nameOf(Level level) { return level == Level::Statement ? "statement" : "file"; }

/// Makes the `ordinal`th write at `level` from now fail.
void failWrite(PreparedSave& save, Level level, int ordinal) {
    if (level == Level::Statement)
        save.failWrite(ordinal);
    else
        save.failFileWrite(ordinal);
}

/// Ends the process at the `ordinal`th write at `level` from now.
void endAtWrite(const PreparedSave& save, Level level, int ordinal) {
    if (level == Level::File) {
        FileFaults::arm(save.folder().path() / kSaveFile, ordinal, [] { _exit(kKilled); });
        return;
    }
    SQLiteManager::instance().setFaultInjector([ordinal](std::string_view, bool isWrite) mutable {
        if (isWrite && --ordinal == 0)
            _exit(kKilled);
        return false;
    });
}

/// What else an action promises besides keeping the save whole.
struct Promises {
    /// Whether the action itself tells the player of a failure; otherwise its result does, which the screen announces.
    bool isFailureNoticed = true;
    /// Whether memory follows the save after a success; after a restore the game has to start again.
    bool doesMemoryFollow = true;
    /// What to wait for before each attempt.
    std::function<void()> settle;
    Level level = Level::Statement;
};

/// Plays an action, the first time with the first of its writes made to fail, then with the second, and so on, until
/// none fails. The save can only come back as it was, and memory with it, and the player hears of each failure. Gives
/// the dump of the save after the action.
std::string failEachWriteInTurn(PreparedSave& save, const std::function<bool()>& act, Promises promises) {
    const std::string savedBefore = savedState(save);
    const std::string memoryBefore = memoryOf(game());
    const std::string failure = localized("title_noti_fail");
    for (int write = 1;; ++write) {
        SCOPED_TRACE(fmt::format("the {} write that fails is number {}", nameOf(promises.level), write));
        const std::size_t toldBefore = save.notices().size();
        if (promises.settle)
            promises.settle();
        failWrite(save, promises.level, write);
        const bool isDone = act();
        save.stopFailing();
        const std::vector<std::string> told(save.notices().begin() + static_cast<std::ptrdiff_t>(toldBefore),
                                            save.notices().end());
        EXPECT_EQ(save.read("PRAGMA integrity_check"), "ok");
        if (!save.hasWriteFailed()) {
            EXPECT_TRUE(isDone);
            EXPECT_THAT(told, testing::Not(testing::Contains(failure)));
            break;
        }
        EXPECT_FALSE(isDone) << "a failure is shown as a success";
        if (promises.isFailureNoticed) {
            EXPECT_THAT(told, testing::ElementsAre(failure));
        }
        EXPECT_EQ(differentLines(savedState(save), savedBefore), "");
        EXPECT_EQ(differentLines(memoryOf(game()), memoryBefore), "");
        if (testing::Test::HasFailure())
            return {};
    }
    const std::string savedAfter = savedState(save);
    EXPECT_NE(savedAfter, savedBefore) << "the action did nothing";
    return savedAfter;
}

/// The files of a folder, to put it back as it was: the save, and what lies beside it.
using Files = std::map<std::filesystem::path, std::string>;

Files filesIn(const std::filesystem::path& folder) {
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path()] = engine::files::read(entry.path());
    }
    return files;
}

void putBack(const std::filesystem::path& folder, const Files& files) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!files.contains(entry.path()))
            std::filesystem::remove(entry.path());
    }
    for (const auto& [path, bytes] : files)
        engine::files::writeAtomically(path, bytes);
}

/// Plays an action in a child process that ends at the first of its writes, then in one that ends at the second, and
/// so on, until one finishes. Gives what the save holds after each, with the folder put back as it was between them.
std::vector<std::string> killAtEachWriteInTurn(PreparedSave& save, const std::function<bool()>& act,
                                               Level level = Level::Statement) {
    SQLiteManager::instance().close();
    const Files before = filesIn(save.folder().path());

    std::vector<std::string> dumps;
    for (int write = 1;; ++write) {
        const pid_t child = fork();
        if (child == 0) {
            endAtWrite(save, level, write);
            _exit(act() ? kFinished : kRefused);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const int end = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        EXPECT_EQ(save.read("PRAGMA integrity_check"), "ok") << nameOf(level) << " write " << write;
        dumps.push_back(savedState(save));
        SQLiteManager::instance().close();
        putBack(save.folder().path(), before);
        if (end != kKilled) {
            EXPECT_EQ(end, kFinished) << "the action was refused after " << write - 1 << " writes";
            break;
        }
    }
    return dumps;
}

/// Both kinds of interruption, and then the action itself: every save that they leave is the one before or the one
/// after, and after it memory is what a new start would load.
void expectWholeOrNothing(PreparedSave& save, const std::function<bool()>& action, Promises promises = {}) {
    // Every attempt draws the same numbers.
    const auto act = [&action] {
        engine::random::seed(kSeed);
        return action();
    };
    const std::string before = savedState(save);
    const std::vector<std::string> afterKills = killAtEachWriteInTurn(save, act, promises.level);
    const std::string after = failEachWriteInTurn(save, act, promises);
    if (testing::Test::HasFailure())
        return;
    EXPECT_GT(afterKills.size(), 1u);
    EXPECT_EQ(differentLines(afterKills.back(), after), "");
    for (const std::string& dump : afterKills)
        EXPECT_TRUE(dump == before || dump == after) << differentLines(dump, before);
    if (!promises.doesMemoryFollow)
        return;

    const std::string memory = memoryOf(game());
    save.start();
    QuestManager::instance().loadQuest();
    EXPECT_EQ(differentLines(memoryOf(game()), memory), "") << "memory no longer matches the save";
}

struct Action {
    const char* name;
    std::function<bool()> act;
};

void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }

CharacterData& current(std::string_view base, CharacterType type) {
    return *game().getCharacterByBaseCharacter(base, type);
}

PromotionData promotionTo(const std::string& base, std::string_view form) {
    for (const PromotionData& promotion : Roster::getPromotionDatas(base)) {
        if (promotion.getCharacter() == form)
            return promotion;
    }
    return {};
}

CraftedEquipmentData& item(int id) {
    return **std::ranges::find(game().craftedEquipments, id, &CraftedEquipmentData::getId);
}

LaidStones laid(int id, int count) {
    LaidStones stones;
    for (int stone = 0; stone < count; ++stone)
        stones.lay(*game().getCommonItem(id));
    return stones;
}

bool isWorkDone(ForgeOutcome outcome) { return outcome == ForgeOutcome::Success || outcome == ForgeOutcome::Miss; }

const Action kActions[] = {
    {"BuyACharacter",
     [] { return buyCharacter(*game().getCharacterData("Hero_Brawler"), kNoDeckSlot) == CharacterOutcome::Done; }},
    {"LevelUpACharacter",
     [] { return levelUpCharacter(current("Hero_Ranger", CharacterType::Hero), 1) == CharacterOutcome::Done; }},
    {"LevelUpTheFameBeasts", [] { return levelUpFameBeasts(1) == CharacterOutcome::Done; }},
    {"ChooseAFameBeast", [] { return chooseFameBeast(*game().getCharacterData("Fame_Peasant")); }},
    {"Promote",
     [] {
         return promoteCharacter(current("Gadget_Cannon", CharacterType::Gadget),
                                 promotionTo("Gadget_Cannon", "Gadget_Cannon_Rocket")) == CharacterOutcome::Done;
     }},
    {"ResetAPromotion",
     [] {
         return resetPromotion(current("Hero_Knight", CharacterType::Hero), *game().getCharacterData("Hero_Knight")) ==
                CharacterOutcome::Done;
     }},
    {"FitEquipment", [] { return fitEquipment(current("Hero_Ranger", CharacterType::Hero), item(1), 1); }},
    {"RemoveEquipment", [] { return removeEquipment(item(2)); }},
    {"PlaceInTheDeck", [] { return placeInDeck(current("Gadget_IceBox", CharacterType::Gadget), 1); }},
    {"MoveInTheDeck", [] { return moveDeckCharacter(CharacterType::Gadget, 3, 4); }},
    {"TakeOffTheDeck", [] { return takeOffDeckCharacter(current("Pet_Magpie", CharacterType::Pet)); }},
    {"ChooseADeck", [] { return chooseDeck(*game().getDeck(2)); }},
    {"ClaimAQuest", [] { return claimQuest(1).has_value(); }},
    {"SkipAQuest", [] { return skipQuest(2) == SkipOutcome::Skipped; }},
    {"Craft",
     [] {
         LaidStones luck = laid(3, 1);
         return isWorkDone(craft(*game().getBillet(3), luck).outcome);
     }},
    {"Strengthen",
     [] {
         LaidStones stones = laid(5, 2);
         return isWorkDone(strengthen(item(1), stones));
     }},
    {"UpgradeStones",
     [] {
         LaidStones stones = laid(4, 3);
         return isWorkDone(upgradeStones(stones));
     }},
    {"Dismantle", [] { return dismantle(item(3)); }},
    {"Sell", [] { return sell(*game().getMaterial(1)); }},
    {"UseABooster", [] { return useBooster(*game().getMerchandise(3)); }},
    {"BuyFromTheMerchant", [] { return buyFromMerchant(*game().getMerchandise(7)) == MerchantOutcome::Bought; }},
    {"StartResearch",
     [] { return Research(*game().getBlueprint("Gadget_Windmill")).start() == Research::Outcome::Done; }},
    {"FinishResearchNow",
     [] { return Research(*game().getBlueprint("Hero_Builder")).finishNow() == Research::Outcome::Done; }},
    {"CollectResearch",
     [] { return Research(*game().getBlueprint("Gadget_Kettle")).collect() == Research::Outcome::Done; }},
    {"LearnASkillPoint", [] { return learn(game().skillPoints.at(1)) == LearningOutcome::Learned; }},
    {"PayForAWaveSkip", [] { return payForWaveSkip(kWaveSkips[0]) == SkipPayment::Paid; }},
    {"CaptureAMap", [] { return captureMap(*game().getMap(3)); }},
    {"CollectTaxes",
     [] {
         followPeriods(game().getMap(1)->getZone());
         return collectTaxes(readyCastles());
     }},
    {"WinOnTheMap",
     [] {
         game().currentMap = game().getMap(21);
         return claimMapVictory().treasure != nullptr;
     }},
    {"OpenAChest", [] { return openChest(*game().getTreasure(3)).outcome == ChestOutcome::Opened; }},
    {"SpinTheWheelForFree", [] { return spinWheel(SpinPayment::Free).has_value(); }},
    {"SpinTheWheelWithATicket", [] { return spinWheel(SpinPayment::Ticket).has_value(); }},
    {"TakeTheDailyBonus", [] { return !grantDailyBonus().empty(); }},
};

/// The late save, with enough to pay for every action.
struct LateGameFaults : testing::Test {
    LateGameFaults() {
        engine::clock::set(kNow);
        engine::random::setScript([](int low, int) { return low; });
        prepareLateGame(save);
        save.withCoins(50'000'000).withGems(5'000).withItem("CommonItem", CommonItemData::kWheelTicketId, 3);
        save.start();
        QuestManager::instance().loadQuest();
        QuestData& quest = *QuestManager::instance().getQuest(1);
        quest.setIsComplete(true);
        QuestManager::instance().saveQuest();
    }

    ~LateGameFaults() override {
        engine::clock::set(std::nullopt);
        engine::random::setScript({});
    }

    PreparedSave save;
    CapturedLog log;
};

struct FaultsEveryAction : LateGameFaults, testing::WithParamInterface<Action> {};

TEST_P(FaultsEveryAction, IsSavedWholeOrNotAtAll) { expectWholeOrNothing(save, GetParam().act); }

TEST_P(FaultsEveryAction, IsSavedWholeOrNotAtAllWhenTheFileFails) {
    expectWholeOrNothing(save, GetParam().act, {.level = Level::File});
}

INSTANTIATE_TEST_SUITE_P(, FaultsEveryAction, testing::ValuesIn(kActions),
                         [](const auto& param) { return std::string(param.param.name); });

struct FaultsCloudRestore : LateGameFaults, testing::WithParamInterface<Level> {};

TEST_P(FaultsCloudRestore, IsWholeOrNotAtAll) {
    const std::string document = writeCloudDocument().value();
    save.withCoins(7).atWave(3).with("DELETE FROM CraftedEquipment").with("DELETE FROM Character");
    save.with("INSERT INTO Material VALUES(7, 70)").start();
    expectWholeOrNothing(save, [&document] { return restoreCloudDocument(document); },
                         {.isFailureNoticed = false, .doesMemoryFollow = false, .level = GetParam()});
    save.start();
    EXPECT_EQ(game().account.getWave(), 105);
}

INSTANTIATE_TEST_SUITE_P(, FaultsCloudRestore, testing::ValuesIn(kLevels),
                         [](const auto& param) { return nameOf(param.param); });

/// The end of a battle saves its wave, loot and quest counts together.
struct FaultsEndOfBattle : Battlefield {
    void winAWaveWholeOrNotAtAll(Level level) {
        engine::clock::set(kNow);
        enter();
        QuestManager::instance().createEntryQuests();
        const auto winAWave = [this] {
            const int wave = game().account.getWave();
            // As the battle screen does between battles.
            publish(InitGameEvent{});
            publish(BeginBattleEvent{});
            publish(TakeLootEvent{.lootId = 2, .lootType = LootType::Material, .value = 3});
            publish(TakeLootEvent{.lootId = 5, .lootType = LootType::CommonItem, .value = 1});
            game().battleData.updateDamage("Archer_1", 40);
            return fightToTheEnd() && game().account.getWave() == wave + 1;
        };
        expectWholeOrNothing(save, winAWave, {.level = level});
        engine::clock::set(std::nullopt);
    }
};

TEST_F(FaultsEndOfBattle, IsSavedWholeOrNotAtAll) { winAWaveWholeOrNotAtAll(Level::Statement); }

TEST_F(FaultsEndOfBattle, IsSavedWholeOrNotAtAllWhenTheFileFails) { winAWaveWholeOrNotAtAll(Level::File); }

TEST_F(FaultsEndOfBattle, APickUpThatOutlastsItsBattleIsSavedWholeOrNotAtAll) {
    enter();
    publish(BeginBattleEvent{});
    ASSERT_TRUE(fightToTheEnd());
    const auto pickUp = [] {
        const int quantity = game().getMaterial(2)->getQuantity();
        publish(TakeLootEvent{.lootId = 2, .lootType = LootType::Material, .value = 3});
        return game().getMaterial(2)->getQuantity() == quantity + 3;
    };
    expectWholeOrNothing(save, pickUp);
}

/// What the host has granted, and which it won't grant again: a credit that cannot be saved stays in memory for the
/// next save, and the player is told.
struct HostCredit {
    const char* name;
    std::function<void()> grant;
    std::int64_t coins;
    std::int64_t gems;
    /// A gift that the host may offer again, until the game has marked it as received.
    bool isOnce = false;
};

void PrintTo(const HostCredit& credit, std::ostream* out) { *out << credit.name; }

const HostCredit kHostCredits[] = {
    {"GemPack", [] { game().onPurchaseSuccess("quellow.brindor.gem1"); }, 0, 20},
    {"Video",
     [] {
         game().offerVideoReward(300);
         game().onRewardedVideo();
     },
     300, 0},
    {"GiftForAnInvitedPlayer", [] { game().onGiftForReceiver("first", "friend"); }, 2000, 0, true},
    {"GiftForInvitations", [] { game().onGiftForInviter(3); }, 0, 15},
};

struct FaultsHostCredit : testing::TestWithParam<HostCredit> {
    FaultsHostCredit() { save.withCoins(100).withGems(10).start(); }

    std::string balance() const { return save.read("SELECT CAST(Coin AS INT), CAST(Gem AS INT) FROM Account"); }

    PreparedSave save;
    CapturedLog log;
};

TEST_P(FaultsHostCredit, IsKeptWhenItCannotBeSavedAndSavedWithTheNextAction) {
    const HostCredit& credit = GetParam();
    const std::string before = savedState(save);
    const std::vector<std::string> afterKills = killAtEachWriteInTurn(save, [&credit] {
        credit.grant();
        return true;
    });
    ASSERT_EQ(afterKills.size(), 2u);
    EXPECT_EQ(afterKills.front(), before);

    save.failWrite(1);
    credit.grant();
    EXPECT_THAT(save.notices(), testing::ElementsAre(localized("title_noti_fail")));
    EXPECT_EQ(savedState(save), before);
    EXPECT_EQ(game().account.getCoin(), 100 + credit.coins);
    EXPECT_EQ(game().account.getGem(), 10 + credit.gems);

    save.stopFailing();
    EXPECT_TRUE(chooseDeck(*game().getDeck(1)));
    EXPECT_EQ(balance(), fmt::format("{},{}", 100 + credit.coins, 10 + credit.gems));
    EXPECT_EQ(afterKills.back(), savedState(save));

    if (credit.isOnce) {
        save.start();
        credit.grant();
        EXPECT_EQ(balance(), fmt::format("{},{}", 100 + credit.coins, 10 + credit.gems));
    }
}

INSTANTIATE_TEST_SUITE_P(, FaultsHostCredit, testing::ValuesIn(kHostCredits),
                         [](const auto& param) { return std::string(param.param.name); });

/// Upgrades are bought in quick series and saved together a moment after the last. Quests, which count them and are
/// saved on their own, only come later.
struct FaultsUpgradeButtons : testing::Test {
    static constexpr float kPastTheSave = 0.4f;

    FaultsUpgradeButtons() { player.save.atWave(20).withCoins(1'000'000); }

    Player player;
};

TEST_F(FaultsUpgradeButtons, ASeriesOfUpgradesIsSavedWholeOrNotAtAll) {
    player.start();
    // The menu grants the daily bonus and hands out quests as it opens.
    player.wait(2);
    const auto upgrade = [this] {
        const int level = game().account.getArcherLevel();
        player.tap("Button_UpgradeArcher");
        player.tap("Button_UpgradeRobot");
        player.wait(kPastTheSave);
        return game().account.getArcherLevel() == level + 1 && player.notice() != localized("title_noti_fail");
    };
    // The booster tray saves every few seconds on its own; each attempt begins just after that, with no notice up.
    const auto settle = [this] {
        EXPECT_TRUE(player.waitUntil([this] { return player.notice().empty(); }));
        const std::size_t writes = SQLiteManager::instance().getWriteCount();
        EXPECT_TRUE(player.waitUntil([writes] { return SQLiteManager::instance().getWriteCount() > writes; }));
    };
    expectWholeOrNothing(player.save, upgrade,
                         {.isFailureNoticed = false, .doesMemoryFollow = false, .settle = settle});

    const auto levels = [] {
        const AccountData& account = game().account;
        return fmt::format("{} {} {}", account.getCoin(), account.getArcherLevel(), account.getRobotLevel());
    };
    const std::string bought = levels();
    player.restart();
    EXPECT_EQ(levels(), bought);
    player.takeWarnings();
}

/// A save left by an older version of the game, with progress in it.
/// A save of a version, interrupted at one level.
struct FaultsOlderSave : testing::TestWithParam<std::tuple<int, Level>> {
    FaultsOlderSave() {
        engine::clock::set(kNow);
        SQLiteManager::instance().close();
        std::filesystem::remove(file);
        // The first start finds an empty file.
        std::ofstream{file} << "";
        if (version > 0) {
            loadSaveDataVersion(version);
            writeSave("UPDATE Account SET Coin = 150, Wave = 40, IsAlreadyInitital = 1");
            writeSave("INSERT INTO Material VALUES(2, 9)");
        }
        SQLiteManager::instance().close();
        std::filesystem::copy_file(file, copy);
    }

    ~FaultsOlderSave() override { engine::clock::set(std::nullopt); }

    /// Puts the old save back.
    void restoreOlderSave() {
        resetAllSingletons();
        std::filesystem::copy_file(copy, file, std::filesystem::copy_options::overwrite_existing);
    }

    /// The save with every table and the version.
    std::string dump() const { return savedState(save); }

    /// Why the start was refused; empty when it wasn't.
    std::string refusal() { return save.refusalToStart(); }

    // The upgrade is the same for any design, and a small one leaves fewer characters to unlock at each start.
    PreparedSave save{kSmallDesign};
    CapturedLog log;
    std::filesystem::path file = save.folder().path() / kSaveFile;
    std::filesystem::path copy = save.folder().path() / "older";
    int version = std::get<0>(GetParam());
    Level level = std::get<1>(GetParam());
};

TEST_P(FaultsOlderSave, StopsAtAWholeStepOfTheUpgradeAndTheNextStartFinishesIt) {
    // Each step of the upgrade is whole, so a start cut short leaves the save at one of the versions on the way.
    std::vector<std::string> versions;
    for (int step = version; step <= kSaveVersion; ++step) {
        restoreOlderSave();
        loadSaveDataVersion(step);
        versions.push_back(dump());
    }
    restoreOlderSave();
    ASSERT_EQ(refusal(), "");
    const std::string started = dump();
    const auto isOnTheWay = [&](const std::string& saved) {
        return saved == started || std::ranges::find(versions, saved) != versions.end();
    };

    restoreOlderSave();
    const auto start = [this] { return refusal().empty(); };
    for (const std::string& saved : killAtEachWriteInTurn(save, start, level))
        EXPECT_TRUE(isOnTheWay(saved)) << saved;

    for (int write = 1;; ++write) {
        SCOPED_TRACE(fmt::format("the {} write that fails is number {}", nameOf(level), write));
        restoreOlderSave();
        failWrite(save, level, write);
        const std::string reason = refusal();
        save.stopFailing();
        ASSERT_EQ(save.read("PRAGMA integrity_check"), "ok");
        if (!save.hasWriteFailed()) {
            EXPECT_EQ(reason, "");
            break;
        }
        // Unlocks that could not be stored are stored by the next start, so the start goes on without them.
        if (!reason.empty()) {
            EXPECT_THAT(reason, testing::HasSubstr(file.string()));
        }
        EXPECT_TRUE(isOnTheWay(dump()));
        ASSERT_EQ(refusal(), "");
        ASSERT_EQ(dump(), started);
    }
}

INSTANTIATE_TEST_SUITE_P(, FaultsOlderSave,
                         testing::Combine(testing::Range(0, kSaveVersion), testing::ValuesIn(kLevels)),
                         [](const auto& param) {
                             const bool isFile = std::get<1>(param.param) == Level::File;
                             return fmt::format("Version{}{}", std::get<0>(param.param), isFile ? "File" : "");
                         });

} // namespace
} // namespace ferrowick::test
