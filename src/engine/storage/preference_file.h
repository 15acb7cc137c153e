#pragma once

#include "engine/storage/preferences.h"

namespace tarnholt {

/// The save on disk: one SQLite table, preferences(key TEXT PRIMARY KEY, value). It is created by the first write.
/// Whatever fails throws a DatabaseError.
class PreferenceFile {
public:
    explicit PreferenceFile(std::filesystem::path path);
    ~PreferenceFile();

    PreferenceMap Read() const;

    /// Writes the changed keys in one transaction; those that `values` lacks are deleted.
    void Write(const PreferenceMap& values, const PreferenceKeys& changedKeys);

    /// Renames the file and its journals to a name that is not taken, and returns that. Throws ContentError.
    std::filesystem::path SetAside() const;

private:
    struct Writer;

    void _Create(const PreferenceMap& values) const;

    std::filesystem::path _path;
    std::unique_ptr<Writer> _writer;
};

}  // namespace tarnholt
