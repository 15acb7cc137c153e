#include "engine/storage/preference_file.h"

#include <fmt/core.h>

#include "engine/base/content_error.h"
#include "engine/storage/database.h"

namespace tarnholt {
namespace {

namespace fs = std::filesystem;

constexpr const char* JOURNAL_SUFFIXES[] = {"-wal", "-shm", "-journal"};
constexpr const char* PUT_SQL =
    "INSERT INTO preferences(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

fs::path WithSuffix(const fs::path& path, const char* suffix) { return path.string() + suffix; }

/// A file that cannot be looked at is not absent: taking it for that would start a new game over an old one.
bool IsAbsent(const fs::path& path) {
    std::error_code error;
    return fs::status(path, error).type() == fs::file_type::not_found;
}

bool HasContent(const fs::path& path) {
    std::error_code error;
    return !fs::is_empty(path, error) && !IsAbsent(path);
}

void RemoveJournals(const fs::path& path) {
    std::error_code ignored;
    for (const char* suffix : JOURNAL_SUFFIXES) fs::remove(WithSuffix(path, suffix), ignored);
}

PreferenceMap ReadTable(Database& database) {
    database.SetCheckpointOnClose(false);
    Statement check = database.Prepare("PRAGMA integrity_check(1)");
    while (check.NextRow()) {
        if (check.Column(0) != PreferenceValue("ok")) throw DatabaseError("the integrity check failed", true);
    }

    PreferenceMap values;
    Statement rows = database.Prepare("SELECT CAST(key AS TEXT), value FROM preferences");
    while (rows.NextRow()) {
        const auto key = rows.Column(0);
        const auto value = rows.Column(1);
        if (key && value) values.emplace(std::get<std::string>(*key), *value);
    }
    database.SetCheckpointOnClose(true);
    return values;
}

/// SQLite keeps an index of its log in a file beside the save, which a full disk or a read-only folder does not allow.
/// These two ways of opening need none.
PreferenceMap ReadWithoutWriting(const fs::path& path) {
    Database database(path, HasContent(WithSuffix(path, "-wal")) ? "mode=ro&vfs=unix-none" : "mode=ro&immutable=1");
    database.Run("PRAGMA locking_mode=EXCLUSIVE");
    return ReadTable(database);
}

}  // namespace

struct PreferenceFile::Writer {
    explicit Writer(const fs::path& path) : database(path, "mode=rw") {
        database.Run("PRAGMA journal_mode=WAL");
        database.Run("PRAGMA synchronous=FULL");
    }

    Database database;
    Statement begin = database.Prepare("BEGIN IMMEDIATE");
    Statement put = database.Prepare(PUT_SQL);
    Statement remove = database.Prepare("DELETE FROM preferences WHERE key = ?");
    Statement commit = database.Prepare("COMMIT");
};

PreferenceFile::PreferenceFile(fs::path path) : _path(std::move(path)) {}
PreferenceFile::~PreferenceFile() = default;

PreferenceMap PreferenceFile::Read() const {
    if (IsAbsent(_path)) return {};
    // SQLite would take an empty file for a new database, and delete its log.
    if (!HasContent(_path)) throw DatabaseError("the file is empty", true);
    try {
        Database database(_path, "mode=rw");
        return ReadTable(database);
    } catch (const DatabaseError& error) {
        if (error.isDamage) throw;
        return ReadWithoutWriting(_path);
    }
}

void PreferenceFile::Write(const PreferenceMap& values, const PreferenceKeys& changedKeys) {
    // Held locally, so that a failure closes the connection, which rolls the transaction back.
    std::unique_ptr<Writer> writer = std::move(_writer);
    if (!writer) {
        if (IsAbsent(_path)) _Create(values);
        writer = std::make_unique<Writer>(_path);
    }

    writer->begin.Run();
    for (const std::string& key : changedKeys) {
        if (const auto entry = values.find(key); entry != values.end()) {
            writer->put.Bind(1, key).Bind(2, entry->second).Run();
        } else {
            writer->remove.Bind(1, key).Run();
        }
    }
    writer->commit.Run();
    _writer = std::move(writer);
}

/// Built under another name, so that a crash half-way leaves nothing that looks like a damaged save.
void PreferenceFile::_Create(const PreferenceMap& values) const {
    const fs::path draft = WithSuffix(_path, ".new");
    std::error_code error;
    fs::remove(draft, error);
    RemoveJournals(draft);
    {
        Database database(draft, "mode=rwc");
        database.Run("BEGIN");
        database.Run("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
        Statement put = database.Prepare(PUT_SQL);
        for (const auto& [key, value] : values) put.Bind(1, key).Bind(2, value).Run();
        database.Run("COMMIT");
        database.Run("PRAGMA journal_mode=WAL");
    }
    RemoveJournals(_path);
    fs::rename(draft, _path, error);
    if (error) throw DatabaseError(error.message(), false);
}

fs::path PreferenceFile::SetAside() const {
    fs::path aside;
    std::error_code error;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fs::path(_path).replace_extension(fmt::format("damaged-{}{}", number, _path.extension().string()));
    }

    fs::rename(_path, aside, error);
    if (error) {
        throw ContentError(
            fmt::format("{}: the save is damaged and cannot be set aside: {}", _path.string(), error.message()));
    }
    for (const char* suffix : JOURNAL_SUFFIXES) fs::rename(WithSuffix(_path, suffix), WithSuffix(aside, suffix), error);
    return aside;
}

}  // namespace tarnholt
