// The whole campaign, played from an empty save through the screens alone, the way a person plays it. It shows that
// every feature opens on its wave, and it measures the balance: how often each wave has to be fought.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "components/combat/skill.h"
#include "components/effects/loot.h"
#include "core/ecs/game_manager.h"
#include "core/scene/transform_comp.h"
#include "game/brindor_game.h"
#include "game/tutorial/tutorial_manager.h"
#include "ui/battle/end_dialog.h"
#include "ui/framework/notifications.h"
#include "ui/hero/chooser_player.h"
#include "ui/settings/prompts.h"
#include "ui/world/map/map_screen.h"
#include "ui/world/town/town_screen.h"

namespace ferrowick::test {
namespace {

constexpr int kGoalWave = 100;
/// The balance promises that no wave takes more tries than this.
constexpr int kMostTries = 5;
/// A player who has lost this often at one wave gives up.
constexpr int kTriesBeforeGivingUp = 8;
constexpr float kLongestBattleSeconds = 900;
/// How often the player looks at the field for a full gadget or something to pick up.
constexpr float kLookSeconds = 0.5f;
constexpr int kRoundsForATutorial = 8;
/// A player saves for a new character that costs no more than the coins of so many battles.
constexpr std::int64_t kSavingBattles = 4;
/// Long enough for a new rank to be celebrated, and for the request of a rating that follows.
constexpr float kCelebrationSeconds = 4;
/// Taps on a level-up that come closer together bring the pop-up of factors.
constexpr int kQuickTaps = 3;
constexpr float kSeriesSeconds = 1.05f;
constexpr int kMarkerCastle = 1;
constexpr int kMarkerForest = 11;
constexpr int kMarkerDungeon = 21;

/// The screens' short amounts, "12,345" or "2,500K", back as numbers; the lower end of what they can mean.
std::int64_t amountOf(const std::string& text) {
    std::int64_t amount = 0;
    for (const char character : text) {
        if (std::isdigit(static_cast<unsigned char>(character)))
            amount = amount * 10 + (character - '0');
        else if (const auto magnitude = std::string_view("KMBTQ").find(character); magnitude != std::string::npos)
            for (std::size_t times = 0; times <= magnitude; ++times)
                amount *= 1000;
    }
    return amount;
}

bool isPickedUpByHand(LootType type) {
    return type == LootType::Material || type == LootType::CommonItem || type == LootType::GiftCoin;
}

std::string cell(std::string_view list, int index) { return fmt::format("{}/TableViewCell_{}", list, index); }

int wave() { return BrindorGame::instance().account.getWave(); }

/// A feature and the wave from which the player can use it.
struct Feature {
    const char* name;
    int wave;
};

constexpr Feature kFeatures[] = {
    {"town", 10},     {"merchant", 10}, {"encyclopedia", 10}, {"wheel", 10},      {"decks", 15},  {"quests", 25},
    {"fame", 25},     {"endless", 30},  {"promotion", 40},    {"map", 50},        {"castle", 50}, {"forest", 50},
    {"research", 50}, {"dungeon", 100}, {"forge", 100},       {"equipment", 100},
};

/// The slots of the deck bar, in the order in which a player fills them.
constexpr struct {
    const char* kind;
    int count;
    bool levels;
} kSlotKinds[] = {{"Gadget", 9, true}, {"Hero", 3, true}, {"Pet", 4, false}};

/// The skill points, as tab and card, in the order in which the player spreads them.
constexpr std::pair<int, int> kSkillPointOrder[] = {{1, 0}, {2, 0}, {1, 1}, {2, 1}, {1, 2}, {2, 3},
                                                    {1, 3}, {2, 4}, {1, 4}, {2, 5}, {1, 5}, {2, 6},
                                                    {1, 6}, {2, 7}, {1, 7}, {2, 8}, {1, 8}, {2, 2}};

/// What the player takes note of on the way.
struct Diary {
    std::map<int, int> tries;
    std::map<std::string, int> openedAt;
    int battles = 0;

