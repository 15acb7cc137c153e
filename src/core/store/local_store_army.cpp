/*
 * Keeps the player's army: unit and booster levels, hired troops, the selected truck and skin, and
 * the deck. Most values are written as given and brought into range when read, so the getters are
 * where the limits live. The deck is one comma-separated preference; AddToDeck and RemoveFromDeck
 * read it through GetDeck, change the list and write it whole with _WriteDeck. Hiring, unlocking
 * the bomber and InitDeck all add units through AddToDeck, which holds the rules for entry.
 */
#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "core/store/preference_keys.h"
#include "core/utils/text.h"
#include "engine/platform/log.h"

namespace tarnholt {

using namespace Data;

namespace {

// Written by a reset; GetSelectedTruck turns it into the jeep.
constexpr int NO_TRUCK = -1;

bool Holds(const std::vector<int>& ids, int itemId) { return std::ranges::find(ids, itemId) != ids.end(); }

}  // namespace

// Not const, because _GetLevel stores 0 when the unit has no level yet.
int LocalStore::GetItemLevel(int itemId) {
    return _GetLevel(Keys::ITEM_LEVEL(itemId), 0, static_cast<int>(Items::instance->GetUnitLevels().size()));
}

void LocalStore::SetItemLevel(int itemId, int level) { _WriteAndReport(Keys::ITEM_LEVEL(itemId), level); }

// A unit without a hire cost counts as hired whatever its flag says; an unknown id never does.
bool LocalStore::IsTroopHired(int itemId) const {
    const SceneItemData* unit = Items::instance->GetSceneItemById(itemId);
    return unit && (!unit->hireCost.Exists() || GetDataBool(Keys::TROOP_HIRED(itemId)));
}

void LocalStore::HireTroop(int itemId, bool isTrue) {
    // The flag must be written before AddToDeck, which refuses a unit that is not hired. Passing
    // false clears the flag and leaves the deck text alone.
    SetData(Keys::TROOP_HIRED(itemId), isTrue);
    if (isTrue) AddToDeck(itemId);
    _Report();
}

bool LocalStore::IsTroopUnlocked(int itemId) const { return Holds(Items::instance->GetUnlockedUnits(), itemId); }

bool LocalStore::IsTruckUnlocked(int itemId) const { return Holds(Items::instance->GetUnlockedTrucks(), itemId); }

void LocalStore::UnlockBomber() {
    isBomberUnlocked = true;
    SetData(Keys::BOMBER_UNLOCKED, true);
    HireTroop(SceneItemIDs::BOMBER, true);
}

int LocalStore::GetSelectedTruck() const {
    const int stored = GetDataInt(Keys::TRUCK, NO_TRUCK);
    const MarketItemData* trucks = Items::instance->GetMarketItem(CatalogIDs::TRUCKS);
    // The jeep stands in when nothing is selected, when the stored id is not among the trucks on
    // the market, or when there is no truck entry at all.
    return trucks && trucks->items.Contains(stored) ? stored : SceneItemIDs::JEEP;
}

void LocalStore::SelectTruck(int itemId) { _WriteAndReport(Keys::TRUCK, itemId); }

SkinColor LocalStore::GetSelectedSkin() const {
    const auto stored = static_cast<SkinColor>(GetDataInt(Keys::SKIN));
    return stored >= SkinColor::DEFAULT && stored <= SkinColor::BLUE ? stored : SkinColor::DEFAULT;
}

void LocalStore::SelectSkin(SkinColor skinColor) { SetData(Keys::SKIN, static_cast<int>(skinColor)); }

std::vector<int> LocalStore::GetDeck() const {
    std::vector<int> stored;
    for (const std::string& part : Utils::Split(GetDataString(Keys::DECK), ',')) {
        if (const std::optional<int> unit = Utils::TryParse<int>(part)) stored.push_back(*unit);
    }
    // Starting from the catalog fixes the order and drops duplicates and unknown ids. With a
    // catalog of 3, 5, 7, a stored "7,3,7,9" gives 3, 7.
    std::vector<int> deck = Items::instance->GetCatalog(CatalogIDs::TROOPS);
    std::erase_if(deck, [&stored](int unit) { return !Holds(stored, unit); });
    return deck;
}

bool LocalStore::AddToDeck(int itemId) {
    if (!IsTroopUnlocked(itemId) || !IsTroopHired(itemId)) return false;
    std::vector<int> deck = GetDeck();
    // Using >= also refuses a deck that is already over the limit, as when fewer slots are defined
    // than the saved deck fills.
    if (std::ssize(deck) >= Items::instance->troopsSlots || Holds(deck, itemId)) return false;
    deck.push_back(itemId);
    _WriteDeck(deck);
    return true;
}

bool LocalStore::RemoveFromDeck(int itemId) {
    std::vector<int> deck = GetDeck();
    if (std::erase(deck, itemId) == 0) return false;
    _WriteDeck(deck);
    return true;
}

void LocalStore::InitDeck() {
    std::vector<int> units = Items::instance->GetUnlockedUnits();
    std::erase(units, SceneItemIDs::MASK);
    // AddToDeck turns away units that are not hired and stops adding once the slots are full, so
    // passing every unlocked unit is fine here.
    if (GetDeck().empty()) {
        for (const int unit : units) AddToDeck(unit);
    } else if (!GetDataBool(Keys::DECK_SET_UP)) {
        // A save from before units had to be hired keeps all that it had unlocked.
        for (const int unit : units) HireTroop(unit, true);
        Log::Info("{}", Keys::DECK_SET_UP);
    }
    // Set on both routes. Otherwise a deck filled just now would look like an old save at the next
    // load, and every unlocked unit would be hired for free.
    SetData(Keys::DECK_SET_UP, true);
}

void LocalStore::ResetAllTruckData() {
    SetData(Keys::TRUCK, NO_TRUCK);
    for (const int truck : Items::instance->GetCatalog(CatalogIDs::TRUCKS)) SetItemLevel(truck, 0);
}

void LocalStore::ResetAllTroopsData() {
    for (const int unit : Items::instance->GetRecruitableUnits()) {
        HireTroop(unit, false);
        SetItemLevel(unit, 0);
    }
    // The const char* overload makes this a string write; without it the literal would convert to
    // bool and store 1.
    SetData(Keys::DECK, "");
}

// Units 3 and 7 become "3,7", and an empty deck becomes an empty string, which GetDeck reads as no
// units.
void LocalStore::_WriteDeck(const std::vector<int>& deck) {
    std::string text;
    for (const int unit : deck) text += (text.empty() ? "" : ",") + std::to_string(unit);
    _WriteAndReport(Keys::DECK, text);
}

// A booster with no stored count reads as 1, so a new player has one of each. A negative count
// reads as 0.
int LocalStore::GetBoosterCount(int itemId) const { return std::max(GetDataInt(Keys::BOOSTER_COUNT(itemId), 1), 0); }

void LocalStore::SetBoosterCount(int itemId, int count) { _WriteAndReport(Keys::BOOSTER_COUNT(itemId), count); }

void LocalStore::AddBoosterCount(int itemId, int count) {
    // The held count is capped at 999999 before adding, so 5 more on a full tally stores 1000004,
    // and the next addition starts from 999999 again.
    SetData(Keys::BOOSTER_COUNT(itemId), SaturatingAdd(count, std::min(GetBoosterCount(itemId), LARGEST_TALLY)));
    OnBoosterAddedEvent.Raise();
    _Report();
}

void LocalStore::UseBooster(int itemId) { SetBoosterCount(itemId, std::max(GetBoosterCount(itemId) - 1, 0)); }

int LocalStore::GetBoosterLevel(int itemId) {
    return _GetLevel(Keys::BOOSTER_LEVEL(itemId), 0, BoosterPackItemData::TOP_LEVEL);
}

void LocalStore::SetBoosterLevel(int itemId, int level) { _WriteAndReport(Keys::BOOSTER_LEVEL(itemId), level); }

void LocalStore::ResetAllBoosters() {
    for (const int booster : Items::instance->GetCatalogMembers(CatalogIDs::BOOSTERS)) {
        // Needs an explicit 0, because a missing count would read as 1.
        SetBoosterCount(booster, 0);
        SetBoosterLevel(booster, 0);
    }
}

}  // namespace tarnholt
