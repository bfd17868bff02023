#include "support/outside_inputs.h"

#include <fmt/format.h>

#include "core/build_keys.h"
#include "core/data/data_file.h"
#include "core/data/json.h"
#include "core/events/battle_events.h"
#include "core/events/event_bus.h"
#include "desktop/leaderboard.h"
#include "engine/base/files.h"
#include "engine/text/markup.h"
#include "game/cloud/cloud_document.h"
#include "game/database/sqlite_manager.h"
#include "game/records/player_data.h"
#include "support/small_field.h"
#include "support/test_world.h"

namespace ferrowick::test {
namespace {

constexpr std::string_view kDataFile = "outside.json";
/// Enough for the army to take the field, the first monsters to come and blows to be struck.
constexpr int kBattleFrames = 150;
constexpr std::string_view kLeaderboardFile = "leaderboard.plist";

std::string_view upToZeroByte(std::string_view text) { return text.substr(0, text.find('\0')); }

} // namespace

OutsideInputs::OutsideInputs() : save_(small_field::design()) {
    // A save that has been written once, so that a restore has something to keep or to replace.
    save_.atWave(7).withCoins(1234);
    small_field::writeFiles(save_);
}

std::optional<std::string> OutsideInputs::readCloudSave(std::string_view text) {
    const std::string before = save_.dump();
    if (restoreCloudDocument(text)) {
        // The game restarts after a restore, and so it does here: on the restored save, into the first frames of a
        // battle, where a value that the game cannot use would show. The same save then takes the next input.
        SQLiteManager::instance().setWritesBlocked(false);
        playBattle();
        return std::nullopt;
    }
    if (save_.dump() != before)
        return "A failed restore changed the save";
    return std::nullopt;
}

void OutsideInputs::playBattle() {
    TestWorld world;
    world.addAllSystems();
    small_field::defineUnits();
    const GameObjectPtr manager = small_field::enter();
    publish(BeginBattleEvent{});
    for (int frame = 0; frame < kBattleFrames; ++frame)
        world.step();
}

std::optional<std::string> OutsideInputs::readLeaderboard(std::string_view text) {
    parseLeaderboard(text);

    // The same text as the desktop host's file, which every player of the machine writes, read back by the game
    // through the host's answers.
    const std::filesystem::path file = save_.folder().path() / kLeaderboardFile;
    const Leaderboard host(file, "me");
    if (!engine::files::writeAtomically(file, text))
        return "The leaderboard file could not be written";
    std::optional<std::size_t> rowCount;
    for (const Leaderboard::Board board :
         {Leaderboard::Board::Wave, Leaderboard::Board::Gold, Leaderboard::Board::Fame}) {
        const auto rows = parseLeaderboard(host.boardJson(board));
        if (!rows)
            return "The game could not read the host's board";
        if (rowCount.value_or(rows->size()) != rows->size())
            return "The boards list different players";
        rowCount = rows->size();
    }
    if (!JsonDocument::parse(host.infoJson(), "the player's ranks")["Name"].exists())
        return "The host's ranks have no name";
    return std::nullopt;
}

std::optional<std::string> OutsideInputs::readDataFile(std::string_view text) {
    if (!engine::files::writeAtomically(engine::files::assetPath(kDataFile), text))
        return "The data file could not be written";
    ferrowick::readDataFile(std::string(kDataFile));

    const std::string sealed = CoreUtils::encrypt(text, dataFileKey());
    if (const std::string opened = CoreUtils::decrypt(sealed, dataFileKey()); opened != upToZeroByte(text))
        return fmt::format("{} bytes came back as {}", text.size(), opened.size());
    return std::nullopt;
}

std::optional<std::string> OutsideInputs::readMarkup(std::string_view text) {
    // Tags and entities only ever shorten the text, and no byte is read twice.
    std::size_t characters = 0;
    for (const engine::TextSpan& span : engine::parseMarkup(text, {.font = "fonts/main.ttf", .size = 24}))
        characters += span.text.size();
    if (characters > text.size())
        return fmt::format("{} bytes gave {} characters", text.size(), characters);
    return std::nullopt;
}

} // namespace ferrowick::test
