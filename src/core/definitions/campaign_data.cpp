/*
 * Turns document items into the campaign's records: missions, locations, bosses, tutorials and
 * battle lines. Each SetData pulls its values through an ItemReader by key path, and an absent key
 * leaves a default, while a malformed pair list or hold time stops the import with a ContentError.
 * Records refer to each other by id alone, and nothing here checks that the other record exists.
 */
#include "core/definitions/campaign_data.h"

#include <fmt/core.h>

#include <tuple>

#include "core/definitions/item_reader.h"
#include "core/item_ids.h"
#include "core/utils/text.h"
#include "core/utils/value_readers.h"

namespace tarnholt::Data {

namespace {

// An unknown or empty text gives EASY, but a mission without "C.dff" becomes MEDIUM, because
// SetData passes that as the default.
DIFFICULTY ParseDifficulty(std::string_view text) {
    if (text == "MEDIUM") return DIFFICULTY::MEDIUM;
    if (text == "HARD") return DIFFICULTY::HARD;
    if (text == "NIGHTMARE") return DIFFICULTY::NIGHTMARE;
    return DIFFICULTY::EASY;
}

// The match is exact, and any other text falls back to LOCATION_1. Note that the document's
// "INTENSE_WW" maps to INTENSE_WAR.
LocationType ParseLocationType(std::string_view text) {
    if (text == "LOCATION_2") return LocationType::LOCATION_2;
    if (text == "LOCATION_3") return LocationType::LOCATION_3;
    if (text == "LOCATION_4") return LocationType::LOCATION_4;
    if (text == "COLDWAR") return LocationType::COLDWAR;
    if (text == "INTENSE_WW") return LocationType::INTENSE_WAR;
    return LocationType::LOCATION_1;
}

// Trenches count from 0 in these keys, so the first one reads "T.t0u" and "T.t0sc", whereas hold
// times count from 1. A stationary count alone is enough for a garrison, whose unit lists are then
// empty.
std::optional<MissionItemData::TrenchUnitsData> ReadGarrison(const ItemReader& item, int trench) {
    const std::string unitsPath = fmt::format("T.t{}u", trench);
    const int stationaryCount = item.Int(fmt::format("T.t{}sc", trench));
    if (!item.Has(unitsPath) && stationaryCount <= 0) return std::nullopt;
    const IdTable units = item.Pairs(unitsPath);
    return MissionItemData::TrenchUnitsData{stationaryCount, units.Keys(), units.Values()};
}

/// "2:30,4:45" holds the second trench for 30 seconds and the fourth for 45.
std::vector<int> ReadHoldTimes(const ItemReader& item) {
    constexpr std::string_view PATH = "T.hot";
    // Without the key the result is an empty vector, not ten zeros, and that is how a mission
    // without hold times is told apart.
    if (!item.Has(PATH)) return {};
    std::vector<int> seconds(MissionItemData::HOLDING_TRENCHES);
    for (const std::string& entry : Utils::Split(item.String(PATH), ',')) {
        const std::vector<std::string> parts = Utils::Split(entry, ':');
        const int trench = Utils::TryParse<int>(parts[0]).value_or(0);
        // A trench that is no number was turned into 0 above, so the range test rejects it too.
        // Fail never returns, which keeps the index and parts[1] below within bounds.
        if (parts.size() < 2 || trench < 1 || trench > MissionItemData::HOLDING_TRENCHES) {
            item.Fail(PATH, fmt::format("expected trench:seconds, with a trench from 1 to {}", seconds.size()));
        }
        // "2:30,4:45" gives 0, 30, 0, 45 and six more zeros. If a trench is listed twice, the
        // later entry wins.
        seconds[trench - 1] = Utils::ParseStringToInt(parts[1]);
    }
    return seconds;
}

}  // namespace

void MissionItemData::SetData(const ItemReader& item) {
    itemId = item.Id();
    name = item.Name();
    difficulty = ParseDifficulty(item.String("C.dff", "MEDIUM"));
    std::tie(waveRepeatationTimeMin, waveRepeatationTimeMax) = item.Range("C.wrt");
    std::tie(waitTimeMin, waitTimeMax) = item.Range("C.wt");
    std::tie(wearMaskLogicMin, wearMaskLogicMax) = item.Range("C.wml");
    maximumWavesCount = item.Int("C.mwc");
    unitsCountPerWave = item.Int("C.ucpw");
    prefabName = item.String("C.pn");
    bgPrefabName = item.String("C.bgpn");
    timeout = item.Float("C.tout", -1);
    for (int trench = 0; trench < GARRISONED_TRENCHES; ++trench)
        trenchUnitsDataList[trench] = ReadGarrison(item, trench);
    holdingTrenches = ReadHoldTimes(item);
    // The multiplier raises only coins and XP; other ids in these tables, and all gifts, keep the
    // amounts of the document.
    rewards = item.ScaledPairs("C.r", {ResourceIDs::COINS, ResourceIDs::XP});
    subRewards = item.ScaledPairs("C.sr", {ResourceIDs::COINS, ResourceIDs::XP});
    gifts = item.Pairs("C.g");
}

void LocationItemData::SetData(const ItemReader& item) {
    itemId = item.Id();
    name = item.Text("C.n");
    thumb = item.String("C.th");
    eventName = item.String("C.evtn");
    locationType = ParseLocationType(item.String("C.lt"));
    storeField = item.String("C.sf");
    unlockRank = item.Int("C.ur");
    cost = item.Cost("C.c");
    startMisison = item.Int("C.sm", -1);
    endMission = item.Int("C.em", -1);
}

void BossItemData::SetData(const ItemReader& item) {
    // Stops the import at a boss whose "data" is no object, before any field is read.
    item.RequireData();
    itemId = item.Id();
    name = item.Text("C.n");
    // -1 means that there is no link, and 0 that the key is no integer. Only the key counts:
    // {"56": 0} links to 56.
    linkedUnit = item.LinkedId("C.lu", -1, 0);
    linkedMission = item.LinkedId("C.lm", -1, 0);
    levelUnlocks = item.Pairs("C.lvlu");
    rewards = item.Pairs("C.r");
    renderData.SetData(item);
}

void TutorialItemData::SetData(const ItemReader& item) {
    itemId = item.Id();
    targettedMission = item.Int("C.tm");
    eventName = item.String("C.evtn");
}

void DialoguesData::SetData(const ItemReader& item) {
    itemId = item.Id();
    // Text has already turned '%' into spaces. A written backslash and n become a line break, and
    // every comma ends a line, so a line cannot contain one.
    dialogues = Utils::Split(Utils::ReplaceAll(item.Text("C.dsc"), "\\n", "\n"), ',');
}

}  // namespace tarnholt::Data
