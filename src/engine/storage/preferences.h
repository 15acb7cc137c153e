#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/signal.h"

namespace tarnholt {

class PreferenceFile;
using PreferenceValue = std::variant<int, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

/// The save: integers and texts by key. A write is visible at once, and the writes between two commits reach the disk
/// together or not at all. A key that holds the other type gives the fallback.
class Preferences : public Tracked {
public:
    static inline Handle<Preferences> instance;

    /// An empty path keeps everything in memory. A damaged save is set aside (see Notice). Throws ContentError, leaving
    /// the file untouched, when it can be neither read nor set aside.
    explicit Preferences(const std::filesystem::path& path = {});
    /// Does not commit: a frame that was cut short by an exception must not be saved by halves.
    ~Preferences() override;

    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;
    const PreferenceMap& All() const { return _values; }

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Called once a frame. True when everything is on the disk. What could not be written is kept and tried again
    /// about once a second.
    bool Commit();
    /// As Commit, without waiting for the next retry: for quitting.
    bool Flush();

    /// For the player: what became of a damaged save. Empty when it opened soundly.
    const std::string& Notice() const { return _notice; }
    /// For the player: why progress is not being saved. Empty while it is.
    const std::string& WriteError() const { return _writeError; }

    /// Raised with WriteError when writes begin to fail, and not again until one has succeeded.
    Signal<const std::string&> OnWriteFailed;
    Signal<> OnWriteRecovered;

private:
    void _Set(std::string_view key, PreferenceValue value);

    std::unique_ptr<PreferenceFile> _file;
    PreferenceMap _values;
    PreferenceKeys _changedKeys;
    std::string _notice;
    std::string _writeError;
    int _commitsUntilRetry = 0;
};

}  // namespace tarnholt
