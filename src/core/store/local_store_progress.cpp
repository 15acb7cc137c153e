/*
 * Keeps campaign progress: wins, location unlocks, tutorial marks, defeats, language and boss
 * levels. Wins and unlocks are stored under names taken from the location's definition, so a
 * location that Items does not know reads as 0 or locked, and writes to it are dropped. The two
 * helpers at the end, _GetTally and _GetLevel, bring stored numbers into range for the whole
 * class.
 */
#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "core/store/preference_keys.h"

namespace tarnholt {

using namespace Data;

int LocalStore::GetWins(LocationType locationType) const {
    const LocationItemData* location = Items::instance->GetLocationItemFromLocationType(locationType);
    return location ? _GetTally(location->storeField) : 0;
}

void LocalStore::SetWins(LocationType locationType, int mission) {
    const LocationItemData* location = Items::instance->GetLocationItemFromLocationType(locationType);
    if (location) SetData(location->storeField, mission);
}

// Either route is enough, so UnlockLocation with false cannot lock a location that the rank has
// opened. The rank is the cached one, which SetXp must have set.
bool LocalStore::IsLocationUnlocked(int locationId) const {
    const LocationItemData* location = Items::instance->GetLocationItem(locationId);
    return location &&
           (_currentRank >= location->unlockRank || GetDataBool(Keys::LocationUnlocked(location->eventName)));
}

void LocalStore::UnlockLocation(int locationId, bool isTrue) {
    const LocationItemData* location = Items::instance->GetLocationItem(locationId);
    if (!location) return;
    SetData(Keys::LocationUnlocked(location->eventName), isTrue);
    OnLocationUnlockEvent.Raise();
}

bool LocalStore::IsTutorialPlayed(int tutorialId) const { return GetDataBool(Keys::TUTORIAL(tutorialId)); }
void LocalStore::MarkTutorialAsPlayed(int tutorialId) { SetData(Keys::TUTORIAL(tutorialId), true); }

bool LocalStore::IsTutorialTooltipPlayed(std::string_view key) const { return GetDataBool(Keys::Tooltip(key)); }
// Reported, unlike MarkTutorialAsPlayed.
void LocalStore::SetTutorialTooltipPlayed(std::string_view key) { _WriteAndReport(Keys::Tooltip(key), true); }

int LocalStore::GetCurrentCampaignDefeatCount() const { return _GetTally(Keys::DEFEAT_COUNT); }
void LocalStore::SetCurrentCampaignDefeatCount(int count) { SetData(Keys::DEFEAT_COUNT, count); }

// Anything below -1 also reads as not chosen. There is no upper limit here, so the caller must
// check the index against its languages.
int LocalStore::GetSelectedLanguageIndex() const { return std::max(GetDataInt(Keys::LANGUAGE, -1), -1); }
void LocalStore::SetSelectedLanguageIndex(int index) { SetData(Keys::LANGUAGE, index); }

int LocalStore::GetBossLevel(int bossId) {
    return _GetLevel(Keys::BOSS_LEVEL(bossId), 1, static_cast<int>(Items::instance->GetBossLevels().size()));
}

void LocalStore::SetBossLevel(int bossId, int level) { _WriteAndReport(Keys::BOSS_LEVEL(bossId), level); }

void LocalStore::ResetAllBossData() {
    for (const int boss : Items::instance->GetCatalogMembers(CatalogIDs::BOSSES)) SetBossLevel(boss, 1);
}

// A stored -4 reads as 0 and 5000000 as 999999; the preference itself is not changed.
int LocalStore::_GetTally(std::string_view key) const { return std::clamp(GetDataInt(key), 0, LARGEST_TALLY); }

// With first 1 and last 10, a missing level stores and returns 1, while a stored 14 returns 10 and
// stays 14. Taking the maximum last means that first wins even when the level table is empty and
// last is 0.
int LocalStore::_GetLevel(std::string_view key, int first, int last) {
    const int stored = GetDataInt(key, -1);
    if (stored < first) _WriteAndReport(key, first);
    return std::max(first, std::min(stored, last));
}

}  // namespace tarnholt