    int triesIn(int firstWave, int lastWave) const {
        int sum = 0;
        for (const auto& [at, count] : tries)
            sum += at >= firstWave && at <= lastWave ? count : 0;
        return sum;
    }
    int mostTries() const {
        int most = 0;
        for (const auto& [at, count] : tries)
            most = std::max(most, count);
        return most;
    }
};

/// Plays the campaign through the screens: it taps, drags and reads what is shown, and follows every tutorial.
/// One who is `thrifty` never spends a coin or a point, to show where a player gets without growing.
class Campaigner : public ChooserPlayer {
public:
    explicit Campaigner(bool thrifty) : ChooserPlayer({.isNew = !thrifty}), thrifty_(thrifty) {}

    Diary diary;

    /// Plays until the goal, or until a wave has beaten the player so often.
    void playUntil(int goal, int triesBeforeGivingUp) {
        start();
        while (wave() < goal) {
            prepare();
            const int at = wave();
            ++diary.tries[at];
            fightWave();
            if (testing::Test::HasFatalFailure() || (diary.tries[at] >= triesBeforeGivingUp && wave() == at))
                return;
        }
        prepare();
    }

    bool hasOpened(const std::string& feature) const { return diary.openedAt.contains(feature); }

private:
    // Between battles

    void prepare() {
        clearTheWay();
        openNewFeatures();
        if (!thrifty_ && !sees("TutorialLayer")) {
            claimQuests();
            spendSkillPoints();
            strengthenArmy();
            upgradeRobotAndArchers();
        }
        clearTheWay();
    }

    /// Follows a tutorial, waves off pop-ups and leaves any screen, until the menu is in front.
    void clearTheWay() {
        bool isSettled = false;
        for (int round = 0; round < 40; ++round) {
            if (sees("TutorialLayer")) {
                // The first tutorial waits for the battle.
                if (!followTutorial(false) && sees("Panel_PreBattle/Button_Battle"))
                    return;
            } else if (isTutorialRunning() && round < kRoundsForATutorial) {
                // A step may wait a few seconds before it shows.
                wait(1);
            } else if (!notice().empty() || isAnyPopUpUp()) {
                back();
            } else if (screen<GLayerRating>()) {
                declineRating();
            } else if (!isAtMenu()) {
                leaveScreen();
                isSettled = false;
            } else if (std::exchange(isSettled, true)) {
                // Something may come up a moment later, such as the request of a rating after a new rank.
                return;
            }
            wait(kSettleSeconds);
        }
        std::string open;
        for (const GUILayer* shown : GameScene::getCurrentScene()->openScreens())
            open += " " + shown->name();
        ADD_FAILURE() << "The menu stays out of reach at wave " << wave() << ", under" << open;
    }

    void declineRating() {
        wait(kSettleSeconds);
        tap("Button_Later");
        EXPECT_TRUE(waitUntil([&] { return !sees("RatingLayer"); }, kSettleSeconds * 4));
    }

    static bool isAnyPopUpUp() {
        const auto isUp = [](const PopUp* popUp) { return popUp && popUp->isUp(); };
        return isUp(GLayerNotificationCoinGem::existingInstance()) ||
               isUp(GLayerNotificationNewCharacter::existingInstance()) ||
               isUp(GLayerNotificationRankUp::existingInstance()) ||
               isUp(GLayerNotificationWatchAds::existingInstance());
    }

    bool isAtMenu() const {
        return sees("Panel_PreBattle/Button_Battle") && !GameScene::getCurrentScene()->hasBlockingScreen() &&
               !screen<GLayerTown>() && !sees("Panel_Deck") && !screen<GLayerRating>();
    }

    void leaveScreen() {
        // The open panel of decks makes the menu a blocking screen, whose back key asks whether to leave the game.
        if (sees("Panel_Deck"))
            tap("Panel_Deck/Button_Deck_1");
        else if (!GameScene::getCurrentScene()->hasBlockingScreen() && screen<GLayerTown>())
            tap("Button_ToBattleField");
        else
            back();
    }

