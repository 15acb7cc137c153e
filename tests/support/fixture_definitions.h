#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/json.h"

namespace tarnholt {

/// A small definitions document with round numbers, so that balancing the real one breaks no test. It starts as
/// fixture_definitions.json, which lists each group's items as "id NAME": data, and a test changes what it needs.
class FixtureDefinitions {
public:
    FixtureDefinitions();

    /// Adds an item, in place of any with that id: Put("SHOP", 700, "FUEL", R"({"C": {"c": {"148": 50}}})").
    void Put(std::string_view group, int id, std::string_view name, std::string_view dataText);
    /// Changes one value of an item: Set(56, "C.h", "250").
    void Set(int id, std::string_view path, std::string_view valueText);
    void Remove(int id);
    /// Replaces a catalog's members.
    void SetCatalog(int catalogId, const std::vector<int>& members);

    /// The document, in the game's format.
    std::string Text() const;

private:
    /// The group and the key of an item; empty when there is none.
    std::pair<std::string, std::string> _Locate(int id) const;

    Json _groups;
};

}  // namespace tarnholt
