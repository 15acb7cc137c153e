/*
 * Times the same small commit on two equal databases, once through Preferences and once through
 * raw SQLite, so the gap between the results is what the wrapper costs. Both start from a save
 * that Fill wrote and change the same keys in each iteration.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>

#include "engine/platform/temp_folder.h"
#include "engine/storage/preferences.h"

namespace tarnholt {
namespace {

/// The size of a late save, and the keys that one purchase changes.
constexpr int SAVED_KEYS = 600;
// Fill writes key_0 to key_599, so these exist already and every timed write is an update.
constexpr std::array CHANGED_KEYS{"key_7", "key_150", "key_333", "key_599"};

void Fill(Preferences& save) {
    for (int i = 0; i < SAVED_KEYS; ++i) save.SetInt("key_" + std::to_string(i), 0);
    save.Commit();
}

void Commit(benchmark::State& state) {
    const TempFolder folder;
    Preferences save(folder.path / "preferences.db");
    Fill(save);

    int value = 0;
    for ([[maybe_unused]] auto frame : state) {
        // Fill stored 0 and the counter only climbs (1 to 4, then 5 to 8), so each write changes
        // the stored value.
        for (const char* key : CHANGED_KEYS) save.SetInt(key, ++value);
        if (!save.Commit()) return state.SkipWithError("the commit failed");
    }
}

/// The same writes, as durable, through prepared statements and nothing else.
void CommitBareSqlite(benchmark::State& state) {
    const TempFolder folder;
    const auto path = folder.path / "preferences.db";
    {
        // Creates the table that the raw statements use, and closes before the second connection
        // opens.
        Preferences save(path);
        Fill(save);
    }

    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    // SQLite keeps the synchronous setting per connection, so it is set here again.
    sqlite3_exec(database, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    const auto prepare = [database](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
        return statement;
    };
    const auto run = [&state](sqlite3_stmt* statement) {
        if (sqlite3_step(statement) != SQLITE_DONE) state.SkipWithError("the commit failed");
        sqlite3_reset(statement);
    };
    sqlite3_stmt* begin = prepare("BEGIN");
    sqlite3_stmt* put =
        prepare("INSERT INTO preferences VALUES(?, ?) ON CONFLICT DO UPDATE SET value = excluded.value");
    sqlite3_stmt* commit = prepare("COMMIT");

    int value = 0;
    for ([[maybe_unused]] auto frame : state) {
        run(begin);
        for (const char* key : CHANGED_KEYS) {
            // A null destructor means SQLite keeps the pointer uncopied, which string literals
            // outlive.
            sqlite3_bind_text(put, 1, key, -1, nullptr);
            sqlite3_bind_int(put, 2, ++value);
            run(put);
        }
        run(commit);
    }

    // sqlite3_close refuses while statements are unfinalised.
    for (sqlite3_stmt* statement : {begin, put, commit}) sqlite3_finalize(statement);
    sqlite3_close(database);
}

BENCHMARK(Commit)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(CommitBareSqlite)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarnholt
