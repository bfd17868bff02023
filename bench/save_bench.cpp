#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/build_keys.h"
#include "game/brindor_game.h"
#include "game/database/tables.h"
#include "support/late_game.h"
#include "support/prepared_save.h"
#include "support/small_design.h"

namespace ferrowick {
namespace {

/// A purchase as the game makes it: the account and one item in one transaction.
void purchase(benchmark::State& state) {
    test::PreparedSave save(test::kSmallDesign);
    BrindorGame& game = save.start();
    CommonItemData& item = *game.getCommonItem(CommonItemData::kChestKeyId);

    for (auto _ : state) {
        Transaction action;
        game.account.addGem(-1);
        item.setQuantity(item.getQuantity() + 1);
        game.saveAccount();
        game.updateCommonItem(item);
        if (!action.commit())
            state.SkipWithError("the purchase failed");
    }
}
BENCHMARK(purchase)->Name("save/purchase");

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const std::string& text) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, text.c_str(), -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

template <class Record>
RowStatements statementsOf() {
    using Table = typename Record::SaveTable;
    return {Table::kName, columnNames<Table, Record>()};
}

/// The same two statements, prepared once, on a bare connection.
void purchaseFloor(benchmark::State& state) {
    test::PreparedSave save(test::kSmallDesign);
    save.start();
    SQLiteManager::instance().close();

    sqlite3* handle = nullptr;
    sqlite3_open((save.folder().path() / kSaveFile).c_str(), &handle);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(handle, sqlite3_close);
    sqlite3_key(handle, databaseKey().data(), static_cast<int>(databaseKey().size()));
    sqlite3_exec(handle, "PRAGMA synchronous = off", nullptr, nullptr, nullptr);
    const Statement begin = prepare(handle, "BEGIN");
    const Statement account = prepare(handle, statementsOf<AccountData>().update);
    const Statement item = prepare(handle, statementsOf<CommonItemData>().store);
    const Statement commit = prepare(handle, "COMMIT");

    int count = 0;
    for (auto _ : state) {
        ++count;
        for (const Statement* statement : {&begin, &account, &item, &commit}) {
            // The first value of each row is its id.
            for (int position = 1; position <= sqlite3_bind_parameter_count(statement->get()); ++position)
                sqlite3_bind_int(statement->get(), position, position == 1 ? 1 : count);
            if (sqlite3_step(statement->get()) != SQLITE_DONE)
                state.SkipWithError("a statement failed");
            sqlite3_reset(statement->get());
        }
    }
}
BENCHMARK(purchaseFloor)->Name("save/purchase_floor");

/// The check that every start makes of the save and of the game data, each as large as a player's at the late waves
/// and read afresh from the file, as it is at a start.
void check(benchmark::State& state) {
    test::PreparedSave save;
    test::prepareLateGame(save);
    save.start();
    const auto kind = static_cast<Database>(state.range(0));
    SQLiteManager& database = SQLiteManager::instance();

    for (auto _ : state) {
        state.PauseTiming();
        database.tryQuery(kind, "PRAGMA shrink_memory");
        state.ResumeTiming();
        const auto report = database.tryQuery(kind, "PRAGMA quick_check");
        if (!report || report->front().getFields().front().value != "ok")
            state.SkipWithError("the check failed");
    }
    state.counters["pages"] = std::stod(database.query(kind, "PRAGMA page_count").front().getValueMember("page_count"));
}
BENCHMARK(check)->Name("save/check")->Arg(static_cast<int>(Database::Save))->Arg(static_cast<int>(Database::GameData));

} // namespace
} // namespace ferrowick
