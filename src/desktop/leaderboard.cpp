/*
 * Keeps the best wave, gold and fame of each player in one property list, and answers posts,
 * renames and JSON queries from it. Each public call loads the whole list and works on that copy;
 * only `post` and `rename` write it back, through `save`. Ranks are not stored: `ranked` sorts a
 * copy by `merit`, and a rank is the place found there, counted from 1.
 */
#include "desktop/leaderboard.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/value.h"

namespace ferrowick {
namespace {

using Board = Leaderboard::Board;
using Score = Leaderboard::Score;
using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// Stored as texts: a property list's numbers are too small for the gold of a late game.
constexpr std::pair<const char*, std::int64_t Score::*> kStoredFigures[] = {{"wave", &Score::wave},
                                                                            {"gold", &Score::gold},
                                                                            {"fameLevel", &Score::fameLevel},
                                                                            {"famePoints", &Score::famePoints}};

// Pairs compare from the left, so on the fame board level 3 with 10 points beats level 2 with 900.
// The other boards leave the second half at 0, which makes equal figures a tie.
std::pair<std::int64_t, std::int64_t> merit(const Score& score, Board board) {
    if (board == Board::Fame)
        return {score.fameLevel, score.famePoints};
    return {board == Board::Wave ? score.wave : score.gold, 0};
}

void writeNumber(JsonWriter& json, const char* key, std::int64_t number) {
    json.Key(key);
    json.Int64(number);
}

void writeName(JsonWriter& json, const std::string& name) {
    json.Key("Name");
    json.String(name.c_str());
}

void writeFigures(JsonWriter& json, const Score& score, Board board) {
    switch (board) {
    case Board::Wave: writeNumber(json, "Wave", score.wave); break;
    case Board::Gold: writeNumber(json, "Gold", score.gold); break;
    case Board::Fame:
        writeNumber(json, "LevelFame", score.fameLevel);
        writeNumber(json, "Fame", score.famePoints);
        break;
    }
}

} // namespace

Leaderboard::Leaderboard(std::filesystem::path file, std::string playerId)
    : file_(std::move(file)), playerId_(std::move(playerId)) {}

std::optional<Leaderboard::Standing> Leaderboard::post(const Score& score) const {
    Players players = load();
    Player& player = me(players);
    // Must be taken before the scores below are raised. A newcomer has just been added with zeros,
    // so behind three others with higher waves the old rank is 4.
    const int oldRank = myRank(players, Board::Wave);

    Score& best = player.best;
    // Each figure rises on its own: wave 12 with gold 500, posted over wave 20 with gold 300,
    // leaves 20 and 500.
    best.wave = std::max(best.wave, score.wave);
    best.gold = std::max(best.gold, score.gold);
    // Level and points move as one pair. A best of level 5 with 10 points stays when level 4 with
    // 90 is posted; separate maxima would make 5 with 90, which nobody reached.
    std::tie(best.fameLevel, best.famePoints) = std::max(merit(best, Board::Fame), merit(score, Board::Fame));

    if (!save(players))
        return std::nullopt;
    return Standing{player.name, oldRank, myRank(players, Board::Wave)};
}

bool Leaderboard::rename(std::string_view name) const {
    Players players = load();
    // The player's own entry is left out, so posting the present name again succeeds.
    const bool isTaken =
        std::ranges::any_of(players, [&](const Player& other) { return other.name == name && other.id != playerId_; });
    if (isTaken || name.find_first_not_of(' ') == std::string_view::npos)
        return false;
    me(players).name = name;
    return save(players);
}

std::string Leaderboard::boardJson(Board board) const {
    rapidjson::StringBuffer text;
    JsonWriter json(text);
    json.StartObject();
    json.Key("Leaderboard");
    json.StartArray();
    int rank = 0;
    // A player who is not stored yet gets no row here, and ties still get ranks of their own, one
    // after the other.
    for (const Player& player : ranked(load(), board)) {
        json.StartObject();
        writeName(json, player.name);
        writeNumber(json, "Rank", ++rank);
        json.Key("IsMe");
        json.Bool(player.id == playerId_);
        writeFigures(json, player.best, board);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return text.GetString();
}

std::string Leaderboard::infoJson() const {
    // `me` may add the player to this copy, which is not saved, so a newcomer sees a provisional
    // name and ranks while the file stays as it was.
    Players players = load();
    rapidjson::StringBuffer text;
    JsonWriter json(text);
    json.StartObject();
    writeName(json, me(players).name);
    writeNumber(json, "RankWave", myRank(players, Board::Wave));
    writeNumber(json, "RankGold", myRank(players, Board::Gold));
    writeNumber(json, "RankFame", myRank(players, Board::Fame));
    json.EndObject();
    return text.GetString();
}

Leaderboard::Players Leaderboard::load() const {
    const engine::Value stored = engine::parsePropertyList(engine::files::read(file_));
    Players players;
    for (const engine::Value& entry : stored.asList()) {
        Player& player = players.emplace_back(Player{entry["id"].asString(), entry["name"].asString()});
        // A text that does not begin with a number gives 0.
        for (const auto& [key, figure] : kStoredFigures)
            player.best.*figure = std::strtoll(entry[key].asString().c_str(), nullptr, 10);
    }
    return players;
}

// No bytes at all pass the check below, so that a first save can create the file.
bool Leaderboard::save(const Players& players) const {
    // Bytes that no longer read still hold the other players' scores, which a new file would lose.
    if (const std::string bytes = engine::files::read(file_);
        !bytes.empty() && engine::parsePropertyList(bytes).isNull()) {
        engine::warn("The leaderboard {} cannot be read; it has been left as it is", file_.string());
        return false;
    }
    engine::ValueList stored;
    for (const Player& player : players) {
        engine::ValueMap entry{{"id", player.id}, {"name", player.name}};
        for (const auto& [key, figure] : kStoredFigures)
            entry[key] = fmt::to_string(player.best.*figure);
        stored.emplace_back(std::move(entry));
    }
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(file_.parent_path(), reportedByTheWrite);
    return engine::files::writeAtomically(file_, engine::writePropertyList(std::move(stored)));
}

// The reference holds only until `players` grows, since adding an entry may move them all.
Leaderboard::Player& Leaderboard::me(Players& players) const {
    if (const auto known = std::ranges::find(players, playerId_, &Player::id); known != players.end())
        return *known;
    // The size is read before the entry is added: with three players stored, the fourth becomes
    // "Keeper 4".
    return players.emplace_back(Player{playerId_, fmt::format("Keeper {}", players.size() + 1)});
}

int Leaderboard::myRank(const Players& players, Board board) const {
    const Players rows = ranked(players, board);
    // Callers run `me` first, so the player is found; otherwise the result would be one past the
    // last rank.
    return 1 + static_cast<int>(std::ranges::find(rows, playerId_, &Player::id) - rows.begin());
}

// Among equals, whoever joined first stays ahead.
Leaderboard::Players Leaderboard::ranked(Players players, Board board) {
    // New players are appended, so list order is joining order, and a stable sort by
    // `std::greater` keeps it among equals. It works on the by-value parameter, so the caller's
    // list, which `save` writes, is not reordered.
    std::ranges::stable_sort(players, std::greater(),
                             [board](const Player& player) { return merit(player.best, board); });
    return players;
}

} // namespace ferrowick
