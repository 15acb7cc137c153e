/*
 * Keeps the definitions as one JSON object per group, keyed "id NAME", and turns them into the
 * game's nested format on request. Edits find an item by its number through _Locate, so callers
 * need no group or name.
 */
#include "support/fixture_definitions.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/platform/files.h"

namespace tarnholt {

FixtureDefinitions::FixtureDefinitions()
    : _groups(Json::Parse(ReadFile(TARNHOLT_FIXTURE_DEFINITIONS).value_or(""), "fixture_definitions.json")) {}

void FixtureDefinitions::Put(std::string_view group, int id, std::string_view name, std::string_view dataText) {
    // Drops the id from whichever group holds it, so an item can change its group or name without
    // leaving a duplicate.
    Remove(id);
    Json items = _groups[group];
    items.Set(fmt::format("{} {}", id, name), Json::Parse(dataText));
    _groups.Set(group, std::move(items));
}

void FixtureDefinitions::Set(int id, std::string_view path, std::string_view valueText) {
    const auto [group, key] = _Locate(id);
    if (group.empty()) throw std::invalid_argument(fmt::format("the fixture has no item {}", id));
    Json& data = *_groups.Find(group)->Find(key);
    // Splits at the first dot: "C.h" changes key "h" in section "C". A path without a dot makes
    // the second substr throw std::out_of_range.
    const std::string_view section = path.substr(0, path.find('.'));
    Json values = data[section];
    values.Set(path.substr(section.size() + 1), Json::Parse(valueText));
    data.Set(section, std::move(values));
}

void FixtureDefinitions::Remove(int id) {
    if (const auto [group, key] = _Locate(id); !group.empty()) _groups.Find(group)->Remove(key);
}

void FixtureDefinitions::SetCatalog(int catalogId, const std::vector<int>& members) {
    Json list = Json::Array();
    // Members keep their order as numbers: {56, 57} becomes [{"56": 0}, {"57": 1}].
    for (int position = 0; const int member : members) list.Add(Json()).Set(std::to_string(member), position++);
    Set(catalogId, "C.il", list.Dump());
}

std::string FixtureDefinitions::Text() const {
    Json subgroups = Json::Array();
    for (const auto& [group, members] : _groups.Members()) {
        Json items = Json::Array();
        for (const auto& [key, data] : members.Members()) {
            // The key "66 GAS" gives id 66, as stoi stops at the space, and the name "GAS".
            items.Add(Json::Object({{"id", std::stoi(key)}, {"name", key.substr(key.find(' ') + 1)}, {"data", data}}));
        }
        subgroups.Add(Json()).Set(group, Json::Object({{"items", items}, {"subgroups", Json::Array()}}));
    }
    const Json root = Json::Object({{"items", Json::Array()}, {"subgroups", subgroups}});
    return Json::Object({{"groups", Json::Array({Json::Object({{"ROOT", root}})})}}).Dump();
}

std::pair<std::string, std::string> FixtureDefinitions::_Locate(int id) const {
    for (const auto& [group, items] : _groups.Members()) {
        for (const JsonMember& item : items.Members()) {
            // Compares whole numbers, so id 5 does not match the key of item 56.
            if (std::stoi(item.key) == id) return {group, item.key};
        }
    }
    return {};
}

}  // namespace tarnholt