    /// Taps what the running step points at, and tells whether anything took the tap. The filter lets through only
    /// the touches of its opening, so a tap elsewhere is harmless, but a step that goes on at any touch takes the
    /// first: those point into the chooser, so its buttons come first. The way into battle is left to `fightWave`.
    bool followTutorial(bool isInBattle) {
        static constexpr const char* kTargets[] = {
            "CharacterDetailLayer/Button_Buy",
            "Button_Promotion",
            "ListCharacter/TableViewCell_2/ChooseItemCell",
            "ListCharacter/TableViewCell_0/ChooseItemCell",
            "Button_Gadget_1",
            "Button_Gadget_3",
            "Button_UpgradeArcher",
            "Button_UpgradeRobot",
            "Button_SkillPoint",
            "Button_ToTown",
            "Button_Deck",
            "Button_Fame",
        };
        for (const char* target : kTargets) {
            if (sees(target) && tryTap(target))
                return true;
        }
        // In battle a step may point at a gadget on the robot, and go on at any touch.
        if (isInBattle)
            tapAt(Rect{{0, 0}, engine::visibleSize()}.center());
        return isInBattle;
    }

    // Fighting

    void fightWave() {
        ++diary.battles;
        const std::int64_t before = coins();
        tap("Button_Battle");
        fightUntilTheEnd();
        income_ = coins() - before;
    }

    void fightUntilTheEnd() {
        ASSERT_TRUE(waitUntil([&] { return sees("Button_Restart"); }, 10));
        if (sees("Button_X2"))
            tap("Button_X2");
        for (float seconds = 0; !screen<GLayerEndGame>(); seconds += kLookSeconds) {
            ASSERT_LT(seconds, kLongestBattleSeconds) << "The battle of wave " << wave() << " never ends";
            wait(kLookSeconds);
            useSkills();
            collectLoot();
            if (sees("TutorialLayer"))
                followTutorial(true);
        }
        ASSERT_TRUE(waitUntil([&] { return !screen<GLayerEndGame>(); }, 30));
        wait(kSettleSeconds);
    }

    /// Uses each full gadget that the robot has the energy for, aimed at the foremost monster.
    void useSkills() {
        const std::optional<Vec2> foremost = foremostMonster();
        for (const GameObjectPtr& unit : GameManager::instance().getAllGameObjectsByTag(Tag::PlayerUnit)) {
            const auto* skill = isInPlay(unit) ? unit->get<SkillComp>() : nullptr;
            if (!skill || unit->containTag(Tag::Hero) || !skill->isReady() || skill->isInUse())
                continue;
            if (!sees("Text_Energy") || std::stof(text("Text_Energy")) <= skill->getEnergy())
                return;
            const Vec2 place = unit->get<TransformComp>()->getRenderedPosition();
            if (!skill->needsAiming())
                tapAt(place);
            else if (foremost)
                drag(place, *foremost);
        }
    }

    static std::optional<Vec2> foremostMonster() {
        std::optional<Vec2> foremost;
        for (const GameObjectPtr& monster : GameManager::instance().getAllGameObjectsByTag(Tag::Monster)) {
            const auto* transform = isInPlay(monster) ? monster->get<TransformComp>() : nullptr;
            if (!transform)
                continue;
            const Vec2 place = transform->getRenderedPosition();
            if (place.x < engine::visibleSize().width && (!foremost || place.x < foremost->x))
                foremost = place;
        }
        return foremost;
    }

    /// Taps every pick-up and gift balloon in view.
    void collectLoot() {
        std::vector<Vec2> places;
        for (const GameObjectPtr& object : GameManager::instance().getAllGameObjects()) {
            const auto* loot = isInPlay(object) ? object->get<LootComp>() : nullptr;
            const auto* transform = object->get<TransformComp>();
            if (!loot || !transform || !isPickedUpByHand(loot->getLootType()))
                continue;
            const Vec2 place = transform->getRenderedPosition();
            if (Rect{{0, 0}, engine::visibleSize()}.contains(place))
                places.push_back(place);
        }
        for (const Vec2 place : places)
            tapAt(place);
    }

    // Growing

    std::int64_t coins() const { return amountOf(text("HudLayer/Text_Coin")); }

