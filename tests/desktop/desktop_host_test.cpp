/*
 * Checks what the desktop host answers to the game's store, video, cloud and leaderboard calls. A
 * test calls the bridge, which passes on to the host set last, and then compares the recorded
 * answers in their order. Each player has a folder of their own inside the machine's folder, while
 * the leaderboard lies in the machine's folder and is shared.
 */
#include "desktop/desktop_host.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "support/captured_log.h"
#include "support/heard_answers.h"
#include "support/temporary_folder.h"

namespace ferrowick {
namespace {

using testing::ElementsAre;

class HostDesktop : public testing::Test {
protected:
    HostDesktop() { playAs("ann"); }
    // Takes the host away before the members it works with, the folder and the answers, are
    // destroyed.
    ~HostDesktop() override { setHost(nullptr); }

    // Replaces the host by one for this player; the machine's folder stays the same, so scores of
    // earlier players remain.
    void playAs(const char* player) {
        std::filesystem::create_directory(machine.path() / player);
        setHost(std::make_unique<DesktopHost>(machine.path() / player, machine.path()));
    }

    test::TemporaryFolder machine;
    test::HeardAnswers answers;
    PlatformsHelper& bridge = PlatformsHelper::instance();
};

TEST_F(HostDesktop, TheStoreIsClosedAndAVideoIsAlwaysFollowedByTheReset) {
    bridge.consumeRestore();
    bridge.purchaseProductId("quellow.brindor.gem5");
    bridge.purchaseProductId("quellow.brindor.gem6");
    bridge.showRewardVideo();

    EXPECT_THAT(answers.take(),
                ElementsAre("purchaseFail()", "notify(title_noti_desktop_store, true)", "purchaseFail()",
                            "notify(title_noti_desktop_store, true)", "rewardedVideo()", "resetRewardVideo()"));
    EXPECT_EQ(bridge.getPrices().at(1), "Not sold here");
    EXPECT_EQ(bridge.getPrices().at(10), "Not sold here");
}

TEST_F(HostDesktop, TheCloudGivesBackWhatWasUploadedAndAnswersEveryFailure) {
    bridge.loadSaveFromCloud();
    bridge.upSaveDataCloud("{1}");
    bridge.loadSaveFromCloud();
    // Without the player's folder the next upload cannot be written, and has to be answered as a
    // failure.
    std::filesystem::remove_all(machine.path() / "ann");
    bridge.upSaveDataCloud("{2}");

    EXPECT_THAT(answers.take(), ElementsAre("failLoadSave()", "upSave()", "loadSave({1})", "failUpSave()"));
}

TEST_F(HostDesktop, TheLeaderboardRanksTheBestScoresOfThisMachinesPlayers) {
    // More than 32 bits hold, so the gold must keep its full value in the file and in the answer.
    bridge.postScore(9'000'000'000, 0, 12, 1, 5, false);
    bridge.changeName("\"Ann\" <3");
    playAs("bob");
    bridge.postScore(70, 0, 20, 2, 0, true);
    // Lower than the 70 before it, so the best score stays 70.
    bridge.postScore(10, 0, 20, 2, 0, true);
    // Refused, as the first player has this name; the second one keeps "Keeper 2". Its quotes must
    // be escaped in the JSON answer.
    bridge.changeName("\"Ann\" <3");
    bridge.getLeaderboard("gold");
    bridge.getInfo();

    EXPECT_THAT(
        answers.take(),
        ElementsAre("postScore(true)", "changeName(true)", "notifyRank(Keeper 2, 2, 1)", "notifyRank(Keeper 2, 1, 1)",
                    "changeName(false)",
                    R"(topPlayer({"Leaderboard":[{"Name":"\"Ann\" <3","Rank":1,"IsMe":false,"Gold":9000000000},)"
                    R"({"Name":"Keeper 2","Rank":2,"IsMe":true,"Gold":70}]}))",
                    R"(infoRank({"Name":"Keeper 2","RankWave":1,"RankGold":2,"RankFame":1}))"));
}

TEST_F(HostDesktop, ALeaderboardThatNoLongerReadsIsLeftAsItIs) {
    const test::CapturedLog log;
    bridge.postScore(9'000'000'000, 0, 12, 1, 5, false);
    const std::filesystem::path file = machine.path() / "leaderboard.plist";
    std::string bytes = engine::files::read(file);
    // Half of the file no longer reads as a whole. Writing a new one would lose the other player's
    // scores, so both calls fail and the bytes stay the same.
    bytes.resize(bytes.size() / 2);
    machine.write("leaderboard.plist", bytes);

    playAs("bob");
    bridge.postScore(70, 0, 20, 2, 0, false);
    bridge.changeName("Bob");

    EXPECT_THAT(answers.take(), ElementsAre("postScore(true)", "postScore(false)", "changeName(false)"));
    EXPECT_EQ(engine::files::read(file), bytes);
    EXPECT_THAT(log.warnings(), testing::Contains(testing::HasSubstr(file.string())));
}

} // namespace
} // namespace ferrowick
