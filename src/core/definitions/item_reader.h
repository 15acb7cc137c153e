#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/definitions/cost_data.h"
#include "core/definitions/custom_dictionary.h"
#include "engine/storage/json.h"

namespace tarnholt {

struct AppConfig;

/// Reads the values of one item of the definitions document. A path such as "C.n" is the key "n" in the object "C" of
/// the item's "data". Whatever stops the import throws a ContentError that names the item and the path.
class ItemReader {
public:
    ItemReader(const Json& item, const AppConfig& imported);

    int Id() const { return _item["id"].AsInt(); }
    std::string Name() const { return _item["name"].AsString(); }
    /// The records that were imported before this one.
    const AppConfig& Imported() const { return _imported; }

    const Json* Find(std::string_view path) const;
    bool Has(std::string_view path) const { return Find(path) != nullptr; }
    int Int(std::string_view path, int def = 0) const;
    float Float(std::string_view path, float def = 0) const;
    bool Bool(std::string_view path, bool def = false) const;
    std::string String(std::string_view path, std::string_view def = {}) const;
    /// A text in which '%' stands for a space.
    std::string Text(std::string_view path) const;

    /// {"148": 250}
    Data::CostData Cost(std::string_view path) const;
    /// The first key of {"56": 0}; `absent` without the object, `notAnId` when the key is no integer.
    int LinkedId(std::string_view path, int absent, int notAnId) const;
    /// [{"148": 100}, {"155": 20}]
    IdTable Pairs(std::string_view path) const;
    /// A pair list in which the amounts of the given ids are raised by the rewards multiplier.
    RewardTable ScaledPairs(std::string_view path, std::initializer_list<int> scaledIds) const;
    /// The keys of a pair list, which may repeat.
    std::vector<int> Keys(std::string_view path) const;
    /// The colon-separated parts of a text, at least `count` of them; none for an empty text.
    std::vector<std::string> Parts(std::string_view path, size_t count) const;
    /// "2.5:4"
    std::pair<float, float> Range(std::string_view path) const;

    void RequireData() const;
    [[noreturn]] void Fail(std::string_view path, std::string_view problem) const;

private:
    std::vector<PairData<int, int>> _ReadPairs(std::string_view path) const;

    const Json& _item;
    const Json& _data;
    const AppConfig& _imported;
};

}  // namespace tarnholt