    void claimQuests() {
        if (wave() < 25)
            return;
        tapAndSettle("Button_Fame");
        for (int slot = 1; slot <= 3; ++slot) {
            const std::string claim = fmt::format("Panel_Quest_{}/Button_TakeReward", slot);
            if (sees(claim)) {
                tap(claim);
                if (waitUntil([&] { return screen<GLayerRating>() != nullptr; }, kCelebrationSeconds))
                    declineRating();
            }
        }
        clearTheWay();
    }

    /// Spreads the points over the bonuses in turn, from one visit to the next.
    void spendSkillPoints() {
        if (!sees("Button_SkillPoint"))
            return;
        tapAndSettle("Button_SkillPoint");
        const auto points = [&] { return std::stoi(text("SkillPointLayer/Text_Point")); };
        for (std::size_t tried = 0; tried < std::size(kSkillPointOrder) && points() > 0; ++tried) {
            const auto [tab, card] = kSkillPointOrder[nextSkillPoint_];
            nextSkillPoint_ = (nextSkillPoint_ + 1) % std::size(kSkillPointOrder);
            tap(fmt::format("Button_Group_{}", tab));
            tap(cell("ListSkillPoint", card));
            if (sees("SkillPointLayer/Panel_Info/Button_Upgrade")) {
                tap("SkillPointLayer/Panel_Info/Button_Upgrade");
                tried = 0;
            }
        }
        clearTheWay();
    }

    /// Fills free slots with the best that coins can buy, or saves for the next one if that takes only a few
    /// battles; then levels the fielded characters with half of the rest.
    void strengthenArmy() {
        savings_ = 0;
        forEachSlot([&](bool) {
            if (selected().empty())
                fillSlot();
        });
        const std::int64_t floor = savings_ + (coins() - savings_) / 2;
        forEachSlot([&](bool levels) {
            if (levels && !selected().empty() && coins() > floor)
                levelUp(floor);
        });
    }

    /// Opens the chooser of each slot that the robot has, and leaves it again.
    void forEachSlot(const std::function<void(bool levels)>& visit) {
        for (const auto& kind : kSlotKinds) {
            for (int slot = 1; slot <= kind.count; ++slot) {
                const std::string button = fmt::format("Button_{}_{}", kind.kind, slot);
                if (!sees(button))
                    continue;
                tapAndSettle(button);
                if (sees("ListCharacter"))
                    visit(kind.levels);
                clearTheWay();
            }
        }
    }

    /// Fields an idle character that the player owns, or else the dearest that the coins buy.
    void fillSlot() {
        const BrindorGame& game = BrindorGame::instance();
        const CharacterData* best = nullptr;
        // What the cards show: the owned ones have their mark, the others their price.
        for (const CharacterData* listed : list().items()) {
            if (listed->getIsBought() && !game.isEquip(*listed)) {
                best = listed;
                break;
            }
            if (listed->getIsBought())
                continue;
            if (listed->getBuyCoin() > coins()) {
                if (listed->getBuyCoin() <= kSavingBattles * income_)
                    savings_ = std::max(savings_, listed->getBuyCoin());
            } else if (!best || listed->getBuyCoin() > best->getBuyCoin()) {
                best = listed;
            }
        }
        if (!best)
            return;
        savings_ = 0;
        choose(best->getId());
        if (sees("CharacterDetailLayer/Button_Buy"))
            tapAndSettle("CharacterDetailLayer/Button_Buy");
        else if (sees("CharacterDetailLayer/Button_Equip"))
            tapAndSettle("CharacterDetailLayer/Button_Equip");
    }

    void levelUp(std::int64_t floor) {
        choose(selected());
        int taps = 0;
        while (sees("CharacterDetailLayer/Button_Upgrade") && notice().empty()) {
            const std::int64_t price = amountOf(text("Button_Upgrade/Text_Coin"));
            if (coins() - price < floor)
                break;
            tap("Button_Upgrade");
            if (++taps % kQuickTaps == 0)
                wait(kSeriesSeconds);
        }
    }

