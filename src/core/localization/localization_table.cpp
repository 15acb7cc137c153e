/*
 * Splits the text into rows and cells once, then answers lookups by lower-cased key and column.
 */
#include "core/localization/localization_table.h"

#include "core/utils/text.h"

namespace tarnholt {

Data::LocalizationData::LocalizationData(const std::vector<std::string>& cells) {
    // Runs after the row was split at its commas, so a restored comma cannot divide a cell.
    for (const std::string& cell : cells) translations.push_back(Utils::ReplaceAll(cell, "^", ","));
}

LocalizationTable::LocalizationTable(std::string_view text) {
    const std::vector<std::string> lines = Utils::Split(text, '\n');
    for (size_t i = 1; i < lines.size(); ++i) {
        Data::LocalizationData entry(Utils::Split(lines[i], ','));
        std::string key = Utils::ToLower(entry.translations.front());
        // emplace keeps the first of two rows with the same key.
        _entries.emplace(std::move(key), std::move(entry));
    }
}

const std::string* LocalizationTable::Find(std::string_view defaultWord, int languageIndex) const {
    const auto entry = _entries.find(Utils::ToLower(defaultWord));
    if (entry == _entries.end()) return nullptr;
    const std::vector<std::string>& cells = entry->second.translations;
    // A row may be shorter than the header; a lacking cell counts like an empty one.
    const bool isFilled = languageIndex >= 0 && languageIndex < std::ssize(cells) && !cells[languageIndex].empty();
    return isFilled ? &cells[languageIndex] : nullptr;
}

}  // namespace tarnholt
