/*
 * Looks up values in one document item and converts them to numbers, texts, prices and pair lists.
 * Find resolves the path for all of them; the scalar getters add a default, Range builds on Parts,
 * and Pairs and Keys share _ReadPairs. The reader holds references only, so the item and the
 * config must outlive it.
 */
#include "core/definitions/item_reader.h"

#include <fmt/core.h>

#include <cmath>

#include "core/config.h"
#include "core/utils/text.h"
#include "core/utils/value_readers.h"
#include "engine/base/content_error.h"

namespace tarnholt {

namespace {

// Prices, links and pairs are objects whose key carries the id, so one member is the whole value
// and further members are ignored. A missing node and an object without members both give null.
const JsonMember* FirstMember(const Json* node) {
    return node && !node->Members().empty() ? &node->Members().front() : nullptr;
}

// The multiplier is a surcharge, not a factor: at 0.5 an amount of 5 becomes 2.5 + 5 = 7.5,
// rounded up to 8, and at 0 it stays 5.
int ScaleReward(int amount) {
    const auto value = static_cast<float>(amount);
    return ToInt(std::ceil(__Config::rewardsMultiplier * value + value));
}

}  // namespace

ItemReader::ItemReader(const Json& item, const AppConfig& imported)
    : _item(item), _data(item["data"]), _imported(imported) {}

// Splits at the first dot only, so paths reach two levels deep: "a.b.c" looks for the key "b.c" in
// "a". A path without a dot is a key of "data" itself.
const Json* ItemReader::Find(std::string_view path) const {
    const size_t dot = path.find('.');
    if (dot == path.npos) return Utils::GetObject(_data, {path});
    return Utils::GetObject(_data, {path.substr(0, dot), path.substr(dot + 1)});
}

int ItemReader::Int(std::string_view path, int def) const {
    const Json* value = Find(path);
    return value ? value->AsInt() : def;
}

float ItemReader::Float(std::string_view path, float def) const {
    const Json* value = Find(path);
    return value ? value->AsFloat() : def;
}

// Only 1 counts as true; 2 reads as false.
bool ItemReader::Bool(std::string_view path, bool def) const { return Int(path, def ? 1 : 0) == 1; }

std::string ItemReader::String(std::string_view path, std::string_view def) const {
    const Json* value = Find(path);
    return value ? value->AsString() : std::string(def);
}

std::string ItemReader::Text(std::string_view path) const { return Utils::ReplaceAll(String(path), "%", " "); }

// {"148": 250} gives type 148 and cost 250. Without a price both numbers are -1, while a key that
// is no integer gives type 0 and cost -1.
Data::CostData ItemReader::Cost(std::string_view path) const {
    const JsonMember* price = FirstMember(Find(path));
    if (!price) return {};
    const std::optional<int> resource = Utils::TryParse<int>(price->key);
    return {.costType = resource.value_or(0), .cost = resource ? price->value.AsInt() : -1};
}

int ItemReader::LinkedId(std::string_view path, int absent, int notAnId) const {
    const JsonMember* link = FirstMember(Find(path));
    return link ? Utils::TryParse<int>(link->key).value_or(notAnId) : absent;
}

IdTable ItemReader::Pairs(std::string_view path) const {
    IdTable table;
    for (const auto& [id, amount] : _ReadPairs(path)) {
        // Add refuses a key that is there already, so a repeated id stops the import instead of
        // losing one of the two amounts. Keys bypasses this table and so allows repeats.
        if (!table.Add(id, amount)) Fail(path, fmt::format("the id {} is listed twice", id));
    }
    return table;
}

RewardTable ItemReader::ScaledPairs(std::string_view path, std::initializer_list<int> scaledIds) const {
    RewardTable table = Pairs(path);
    for (const int id : scaledIds) {
        // Set replaces the amount where it stands, which keeps the order of the document. An id
        // that is not in the table is not added.
        if (const int* amount = table.Find(id)) table.Set(id, ScaleReward(*amount));
    }
    return table;
}

std::vector<int> ItemReader::Keys(std::string_view path) const {
    std::vector<int> keys;
    for (const auto& pair : _ReadPairs(path)) keys.push_back(pair.key);
    return keys;
}

std::vector<std::string> ItemReader::Parts(std::string_view path, size_t count) const {
    const std::string text = String(path);
    // An absent or empty text is allowed and gives no parts, but "2.5" with a count of 2 fails.
    // Parts beyond the count are kept.
    if (text.empty()) return {};
    std::vector<std::string> parts = Utils::Split(text, ':');
    if (parts.size() < count) Fail(path, fmt::format("expected {} numbers separated by ':'", count));
    return parts;
}

std::pair<float, float> ItemReader::Range(std::string_view path) const {
    const std::vector<std::string> parts = Parts(path, 2);
    // An absent range reads as 0 to 0. The two ends are not compared, so they come back in the
    // order written.
    if (parts.empty()) return {0, 0};
    return {Utils::ParseStringToFloat(parts[0]), Utils::ParseStringToFloat(parts[1])};
}

void ItemReader::RequireData() const {
    if (!_data.IsObject()) Fail("data", "expected an object");
}

void ItemReader::Fail(std::string_view path, std::string_view problem) const {
    throw ContentError(fmt::format("definitions: item {}, {}: {}", Id(), path, problem));
}

std::vector<PairData<int, int>> ItemReader::_ReadPairs(std::string_view path) const {
    const Json* list = Find(path);
    if (!list) return {};
    if (!list->IsArray()) Fail(path, "expected a list such as [{\"148\": 100}]");
    std::vector<PairData<int, int>> pairs;
    for (const Json& element : list->Items()) {
        const JsonMember* pair = FirstMember(&element);
        // Every earlier element added exactly one pair, so the size is the index of the element at
        // fault.
        if (!pair) Fail(path, fmt::format("element {} has no key", pairs.size()));
        pairs.push_back({Utils::ParseStringToInt(pair->key), pair->value.AsInt()});
    }
    return pairs;
}

}  // namespace tarnholt