    /// Buys whichever is cheaper, a level of the archers or of the robot, for as long as the coins last. A quick
    /// fourth tap would bring the pop-up of factors, so the taps come three at a time.
    void upgradeRobotAndArchers() {
        for (int taps = 1;; ++taps) {
            const std::int64_t archer = amountOf(text("Button_UpgradeArcher/Text_Coin"));
            const std::int64_t robot = amountOf(text("Button_UpgradeRobot/Text_Coin"));
            if (std::min(archer, robot) > coins() - savings_)
                break;
            tap(archer <= robot ? "Button_UpgradeArcher" : "Button_UpgradeRobot");
            if (taps % kQuickTaps == 0)
                wait(kSeriesSeconds);
        }
        wait(kSeriesSeconds);
    }

    // Opening what the waves unlock

    void openNewFeatures() {
        for (const Feature& feature : kFeatures) {
            if (wave() >= feature.wave && !hasOpened(feature.name)) {
                SCOPED_TRACE(feature.name);
                clearTheWay();
                if (open(feature.name))
                    diary.openedAt[feature.name] = wave();
                clearTheWay();
            }
        }
    }

    /// Opens a feature's screen, has a look or a go, and leaves it. False if it is not there.
    bool open(std::string_view feature) {
        if (feature == "town")
            return visit("Button_ToTown", "TownLayer");
        if (feature == "merchant" || feature == "encyclopedia" || feature == "research" || feature == "forge") {
            static const std::map<std::string_view, std::pair<const char*, const char*>> kBuildings{
                {"merchant", {"Button_Merchant", "MerchantLayer"}},
                {"encyclopedia", {"Button_Encyclopedia", "WikiCharacterLayer"}},
                {"research", {"Button_ResearchCenter", "ResearchLayer"}},
                {"forge", {"Button_Forge", "ForgeLayer"}}};
            const auto& [building, layer] = kBuildings.at(feature);
            tapAndSettle("Button_ToTown");
            const bool isOpen = visit(building, layer);
            clearTheWay();
            return isOpen;
        }
        if (feature == "wheel") {
            tapAndSettle("Button_LuckyWheel");
            tap("Button_Free");
            return waitUntil([&] { return sees("Text_Prize"); }, 30);
        }
        if (feature == "decks") {
            if (!sees("Panel_Deck"))
                tapAndSettle("Button_Deck");
            if (!sees("Panel_Deck/Button_Deck_1"))
                return false;
            tapAndSettle("Panel_Deck/Button_Deck_1");
            return true;
        }
        if (feature == "quests" || feature == "fame")
            return visit("Button_Fame", "FameLayer");
        if (feature == "endless")
            return tryEndless();
        if (feature == "promotion")
            return promote();
        if (feature == "map")
            return visit("Button_Map", "MapLayer");
        if (feature == "castle")
            return attackOnMap(kMarkerCastle, false);
        if (feature == "forest")
            return attackOnMap(kMarkerForest, false);
        if (feature == "dungeon")
            return attackOnMap(kMarkerDungeon, true);
        if (feature == "equipment")
            return lookAtEquipment();
        return false;
    }

    bool visit(std::string_view button, std::string_view layer) {
        if (!sees(button))
            return false;
        tapAndSettle(button);
        const bool isOpen = sees(layer);
        wait(1);
        return isOpen;
    }

    /// Holds out for a while in the endless battle, and leaves it from the pause.
    bool tryEndless() {
        tap("Button_Endless");
        if (!waitUntil([&] { return sees("Button_Restart"); }, 10))
            return false;
        for (int look = 0; look < 40 && !screen<GLayerEndGame>(); ++look) {
            wait(kLookSeconds);
            useSkills();
            collectLoot();
        }
        if (!screen<GLayerEndGame>()) {
            tap("Button_Restart");
            tap("PauseLayer/Button_Exit");
        }
        return waitUntil([&] { return sees("Panel_PreBattle/Button_Battle"); }, 60);
    }

    /// Follows the tutorial to the promotions of the first gadget, and buys the first if the gems suffice.
    bool promote() {
        if (!sees("Panel_Promotion")) {
            tapAndSettle("Button_Gadget_3");
            if (selected().empty())
                return false;
            choose(selected());
            tapAndSettle("Button_Promotion");
        }
        if (!sees("Panel_Promotion"))
            return false;
        tapAndSettle("LayoutCharacterPromotion_1");
        if (sees("Button_ConfirmPromotion") &&
            amountOf(text("Button_ConfirmPromotion/Text_Gem")) <= amountOf(text("HudLayer/Text_Gem")))
            tapAndSettle("Button_ConfirmPromotion");
        return true;
    }

