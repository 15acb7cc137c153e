/*
 * Turns the text of a definitions document into an AppConfig. The text becomes a JSON tree,
 * GroupTree flattens the nested groups into one item list with a span for each group name, and
 * each record vector is filled from its span through an ItemReader. The order of the groups
 * matters, since a reader exposes the records imported so far. An exception on the way leaves the
 * caller without a config, not with a partial one.
 */
#include "core/definitions/import.h"

#include <fmt/core.h>

#include <map>

#include "core/definitions/item_reader.h"
#include "engine/base/content_error.h"

namespace tarnholt {

namespace {

/// The document's groups by name. It points into the document, which must outlive it.
class GroupTree {
public:
    explicit GroupTree(const Json& document) {
        const Json& groups = document.Require("groups");
        if (groups.RequireItems().empty()) groups.Fail("expected the group ROOT");
        // Only the first element of "groups" is read, and the whole tree hangs from its ROOT.
        _Add("ROOT", groups.Items().front().Require("ROOT"));
    }

    bool Has(std::string_view name) const { return _groups.contains(name); }

    /// A group's own items, then those of its subgroups, depth first.
    std::vector<const Json*> ItemsBelow(std::string_view name) const {
        // An unknown name throws, while a known group without items gives an empty list. Callers
        // with an optional group must ask Has first.
        const auto group = _groups.find(name);
        if (group == _groups.end()) throw ContentError(fmt::format("definitions: the group {} is missing", name));
        return {_items.begin() + group->second.firstItem, _items.begin() + group->second.endItem};
    }

private:
    /// A subtree's items lie side by side in the flat list.
    struct Group {
        std::ptrdiff_t firstItem = 0;
        std::ptrdiff_t endItem = 0;
    };

    void _Add(std::string_view name, const Json& group) {
        // Names must be unique in the whole tree, not just among siblings, because the map is
        // flat. The start of the span is fixed here, before any item is added.
        if (!_groups.emplace(name, Group{.firstItem = std::ssize(_items)}).second) {
            group.Fail(fmt::format("a second group is named {}", name));
        }
        for (const Json& item : group.Require("items").RequireItems()) {
            // Id and name are checked for the items of every group, even one that is never
            // imported, so Id() and Name() of a reader can rely on them.
            const int id = item.Require("id").RequireInt();
            if (!item["name"].IsString())
                throw ContentError(fmt::format("definitions: item {}, name: expected a text", id));
            _items.push_back(&item);
        }
        for (const Json& holder : group.Require("subgroups").RequireItems()) {
            if (holder.Members().empty()) holder.Fail("expected an object that names a group");
            // Each holder contributes its first member only; the key is the subgroup's name.
            const auto& [subgroupName, subgroup] = holder.Members().front();
            _Add(subgroupName, subgroup);
        }
        // Closing the span after the recursion makes it cover the subgroups. If A has 2 items of
        // its own and a subgroup B with 3, and A comes first, A spans 0 to 5 and B spans 2 to 5.
        _groups[name].endItem = std::ssize(_items);
    }

    std::map<std::string_view, Group> _groups;
    std::vector<const Json*> _items;
};

void ImportGameConfigs(const GroupTree& tree, AppConfig& config) {
    if (!tree.Has("GAME_CONFIGS")) return;
    for (const Json* node : tree.ItemsBelow("GAME_CONFIGS")) {
        const ItemReader item(*node, config);
        // Runs for MAX_UNITS_COUNTS as well, so that name also has an entry among the values,
        // besides its pairs in maxUnitCounts.
        config.gameConfigValues.Set(item.Name(), item.Float("C.v"));
        if (item.Name() != "MAX_UNITS_COUNTS") continue;
        for (const auto& [unit, count] : item.Pairs("C.uc")) config.maxUnitCounts.push_back({unit, count});
    }
}

}  // namespace

AppConfig ImportDefinitions(std::string_view documentText) {
    const Json document = Json::Parse(documentText, "definitions");
    const GroupTree tree(document);
    AppConfig config;
    const auto populate = [&](std::string_view group, auto& records) {
        // The reader is a temporary that lasts for one SetData call, so a record must copy what it
        // keeps. Ids are not compared here: two items with the same id make two records.
        for (const Json* item : tree.ItemsBelow(group)) records.emplace_back().SetData(ItemReader(*item, config));
    };

    // Resources come first: scene items look them up.
    populate("RESOURCE_ITEMS", config.resourceItems);
    populate("BOOSTER_PACKS", config.boosterPackItems);
    populate("BOOSTER_2X_ATTACK_LEVELS", config.booster2xAttackLevelItems);
    populate("BOOSTER_2X_PRODUCTION_LEVELS", config.booster2xProductionLevelItems);
    populate("BOOSTER_SHIELD_LEVELS", config.boosterShieldLevelItems);
    populate("SCENE_ITEMS", config.sceneItems);
    populate("PLAYER_LEVEL", config.playerLevelItems);
    populate("UNIT_LEVEL", config.unitLevelItems);
    populate("BOSS_LEVEL", config.bossLevelItems);
    populate("MISSIONS", config.missionsItems);
    populate("TUTORIALS", config.tutorialItems);
    populate("MARKET", config.marketItems);
    populate("DAILY_REWARDS", config.dailyRewardItems);
    populate("LOCAL_NOTIFICATION", config.localNotificationItems);
    populate("DIALOGUES", config.dialogueItems);
    populate("BOSSES", config.bossItems);
    populate("LOCATIONS", config.locationItems);
    populate("PROJECTILES", config.projectileItems);
    populate("SHOP", config.shopItems);
    populate("CRATES", config.crateItems);
    populate("OTHER_GAMES", config.otherGamesItems);
    populate("ACHIEVEMENTS", config.achievementItems);
    // Without this test, ItemsBelow would throw for a document that lacks the group.
    if (tree.Has("SPIN_WHEELS")) populate("SPIN_WHEELS", config.spinWheelItems);
    ImportGameConfigs(tree, config);
    return config;
}

}  // namespace tarnholt
