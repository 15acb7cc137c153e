#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "core/store/marked_timer.h"
#include "core/store/user_data.h"
#include "engine/base/handle.h"
#include "engine/base/signal.h"

namespace tarnholt {

class Json;
namespace Data {
struct LocationItemData;
}

/// The player store: everything that the player keeps between runs, one preference for each value. Every change is
/// written at once. A stored value of the wrong kind or out of range reads as a sound default. Times are wall-clock
/// seconds since 1970.
class LocalStore : public Tracked {
public:
    static constexpr std::string_view defaultName = "Player";
    static constexpr std::array<std::string_view, 8> tutorialToolTipKeys{
        "campaign_button", "mission_play_button", "rate_button",          "share_button",
        "units_button",    "truck_button",        "daily_rewards_button", "units_upgrade_button"};

    static inline Handle<LocalStore> instance;

    LocalStore();

    /// Reads the saved values and gives a new player theirs. The definitions must be loaded.
    void LoadUserData(const std::function<void()>& callback = {});
    /// Takes the player's progress back to the start; settings and tutorial marks stay.
    void ResetLocalStore();

    const std::string& nickname() const { return _nickname; }
    void SetNickname(std::string value);
    int avatar() const { return _avatar; }
    void SetAvatar(int value);
    int selectedLocation() const { return _selectedLocation; }
    void SetSelectedLocation(int value);
    bool isSoundEffectsOn() const { return _isSoundEffectsOn; }
    void SetIsSoundEffectsOn(bool value);
    bool isMusicOn() const { return _isMusicOn; }
    void SetIsMusicOn(bool value);
    /// Follows from the xp and is not stored.
    int currentRank() const { return _currentRank; }
    void SetCurrentRank(int value);

    // A negative amount is stored as 0. Add to one with SaturatingAdd.
    int xp() const { return _xp; }
    void SetXp(int value);
    int cashCount() const { return _cashCount; }
    void SetCashCount(int value);
    int coinCount() const { return _coinCount; }
    void SetCoinCount(int value);
    int fuelCount() const { return _fuelCount; }
    void SetFuelCount(int value);

    /// The number of the last mission won at that location.
    int GetWins(Data::LocationType locationType) const;
    void SetWins(Data::LocationType locationType, int mission);
    bool IsLocationUnlocked(int locationId) const;
    void UnlockLocation(int locationId, bool isTrue);
    bool IsTutorialPlayed(int tutorialId) const;
    void MarkTutorialAsPlayed(int tutorialId);
    bool IsTutorialTooltipPlayed(std::string_view key) const;
    void SetTutorialTooltipPlayed(std::string_view key);
    int GetCurrentCampaignDefeatCount() const;
    void SetCurrentCampaignDefeatCount(int count);
    /// -1 until the player has chosen.
    int GetSelectedLanguageIndex() const;
    void SetSelectedLanguageIndex(int index);

    int GetItemLevel(int itemId);
    void SetItemLevel(int itemId, int level);
    bool IsTroopHired(int itemId) const;
    /// Hiring also puts the unit in the deck, if there is room.
    void HireTroop(int itemId, bool isTrue);
    bool IsTroopUnlocked(int itemId) const;
    bool IsTruckUnlocked(int itemId) const;
    int GetSelectedTruck() const;
    void SelectTruck(int itemId);
    Data::SkinColor GetSelectedSkin() const;
    void SelectSkin(Data::SkinColor skinColor);
    /// The level of the next fight against that boss, from 1.
    int GetBossLevel(int bossId);
    void SetBossLevel(int bossId, int level);
    void UnlockBomber();

    /// In catalog order.
    std::vector<int> GetDeck() const;
    bool AddToDeck(int itemId);
    bool RemoveFromDeck(int itemId);

    int GetBoosterCount(int itemId) const;
    void SetBoosterCount(int itemId, int count);
    void AddBoosterCount(int itemId, int count);
    void UseBooster(int itemId);
    int GetBoosterLevel(int itemId);
    void SetBoosterLevel(int itemId, int level);
    void ResetAllBoosters();

    /// `elapsedTime` is the seconds of production that carry over.
    void StartFuelProduction(int elapsedTime);
    /// Whole seconds since production started; for a new player, enough to fill the tank. A start that cannot be read
    /// starts production again.
    int GetFuelProductionTime();

