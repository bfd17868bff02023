/*
 * Answers the game's calls to its platform on a desktop, with local files for the cloud save and
 * the leaderboard. `call` matches the method's name and replies at once or through a small helper.
 * Replies go back through the static functions of `Bridge`, not as return values. Arguments are
 * taken by position, so their order and types must match what the game sends.
 */
#include "desktop/desktop_host.h"

#include <string>

#include "engine/base/files.h"
#include "game/language_manager.h"
#include "platform/platforms_helper.h"
#include "platform/store_products.h"

namespace ferrowick {
namespace {

using Bridge = PlatformsHelper;

const std::string& textAt(const HostCall& call, std::size_t index) {
    // `at` throws when the argument is missing and `get` when it is not a string, so a mismatched
    // call does not pass unnoticed.
    return std::get<std::string>(call.arguments.at(index));
}

/// A store names its prices in the player's language. This one sells nothing, and says so on every pack.
void announcePrices() {
    const std::string& words = localized("title_not_sold");
    // Before the game's texts are loaded there are only the English words.
    const std::string notSold = words.empty() ? "Not sold here" : words;
    for (const PackType type : {PackType::Coin, PackType::Gem})
        for (int index = 1; index <= kPacksPerType; ++index)
            Bridge::priceFormat(StoreProduct{type, index}.id(), notSold);
}

/// Packs are priced for a real store; handed out here, a single one would outweigh every price of the game.
void refuseSale() {
    Bridge::didPurchaseFail();
    Bridge::notifyFromPlatform("title_noti_desktop_store", true);
}

// The game silences itself for a video, and only the reset brings the sound back.
void showVideo() {
    Bridge::rewardedVideo(1);
    Bridge::resetRewardVideo();
}

std::string playerIdOf(const std::filesystem::path& saveFolder) {
    // One folder must give one id however it is spelled: the added "." makes "saves" and "saves/"
    // alike, and resolving takes out links and "..". The folder need not exist yet.
    std::error_code ignored;
    return std::filesystem::weakly_canonical(saveFolder / ".", ignored);
}

} // namespace

// The cloud save lies beside the save itself. The leaderboard lies in the machine's folder and is
// given the save folder's path as the player's id.
DesktopHost::DesktopHost(const std::filesystem::path& saveFolder, const std::filesystem::path& machineFolder)
    : cloudSave_(saveFolder / "cloud-save.json"),
      leaderboard_(machineFolder / "leaderboard.plist", playerIdOf(saveFolder)) {}

std::optional<HostValue> DesktopHost::call(const HostCall& call) {
    const std::string_view method = call.method;
    if (method == "consume") // The game's first word to the store, after every start and restart.
        announcePrices();
    else if (method == "buyProduct")
        refuseSale();
    else if (method == "loadRewardVideo" || method == "hasRewardVideo")
        Bridge::hasRewardVideo(true);
    else if (method == "showRewardVideo")
        showVideo();
    else if (method == "checkSignInAuth")
        Bridge::resultSigninAuth(true);
    else if (method == "upSaveDataCloud")
        uploadSave(textAt(call, 0));
    else if (method == "loadSaveFromCloud")
        downloadSave();
    else if (method == "postScore")
        postScore(call);
    else if (method == "getLeaderboard")
        sendBoard(textAt(call, 0));
    else if (method == "getInfo")
        Bridge::resultInfoRank(leaderboard_.infoJson());
    else if (method == "changeName")
        Bridge::resultChangeName(leaderboard_.rename(textAt(call, 0)));
    else if (method == "increaseReceiverLink")
        Bridge::increaseReceiverLinkComplete();
    else if (method == "checkInternetConnection")
        Bridge::completeCheckInternetConnection(true);
    else if (method == "viewFanpage" || method == "viewTipPage" || method == "ratingGame")
        Bridge::notifyFromPlatform("title_noti_desktop_page", true);
    else if (method == "showInvite")
        Bridge::notifyFromPlatform("title_noti_desktop_invite", true);
    // No method returns a value, and a name that matches none ends here without effect.
    return std::nullopt;
}

void DesktopHost::postScore(const HostCall& call) const {
    // These are positions in the call's arguments. `Coin` and `FamePoint` arrive as text, and
    // `stoll` throws if one does not start with a number.
    enum Argument { Coin, Gem, Wave, Fame, FamePoint, AfterBattle };
    const auto standing = leaderboard_.post({.wave = std::get<int>(call.arguments.at(Wave)),
                                             .gold = std::stoll(textAt(call, Coin)),
                                             .fameLevel = std::get<int>(call.arguments.at(Fame)),
                                             .famePoints = std::stoll(textAt(call, FamePoint))});
    // Outside a battle the game is told the outcome either way. After one it hears only of a
    // standing, and a post without one stays silent.
    if (!std::get<bool>(call.arguments.at(AfterBattle)))
        Bridge::postScoreComplete(standing.has_value());
    else if (standing)
        Bridge::notifyRank(standing->name, standing->oldRank, standing->newRank);
}

void DesktopHost::sendBoard(std::string_view name) const {
    using enum Leaderboard::Board;
    // Names other than "gold" and "fame" fall back to the wave board.
    Bridge::finishGetLeaderboard(leaderboard_.boardJson(name == "gold" ? Gold : name == "fame" ? Fame : Wave));
}

void DesktopHost::uploadSave(std::string_view saveJson) const {
    // Success and failure each have their own reply, so the game learns how its upload ended.
    if (engine::files::writeAtomically(cloudSave_, saveJson))
        Bridge::completeUpSaveDataCloud();
    else
        Bridge::failUpSaveDataCloud();
}

void DesktopHost::downloadSave() const {
    // An empty read counts as having no save, so the game is never handed an empty text as one.
    if (const std::string saveJson = engine::files::read(cloudSave_); !saveJson.empty())
        Bridge::completeLoadSaveData(saveJson);
    else
        Bridge::failLoadSaveDataCloud();
}

} // namespace ferrowick
