#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarnholt {

namespace Data {

/// One row of the localization table: a text in every language, the default language first.
struct LocalizationData {
    /// A '^' in a cell stands for a comma.
    explicit LocalizationData(const std::vector<std::string>& cells);

    std::vector<std::string> translations;
};

}  // namespace Data

/// The comma-separated table of translations. Its first line names the languages; every other line is found by its
/// first cell, in any letter case.
class LocalizationTable {
public:
    explicit LocalizationTable(std::string_view text = {});

    /// Null when the table has no such text, or nothing for it in that language.
    const std::string* Find(std::string_view defaultWord, int languageIndex) const;

private:
    std::unordered_map<std::string, Data::LocalizationData> _entries;
};

}  // namespace tarnholt
