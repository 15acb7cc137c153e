/*
 * Holds the loaded definitions and derives from them the look-up indexes, the game-config fields
 * and the unit limits. A load swaps the config, rebuilds the indexes, refreshes the fields and
 * only then runs the callback. The constructor starts with an empty config, so look-ups work
 * before the first load. Apart from that, a delayed step reads the promotion settings and requests
 * their pictures.
 */
#include "core/definitions/items.h"

#include "core/config.h"
#include "core/definitions/import.h"
#include "core/definitions/item_data.h"
#include "core/startup/main.h"
#include "core/utils/io.h"
#include "core/utils/text.h"

namespace tarnholt {

namespace {

constexpr float PROMOTION_DELAY = 1;

}  // namespace

Items::Items() : _config(std::make_shared<AppConfig>()) {
    instance = this;
    if (!Main::instance) return;
    // Captures the handle instead of `this`, so the call does nothing if the object is gone when
    // the delay ends.
    Main::instance->Invoke(PROMOTION_DELAY, [items = instance] {
        if (items) items->_Init();
    });
}

void Items::_Init() {
    promoAppLinkAndroid = __Config::Setting("promoAppLinkAndroid");
    promoAppLinkIOS = __Config::Setting("promoAppLinkIOS");
    promoAppImges = __Config::Setting("promoAppImges");
    promoDescription = __Config::Setting("promoDescription");
    if (promoAppImges.empty()) return;
    for (const std::string& address : Utils::Split(promoAppImges, ',')) {
        // The handle covers a picture that arrives after this object is gone. Failed pictures are
        // skipped, so positions in preloadedImages need not match those of the addresses.
        IO::TryGetTextureFromPath(address, [items = Handle(this)](const Sprite* picture) {
            if (items && picture) items->preloadedImages.push_back(picture);
        });
    }
}

void Items::LoadConfigs(std::shared_ptr<const AppConfig> appConfig, const std::function<void()>& callback) {
    // The indexes point into the config, so they must be rebuilt right after the swap. The pointer
    // must not be null, since the next step reads through it.
    _config = std::move(appConfig);
    _BuildIndexes();
    InitGameConfigs();
    if (callback) callback();
}

void Items::LoadConfigs(std::string_view documentText) {
    // The import finishes before anything is swapped, so a ContentError leaves the current
    // definitions in place.
    LoadConfigs(std::make_shared<AppConfig>(ImportDefinitions(documentText)));
}

std::optional<float> Items::GetGameConfig(std::string_view name) const {
    const float* value = _config->gameConfigValues.Find(std::string(name));
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<ItemData> Items::GetItemByName(std::string_view groupName, std::string_view itemName) const {
    if (groupName != "GAME_CONFIGS") return std::nullopt;
    Json common;
    // Must come before the look-up by value, because the import also stores a plain number under
    // this name.
    if (itemName == "MAX_UNITS_COUNTS") {
        Json& limits = common.Set("uc", Json::Array());
        for (const auto& [unit, count] : _config->maxUnitCounts) limits.Add(Json()).Set(std::to_string(unit), count);
    } else if (const std::optional<float> value = GetGameConfig(itemName)) {
        common.Set("v", *value);
    } else {
        return std::nullopt;
    }
    ItemData item{.name = std::string(itemName), .parentGroup = std::string(groupName)};
    // Builds, for a limit of 3 for unit 12, {"data": {"C": {"uc": [{"12": 3}]}}}. The id stays 0.
    item.data.Set("data", Json()).Set("C", std::move(common));
    return item;
}

void Items::InitGameConfigs() {
    const auto read = [this](std::string_view name, int& field) {
        // A name that the config lacks leaves the field as it was, also on a later load, whereas
        // maxCounts is emptied and filled anew.
        if (const std::optional<float> value = GetGameConfig(name)) field = ToInt(*value);
    };
    read("MONEY_RESOURCE_BONUS_THRESHOLD_L", moneyBonusThresholdLimit);
    read("MISSION_COST", missionCost);
    read("COURAGE_REWARD_AD_REWARD", courageRewardedAdRewardCount);
    read("SPIN_WHEEL_COST", spinWheelCost);
    read("MISSIONS_COUNT", missionsCount);
    maxCounts.Clear();
    for (const auto& [unit, count] : _config->maxUnitCounts) maxCounts.Set(unit, count);
}

void Items::_BuildIndexes() {
    _sceneItemsById.clear();
    _missionsByName.clear();
    // Of two records, the first counts for an id and the last for a mission's name.
    for (const Data::SceneItemData& item : _config->sceneItems) _sceneItemsById.emplace(item.itemId, &item);
    // The key is a view of the record's own name, so keys and pointers alike are valid only as
    // long as _config holds these records.
    for (const Data::MissionItemData& mission : _config->missionsItems) _missionsByName[mission.name] = &mission;
}

}  // namespace tarnholt
