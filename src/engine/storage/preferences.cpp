/*
 * Keeps the whole save in memory and writes back only what changed. Getters read _values; setters
 * and deletions alter it and note the key in _changedKeys. Commit and Flush hand both to the
 * PreferenceFile, which deletes a noted key that _values lacks. The noted keys are dropped only
 * after a write succeeds, so a failed one is repeated with all changes made since.
 */
#include "engine/storage/preferences.h"

#include "engine/base/content_error.h"
#include "engine/platform/log.h"
#include "engine/storage/database.h"
#include "engine/storage/preference_file.h"

namespace tarnholt {
namespace {

constexpr int COMMITS_BETWEEN_RETRIES = 60;

template <typename T>
const T* Find(const PreferenceMap& values, std::string_view key) {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

Preferences::Preferences(const std::filesystem::path& path) {
    instance = this;
    // Without a file, Flush has nothing to write and simply succeeds.
    if (path.empty()) return;

    _file = std::make_unique<PreferenceFile>(path);
    try {
        _values = _file->Read();
    } catch (const DatabaseError& error) {
        // A lock or a missing permission must not pass for damage: going on with empty values
        // would replace a sound save.
        if (!error.isDamage) {
            throw ContentError(fmt::format("{}: the save cannot be read: {}", path.string(), error.what()));
        }
        // Moving the file away frees the path, so the next write creates a new save there. If that
        // fails, its ContentError leaves the constructor.
        const std::string aside = _file->SetAside().filename().string();
        _notice =
            fmt::format("Your save was damaged, so a new one has been started. The old one is kept as {}.", aside);
        Log::Error("{}: {}; set aside as {}", path.string(), error.what(), aside);
    }
}

Preferences::~Preferences() = default;

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(_values, key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(_values, key);
    return value ? *value : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) const { return _values.contains(key); }
void Preferences::SetInt(std::string_view key, int value) { _Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { _Set(key, std::string(value)); }

void Preferences::_Set(std::string_view key, PreferenceValue value) {
    const auto entry = _values.find(key);
    if (entry == _values.end()) {
        _values.emplace(key, std::move(value));
    } else if (entry->second != value) {
        entry->second = std::move(value);
    } else {
        // An equal value is not noted, so setting the same thing every frame causes no disk
        // writes.
        return;
    }
    _changedKeys.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
    const auto entry = _values.find(key);
    if (entry == _values.end()) return;
    // Noted before the erase, because the key may view the very string that the erase destroys, as
    // when it comes from All().
    _changedKeys.emplace(key);
    _values.erase(entry);
}

void Preferences::DeleteAll() {
    for (const auto& [key, value] : _values) _changedKeys.insert(key);
    _values.clear();
}

bool Preferences::Commit() {
    // After a failure the counter is 60: the next 59 calls return false at once, and the 60th
    // brings it to 0 and goes on to Flush.
    if (_commitsUntilRetry > 0 && --_commitsUntilRetry > 0) return false;
    return Flush();
}

bool Preferences::Flush() {
    if (_changedKeys.empty()) return true;

    // Taken before _writeError changes. It lets only the first of several failures be logged and
    // raised, while the text is renewed each time.
    const bool wasFailing = !_writeError.empty();
    try {
        if (_file) _file->Write(_values, _changedKeys);
    } catch (const DatabaseError& error) {
        _commitsUntilRetry = COMMITS_BETWEEN_RETRIES;
        _writeError = fmt::format("Your progress cannot be saved ({}). The game will keep trying.", error.what());
        if (!wasFailing) {
            Log::Error("{}", _writeError);
            OnWriteFailed.Raise(_writeError);
        }
        return false;
    }

    _changedKeys.clear();
    _commitsUntilRetry = 0;
    _writeError.clear();
    // Raised last, so that a handler sees the error gone, and a key it sets is not swept away by
    // the clearing above.
    if (wasFailing) OnWriteRecovered.Raise();
    return true;
}

}  // namespace tarnholt