    /// Fights for a place on the world map, and comes back to the menu.
    bool attackOnMap(int marker, bool isDungeon) {
        tapAndSettle("Button_Map");
        if (isDungeon)
            tapAndSettle("Button_Map_Dungeon");
        else if (marker == kMarkerForest)
            drag({300, 300}, {600, 300});
        const std::string place = fmt::format("Marker_{}", marker);
        if (!sees(place))
            return false;
        tapAt(centreOf(place));
        wait(kSettleSeconds);
        if (!sees("Panel_Info/Button_Battle"))
            return false;
        tap("Panel_Info/Button_Battle");
        ++diary.battles;
        fightUntilTheEnd();
        return waitUntil([&] { return sees("MapLayer"); }, 10);
    }

    /// Opens a hero's first tray, which shows the inventory.
    bool lookAtEquipment() {
        tapAndSettle("Button_Hero_1");
        if (selected().empty())
            return false;
        choose(selected());
        if (!sees("Panel_Equipment/Button_1"))
            return false;
        tapAndSettle("Panel_Equipment/Button_1");
        return sees("InventoryLayer");
    }

    bool thrifty_;
    /// What the last battle brought in, and what the player is putting by for a new character.
    std::int64_t income_ = 0;
    std::int64_t savings_ = 0;
    std::size_t nextSkillPoint_ = 0;
};

std::string triesPerTenWaves(const Diary& diary, int goal) {
    std::string line;
    for (int first = 1; first < goal; first += 10)
        line += fmt::format("{}{}-{}: {}", line.empty() ? "" : ", ", first, first + 9, diary.triesIn(first, first + 9));
    return line;
}

TEST(PlaythroughCampaign, ASensiblePlayerReachesWaveOneHundredWithoutTheShop) {
    const auto began = std::chrono::steady_clock::now();
    Campaigner player(false);
    player.playUntil(kGoalWave, kTriesBeforeGivingUp);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began);

    std::cout << fmt::format("Battles: {}; tries per ten waves: {}; {} s\n", player.diary.battles,
                             triesPerTenWaves(player.diary, kGoalWave), seconds.count());
    EXPECT_EQ(wave(), kGoalWave);
    EXPECT_EQ(player.diary.tries[1], 1);
    EXPECT_LE(player.diary.mostTries(), kMostTries);
    EXPECT_EQ(player.host.callsOf("buyProduct").size(), 0u);
    // It has grown in each way that the screens offer: points, quests, heroes and what it picked up.
    const auto count = [&](std::string_view query) { return std::stoi(player.save.read(query)); };
    EXPECT_EQ(count("SELECT CurrentSkillPoint FROM Account"), 0);
    EXPECT_GT(count("SELECT Fame FROM Account"), 1);
    EXPECT_GT(count("SELECT COUNT(*) FROM Character WHERE Id LIKE 'Hero%'"), 1);
    EXPECT_GT(count("SELECT SUM(Quantity) FROM Material"), 0);
    for (const Feature& feature : kFeatures) {
        EXPECT_TRUE(player.hasOpened(feature.name)) << feature.name;
        if (player.hasOpened(feature.name)) {
            EXPECT_EQ(player.diary.openedAt.at(feature.name), feature.wave) << feature.name;
        }
    }
}

TEST(PlaythroughCampaign, APlayerWhoNeverSpendsIsStoppedAroundWaveTen) {
    Campaigner player(true);
    player.playUntil(kGoalWave, kMostTries);
    std::cout << fmt::format("Stopped at wave {}; tries per ten waves: {}\n", wave(),
                             triesPerTenWaves(player.diary, wave() + 1));
    EXPECT_EQ(player.diary.tries[1], 1);
    EXPECT_GE(wave(), 8);
    EXPECT_LE(wave(), 12);
}

} // namespace
} // namespace ferrowick::test
