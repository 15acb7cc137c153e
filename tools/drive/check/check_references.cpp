/*
 * Walks the definitions document itself instead of the loaded items, and reports ids and names
 * that lead nowhere. CollectItems flattens the tree of groups, then CheckReferences maps each id
 * to its group. Two tables drive the rest: LINKS says which keys hold ids and which groups these
 * may come from, and NAMINGS says which keys hold names of files or sprites. ForEachKey applies a
 * row of either table to an item, so a new key normally needs only a new row.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "core/definitions/item_data.h"
#include "core/utils/text.h"
#include "drive/check/check.h"
#include "engine/platform/assets.h"
#include "engine/render/sprite.h"

namespace tarnholt {
namespace {

/// A key whose ids name items of the groups in `targets`. Groups and keys are lists with spaces between; no group means
/// every group.
struct Link {
    std::string_view groups;
    std::string_view keys;
    std::string_view targets;
};

constexpr std::string_view GOODS = "RESOURCE_ITEMS BOOSTER_PACKS";

// The first row, for example, reads C.c, C.hc and C.gr in items of every group, and each id in
// them must belong to RESOURCE_ITEMS.
constexpr Link LINKS[] = {
    {"", "C.c C.hc C.gr", "RESOURCE_ITEMS"},
    {"", "C.r C.sr C.hr C.grnt C.rnd", GOODS},
    {"", "C.g", "CRATES"},
    {"SCENE_ITEMS", "A.aaf SI.ri", "SCENE_ITEMS"},
    {"SCENE_ITEMS", "A.lp", "PROJECTILES"},
    {"SCENE_ITEMS", "NPC.uu", "UNIT_LEVEL"},
    {"MISSIONS", "T.t0u T.t1u T.t2u T.t3u T.t4u", "SCENE_ITEMS"},
    {"BOSSES", "C.lu", "SCENE_ITEMS"},
    {"BOSSES", "C.lm", "MISSIONS"},
    {"BOSSES", "C.lvlu", "BOSS_LEVEL"},
    {"MARKET", "C.il", "SCENE_ITEMS BOSSES BOOSTER_PACKS DAILY_REWARDS OTHER_GAMES SHOP"},
    {"SHOP", "C.lri", "CRATES"},
    {"GAME_CONFIGS", "C.uc", "SCENE_ITEMS"},
};

/// A key whose text is a comma-separated list of names, each of a file that matches `file`, or else of a sprite.
struct Naming {
    std::string_view groups;
    std::string_view keys;
    std::string_view kind;
    std::string_view file;
};

constexpr Naming NAMINGS[] = {
    {"", "C.spn C.th R.th R.avtr", "sprite", ""},
    {"", "R.apn", "figure", "figures/{}.json"},
    {"", "R.psn", "sprite-sheet figure", "sheets/{}_player/TextureData.json"},
    {"SCENE_ITEMS", "A.af", "effect", "effects/{}.json"},
    {"SCENE_ITEMS", "A.prn", "projectile", "projectiles/{}.json"},
    {"SCENE_ITEMS PROJECTILES", "A.as C.as C.ds C.ws C.dds", "sound", "sounds/{}.wav"},
    {"PROJECTILES", "C.pn", "projectile", "projectiles/{}.json"},
    {"MISSIONS", "C.pn", "stage", "stages/{}.json"},
    {"MISSIONS", "C.bgpn", "background", "backgrounds/{}.json"},
};

// Compares whole words: "SHOP" is in "CRATES SHOP", but not in "SHOPS".
bool Lists(std::string_view list, const std::string& word) {
    const auto words = Utils::Split(list, ' ');
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Each subgroup is an object whose first member has the group's name as its key. Items are filed
// under the innermost group, not under its parents, so the tables must name that one.
void CollectItems(const JsonMember& group, std::vector<ItemData>& items) {
    for (const Json& item : group.value["items"].Items()) {
        items.push_back({item["id"].AsInt(), item["name"].AsString(), group.key, item["data"]});
    }
    for (const Json& subgroup : group.value["subgroups"].Items()) CollectItems(subgroup.Members().front(), items);
}

/// The keys of a price or a link, or of every pair of a list.
std::vector<std::string> IdsIn(const Json& value) {
    // Both {"12": 3} and [{"12": 3}] give the id "12"; of each pair in a list only the first key
    // counts.
    std::vector<std::string> ids;
    for (const JsonMember& member : value.Members()) ids.push_back(member.key);
    for (const Json& pair : value.Items()) ids.push_back(pair.Members().front().key);
    return ids;
}

/// Calls `check` with the value of each of the rule's keys, and with the place to name in a problem.
template <typename Rule, typename Check>
void ForEachKey(const Rule& rule, const ItemData& item, Check check) {
    if (!rule.groups.empty() && !Lists(rule.groups, item.parentGroup)) return;
    for (const std::string& key : Utils::Split(rule.keys, ' ')) {
        // A key has two parts: "C.hc" is read as data["C"]["hc"].
        const auto path = Utils::Split(key, '.');
        check(item.data[path[0]][path[1]], fmt::format("item {} ({}), {}", item.id, item.name, key));
    }
}

bool Exists(const Naming& naming, const std::string& name) {
    if (naming.file.empty()) return SpriteLibrary::instance->Find(name) != nullptr;
    // The pattern comes from a table and not from a literal, so fmt needs it marked as a runtime
    // format.
    return Assets::instance->Exists(fmt::format(fmt::runtime(naming.file), name));
}

}  // namespace

void CheckReferences(Problems& problems) {
    std::vector<ItemData> items;
    const Json document = Assets::instance->ReadJson("definitions.json");
    CollectItems(document["groups"].Items().front().Members().front(), items);

    std::map<std::string, std::string> groupOf;
    for (const ItemData& item : items) {
        // emplace keeps the first item's group when an id comes twice, so links to that id are
        // judged by the first.
        const bool isNew = groupOf.emplace(std::to_string(item.id), item.parentGroup).second;
        if (!isNew) problems.push_back(fmt::format("item {} ({}): the id is taken", item.id, item.name));
    }
    if (groupOf.contains("1001")) problems.emplace_back("item 1001: that id must stay free");

    for (const ItemData& item : items) {
        for (const Link& link : LINKS) {
            ForEachKey(link, item, [&](const Json& value, const std::string& place) {
                for (const std::string& id : IdsIn(value)) {
                    // An id that no item has yields an empty group name, which is in no target
                    // list, so unknown ids and ids of the wrong group end in the same problem.
                    if (Lists(link.targets, groupOf[id])) continue;
                    problems.push_back(fmt::format("{}: there is no item {} in {}", place, id, link.targets));
                }
            });
        }
        for (const Naming& naming : NAMINGS) {
            ForEachKey(naming, item, [&](const Json& value, const std::string& place) {
                for (const std::string& name : Utils::Split(value.AsString(), ',')) {
                    // Empty names are passed over, so an empty value or a stray comma is no
                    // problem.
                    if (name.empty() || Exists(naming, name)) continue;
                    problems.push_back(fmt::format("{}: there is no {} \"{}\"", place, naming.kind, name));
                }
            });
        }
    }
}

}  // namespace tarnholt
