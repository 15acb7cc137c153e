#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/storage/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tarnholt {

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& message, bool isDamage) : std::runtime_error(message), isDamage(isDamage) {}

    /// The file's content is at fault, rather than the disk, a lock or a permission.
    bool isDamage;
};

/// A prepared SQLite statement. Whatever fails throws a DatabaseError.
class Statement {
public:
    /// Text is not copied: it must last until the statement has run.
    Statement& Bind(int parameter, const std::string& text);
    Statement& Bind(int parameter, const PreferenceValue& value);
    /// True for each row; after the last the statement is ready to run again.
    bool NextRow();
    void Run();
    /// Nothing for a value that is neither an integer nor a text. Integers saturate.
    std::optional<PreferenceValue> Column(int column) const;

private:
    friend class Database;
    explicit Statement(sqlite3_stmt* statement);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
};

/// An SQLite connection. Whatever fails throws a DatabaseError.
class Database {
public:
    /// The options are the query of an SQLite URI, such as "mode=rw".
    Database(const std::filesystem::path& path, std::string_view options);

    Statement Prepare(const char* sql);
    void Run(const char* sql) { Prepare(sql).Run(); }
    /// Closing normally folds the write-ahead log into the file, which a damaged file must be spared.
    void SetCheckpointOnClose(bool checkpoint);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace tarnholt
