/*
 * Fills a booster record from its document item and works out its effect time from the player's
 * stored level.
 */
#include "core/definitions/booster_pack_item_data.h"

#include <cmath>

#include "core/definitions/item_reader.h"
#include "core/store/local_store.h"

namespace tarnholt::Data {

namespace {

// Stands in for an absent "C.ul", which would otherwise read as mission 0.
constexpr int UNREACHABLE_MISSION = 99999;

}  // namespace

void BoosterPackItemData::SetData(const ItemReader& item) {
    itemId = item.Id();
    name = item.Text("C.n");
    description = item.Text("C.dsc");
    cost = item.Cost("C.c");
    duration = item.Float("C.d");
    durationMax = item.Float("C.dmx");
    unlockMission = item.Int("C.ul", UNREACHABLE_MISSION);
    spriteName = item.Text("C.spn");
    analyticsEventdata = item.String("AN.aen");
}

// Linear between both durations, then rounded down: 10 and 25 at level 3 give 10 + 1.5 * 3 = 14.5,
// so 14.
float BoosterPackItemData::GetLevelDuration() const {
    const auto level = static_cast<float>(LocalStore::instance->GetBoosterLevel(itemId));
    return std::floor(duration + (durationMax - duration) / TOP_LEVEL * level);
}

}  // namespace tarnholt::Data
