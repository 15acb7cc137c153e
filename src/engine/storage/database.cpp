/*
 * Wraps SQLite's C handles in owning objects and turns result codes into DatabaseError. A Database
 * opens the connection and prepares each Statement on it; a statement is bound, stepped by NextRow
 * or Run, and reset when its rows end, so that it can be bound and run again. Statements must be
 * destroyed before their Database, because sqlite3_close refuses to close a connection that still
 * has some.
 */
#include "engine/storage/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/base/numbers.h"

namespace tarnholt {
namespace {

/// Long enough to sit out another program's glance at the save, short enough not to be felt.
constexpr int BUSY_TIMEOUT_MS = 50;

void Check(int result) {
    if (result == SQLITE_OK) return;
    // The statements are fixed, so a plain error means that the file is some other database.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errstr(result), isDamage);
}

std::string ToUri(const std::filesystem::path& path, std::string_view options) {
    std::string uri = path.is_absolute() ? "file://" : "file:";
    for (const char c : path.string()) {
        // These three would start an escape or end the path within a URI: "a?b" becomes "a%3fb".
        uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02x}", int{c}) : std::string(1, c);
    }
    return fmt::format("{}?{}", uri, options);
}

}  // namespace

Statement::Statement(sqlite3_stmt* statement) : _statement(statement, sqlite3_finalize) {}

Statement& Statement::Bind(int parameter, const std::string& text) {
    Check(sqlite3_bind_text64(_statement.get(), parameter, text.data(), text.size(), nullptr, SQLITE_UTF8));
    return *this;
}

Statement& Statement::Bind(int parameter, const PreferenceValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return Bind(parameter, *text);
    Check(sqlite3_bind_int(_statement.get(), parameter, std::get<int>(value)));
    return *this;
}

bool Statement::NextRow() {
    if (sqlite3_step(_statement.get()) == SQLITE_ROW) return true;
    // Resetting returns the error of a failed step, so this one call both rewinds the statement
    // and reports why it stopped.
    Check(sqlite3_reset(_statement.get()));
    return false;
}

void Statement::Run() {
    while (NextRow()) {
    }
}

std::optional<PreferenceValue> Statement::Column(int column) const {
    sqlite3_stmt* row = _statement.get();
    const int type = sqlite3_column_type(row, column);
    // Read as a double, so that 3000000000 reaches ToInt whole and saturates; sqlite3_column_int
    // would keep only its low 32 bits.
    if (type == SQLITE_INTEGER) return ToInt(sqlite3_column_double(row, column));
    if (type != SQLITE_TEXT) return std::nullopt;
    const unsigned char* text = sqlite3_column_text(row, column);
    // The length comes from SQLite, so a text with a zero byte inside is kept whole.
    return std::string(text, text + sqlite3_column_bytes(row, column));
}

Database::Database(const std::filesystem::path& path, std::string_view options) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    constexpr int FLAGS = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
    const int result = sqlite3_open_v2(ToUri(path, options).c_str(), &connection, FLAGS, nullptr);
    // Owned before the check, because SQLite usually hands out a connection even when opening
    // fails, and it must still be closed.
    _connection.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
}

Statement Database::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void Database::SetCheckpointOnClose(bool checkpoint) {
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr);
}

}  // namespace tarnholt
