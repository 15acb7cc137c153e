/*
 * Loads, resets and writes the player's basic values, with Preferences as the storage behind them.
 * A setter updates the cached member, writes the preference and then tells its listeners, so
 * memory and storage stay in step. LoadUserData and ResetLocalStore go through these same setters,
 * with isLoadingUser set to keep the cloud save quiet meanwhile. Starting amounts, ranks and
 * locations come from Items, which must therefore be loaded first.
 */
#include "core/store/local_store.h"

#include "core/definitions/items.h"
#include "core/store/preference_keys.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"

namespace tarnholt {

using namespace Data;

namespace {

// Works from the catalog, so the flag of a game that is no longer listed stays as it was.
void ResetAllOtherGamesLinksData(LocalStore& store) {
    for (const int game : Items::instance->GetCatalog(CatalogIDs::OTHER_GAMES)) {
        store.SetData(Keys::OTHER_GAME_CLICKED(game), false);
    }
}

}  // namespace

LocalStore::LocalStore() { instance = this; }

void LocalStore::LoadUserData(const std::function<void()>& callback) {
    // An id that is not in the allowed list falls back to the default. The setter then writes the
    // result, so a bad stored id is also replaced in the preferences.
    const auto oneOf = [this](std::string_view key, const auto& allowed, int def) {
        const int stored = GetDataInt(key, def);
        return std::ranges::count(allowed, stored) ? stored : def;
    };

    // The setters below write back what was just read; without this flag each of them would report
    // a change to the cloud save.
    isLoadingUser = true;
    const std::string name = GetDataString(Keys::NICKNAME);
    SetNickname(name.empty() ? std::string(defaultName) : name);
    SetAvatar(oneOf(Keys::AVATAR, AvatarIDs::ALL, AvatarIDs::SNIPER));
    SetXp(GetDataInt(Keys::XP));
    // The initial count is for a missing key only: a player who has spent everything has 0 stored
    // and keeps 0.
    SetCashCount(GetDataInt(Keys::CASH, _InitialCount(ResourceIDs::CASH)));
    SetCoinCount(GetDataInt(Keys::COINS, _InitialCount(ResourceIDs::COINS)));
    SetFuelCount(GetDataInt(Keys::FUEL, _InitialCount(ResourceIDs::FUEL)));
    // Writing the value back gives every defined location a stored count, 0 for a new player.
    for (const LocationItemData* location : _Locations())
        SetData(location->storeField, GetDataInt(location->storeField));
    SetSelectedLocation(oneOf(Keys::SELECTED_LOCATION, LocationIDs::ALL, LocationIDs::LOCATION_1));
    SetIsSoundEffectsOn(GetDataBool(Keys::SOUND_EFFECTS_ON, true));
    SetIsMusicOn(GetDataBool(Keys::MUSIC_ON, true));
    isBomberUnlocked = GetDataBool(Keys::BOMBER_UNLOCKED);
    InitDeck();
    // The callback runs while isLoadingUser is still set, so changes that it makes before
    // returning are not reported either.
    if (callback) callback();
    isLoadingUser = false;
}

void LocalStore::ResetLocalStore() {
    isLoadingUser = true;
    SetNickname(std::string(defaultName));
    SetXp(0);
    // Fuel restarts at a fixed 20, while cash and coins return to the initial counts in their
    // definitions.
    SetFuelCount(FUEL_AFTER_RESET);
    SetCashCount(_InitialCount(ResourceIDs::CASH));
    SetCoinCount(_InitialCount(ResourceIDs::COINS));
    ResetAllDailyRewardsData();
    for (const LocationItemData* location : _Locations()) {
        // This clears only the explicit unlock. IsLocationUnlocked also accepts a high enough
        // rank, which SetXp(0) above has already recomputed.
        UnlockLocation(location->itemId, false);
        SetWins(location->locationType, 0);
    }
    SetSelectedLocation(LocationIDs::LOCATION_1);
    ResetAllBossData();
    ResetAllTruckData();
    ResetAllTroopsData();
    ResetAllBoosters();
    ResetAllOtherGamesLinksData(*this);
    // Must follow ResetAllTroopsData, which empties the deck: InitDeck fills an empty deck with
    // the unlocked units that need no hiring.
    InitDeck();
    for (const std::string_view flag : Keys::SOCIAL_FLAGS) SetData(flag, false);
    for (const std::string_view flag : {Keys::VERSUS_CLICKED, Keys::SHARED_APP, Keys::RATED_APP}) SetData(flag, false);
    isLoadingUser = false;
}

void LocalStore::SetNickname(std::string value) {
    _nickname = std::move(value);
    _WriteAndReport(Keys::NICKNAME, _nickname);
}

void LocalStore::SetAvatar(int value) {
    _avatar = value;
    _WriteAndReport(Keys::AVATAR, value);
}

void LocalStore::SetSelectedLocation(int value) {
    _selectedLocation = value;
    _WriteAndReport(Keys::SELECTED_LOCATION, value);
}

// Uses plain SetData, so switching sound effects or music does not count as a change for the cloud
// save.
void LocalStore::SetIsSoundEffectsOn(bool value) {
    _isSoundEffectsOn = value;
    SetData(Keys::SOUND_EFFECTS_ON, value);
}

void LocalStore::SetIsMusicOn(bool value) {
    _isMusicOn = value;
    SetData(Keys::MUSIC_ON, value);
}

// Only the cached rank changes, as SetXp derives it again at every load. The signal is raised even
// when the rank is the same as before.
void LocalStore::SetCurrentRank(int value) {
    _currentRank = value;
    OnRankSetEvent.Raise();
}

// The rank is taken from the clamped _xp, and the xp signal comes last, so its listeners already
// see the new rank.
void LocalStore::SetXp(int value) {
    _SetCount(_xp, Keys::XP, value);
    SetCurrentRank(Items::instance->GetPlayerRankFromXP(_xp));
    OnChangeXPCountEvent.Raise();
}

// The signal is raised during loading and resetting too; isLoadingUser silences only the cloud
// report.
void LocalStore::SetCashCount(int value) {
    _SetCount(_cashCount, Keys::CASH, value);
    OnChangeCashCountEvent.Raise();
}

void LocalStore::SetCoinCount(int value) {
    _SetCount(_coinCount, Keys::COINS, value);
    OnChangeCoinCountEvent.Raise();
}

void LocalStore::SetFuelCount(int value) {
    _SetCount(_fuelCount, Keys::FUEL, value);
    OnChangeFuelCountEvent.Raise();
}

void LocalStore::SetData(std::string_view key, std::string_view value) { Preferences::instance->SetString(key, value); }
void LocalStore::SetData(std::string_view key, int value) { Preferences::instance->SetInt(key, value); }
void LocalStore::SetData(std::string_view key, bool value) { SetData(key, value ? 1 : 0); }
int LocalStore::GetDataInt(std::string_view key, int def) const { return Preferences::instance->GetInt(key, def); }

// -1 stands for a missing key. With def true, a missing key gives true, a stored 0 gives false,
// and a stored 2 also gives false, not the default.
bool LocalStore::GetDataBool(std::string_view key, bool def) const {
    const int stored = GetDataInt(key, -1);
    return stored == -1 ? def : stored == 1;
}

std::string LocalStore::GetDataString(std::string_view key, std::string_view def) const {
    return Preferences::instance->GetString(key, def);
}

void LocalStore::OnChangedUserData() { OnChangedUserDataEvent.Raise(); }

// The store sends nothing itself: it hands path and body to whoever listens to OnWebPostEvent.
void LocalStore::LinkWithGooglePlayGames(std::string_view gpgUserId) {
    OnWebPostEvent.Raise("/user/link_gpg", Json::Object({{"gpg_uid", gpgUserId}}));
}

// Clamps before both the cache and the preference are set, so -5 becomes 0 in each.
void LocalStore::_SetCount(int& count, std::string_view key, int value) {
    count = std::max(value, 0);
    _WriteAndReport(key, count);
}

int LocalStore::_InitialCount(int resourceId) {
    const ResourceItemData* resource = Items::instance->GetResourceItem(resourceId);
    return resource ? resource->initialCount : 0;
}

// Ids without a definition are left out, so callers can use each pointer without a null check.
std::vector<const LocationItemData*> LocalStore::_Locations() {
    std::vector<const LocationItemData*> locations;
    for (const int id : LocationIDs::ALL) {
        if (const LocationItemData* location = Items::instance->GetLocationItem(id)) locations.push_back(location);
    }
    return locations;
}

}  // namespace tarnholt
