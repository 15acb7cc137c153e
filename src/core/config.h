#pragma once

#include <string>
#include <string_view>

#include "core/enums.h"

namespace tarnholt {

class Json;

/// The build configuration: the environment, the feature switches, the factors that scale the definitions, and the
/// deployment's addresses and ids. Load sets all of it at each start; after that the game only reads it.
class __Config {
public:
    /// Puts every field back to its default, then takes the environment and the values of the settings document.
    static void Load(Data::ENVIRONMENT environment, const Json& settings);
    /// The same with no settings.
    static void Load(Data::ENVIRONMENT environment = Data::ENVIRONMENT::PRODUCTION);

    /// The whole settings document, for the keys that other layers own.
    static const Json& Settings();
    /// The text under a top-level key of the settings; empty when there is none.
    static std::string Setting(std::string_view key);

    static bool IsDevelopment() { return env == Data::ENVIRONMENT::DEVELOPMENT; }
    /// Development and staging, where a reward day takes seconds.
    static bool IsTestEnvironment() { return env != Data::ENVIRONMENT::PRODUCTION; }

    static constexpr int localMultiplayerPort = 9999;
    static constexpr int MAX_ATLAS_SIZE = 1024;
    static constexpr std::string_view patchName = "max mediation of their id + old normal";
    /// Scales every walking speed.
    static constexpr float slowness = 1.0f;
    /// The share that is added to the xp and coin rewards of the definitions.
    static constexpr float rewardsMultiplier = 0.8f;
    /// Scales the rank that a unit level needs.
    static constexpr float unitLevelUpgradeMultiplier = 1.8f;
    static constexpr float dailyRewardCycleMultiplier = 1.0f;
    static constexpr int secondsRegardingDayForTest = 20;

    static Data::ENVIRONMENT env;

    // Each of these can be set in the settings, under its own name.
    static bool noEnemyMode;
    static bool bossesEnabledOnCampaign;
    static bool inHouseServerEnabled;
    static bool localizationEnabled;
    static bool newAISystem;
    static bool buildForAlternativeStore;
    static std::string apiPath;
    static std::string mediaPath;
    static std::string socketPath;
    static std::string TEST_DEVICE_ID;
    static std::string TEST_GPG_UID;
    static std::string storeLink;
};

}  // namespace tarnholt