    bool HasCollectedTimeOfReward(int rewardId) const;
    /// With no stored time, one that makes the reward ready in ten seconds.
    double GetLastCollectedTimeOfReward(int rewardId) const;
    void SetRewardCollected(int rewardId, double dateTime);

    bool IsDailyRewardCollected(int rewardId) const;
    void SetDailyRewardCollected(int rewardId);
    std::vector<int> GetCollectedDailyRewards() const;
    double GetLastCollectedTimeOfDailyReward();
    /// The calendar entry that is due, or -1. Starts the calendar again when it is complete or a day was missed.
    int GetDailyRewardReadyForCollect();
    /// The entry after the one that is due or was last collected, or -1.
    int GetTomorrowsReward();
    int GetDailyRewardCycle() const;
    void IncrementDailyRewardCycle();
    void ResetDailyRewardCycle();
    void ResetAllDailyRewardsData();

    // For flags that other parts of the game keep under keys of their own.
    void SetData(std::string_view key, std::string_view value);
    void SetData(std::string_view key, const char* value) { SetData(key, std::string_view(value)); }
    void SetData(std::string_view key, int value);
    void SetData(std::string_view key, bool value);
    int GetDataInt(std::string_view key, int def = 0) const;
    bool GetDataBool(std::string_view key, bool def = false) const;
    std::string GetDataString(std::string_view key, std::string_view def = {}) const;

    /// The snapshot of the player's progress that a cloud save holds.
    Json GetUserData();
    /// Restores a snapshot. Answers false, and changes nothing, when it is unusable.
    bool SetUserData(const Json& data);
    /// Tells the cloud save that something has changed.
    void OnChangedUserData();
    void LinkWithGooglePlayGames(std::string_view gpgUserId);

    Signal<> OnChangeXPCountEvent;
    Signal<> OnChangeCashCountEvent;
    Signal<> OnChangeCoinCountEvent;
    Signal<> OnChangeFuelCountEvent;
    /// For the main menu, which refreshes the player's profile.
    Signal<> OnRankSetEvent;
    /// For the campaign map, which redraws its page.
    Signal<> OnLocationUnlockEvent;
    /// For the battle HUD, which reloads its booster buttons.
    Signal<> OnBoosterAddedEvent;
    /// For the cloud save.
    Signal<> OnChangedUserDataEvent;
    /// For the web API, which posts the body to the path.
    Signal<const std::string&, const Json&> OnWebPostEvent;

    /// While set, changes are not reported to the cloud save.
    bool isLoadingUser = false;
    bool isBomberUnlocked = false;
    /// The profile on the web API; none until there is a way to sign in.
    std::optional<Data::UserData> user;
    MarkedTimer markedTimer;

private:
    static constexpr int FUEL_AFTER_RESET = 20;
    /// Counts of wins, defeats and the like are read as no more than this, so that adding to one is always safe.
    static constexpr int LARGEST_TALLY = 999999;
    /// Ten years of claiming every day's reward.
    static constexpr int MOST_CALENDAR_CYCLES = 520;

    static int _InitialCount(int resourceId);
    /// In ascending order of their ids.
    static std::vector<const Data::LocationItemData*> _Locations();

    void InitDeck();
    void ResetAllBossData();
    void ResetAllTruckData();
    void ResetAllTroopsData();
    void _ForgetRewardTimes();
    void _WriteDeck(const std::vector<int>& deck);
    void _SetCount(int& count, std::string_view key, int value);
    int _GetTally(std::string_view key) const;
    /// Stores the first level when there is none.
    int _GetLevel(std::string_view key, int first, int last);

    void _Report() {
        if (!isLoadingUser) OnChangedUserData();
    }

    template <typename Value>
    void _WriteAndReport(std::string_view key, const Value& value) {
        SetData(key, value);
        _Report();
    }

    std::string _nickname;
    int _avatar = 0;
    int _selectedLocation = 0;
    bool _isSoundEffectsOn = false;
    bool _isMusicOn = false;
    int _currentRank = 0;
    int _xp = 0;
    int _cashCount = 0;
    int _coinCount = 0;
    int _fuelCount = 0;
};

}  // namespace tarnholt
