/*
 * Fills the program-wide configuration from a JSON object. Load reads each known key under the
 * field's own name, with a default for a missing one, and keeps the document itself for Settings
 * and Setting.
 */
#include "core/config.h"

#include "engine/storage/json.h"

namespace tarnholt {

namespace {

Json settingsDocument;

// Only a missing key gives the fallback; a value that is present has to pass RequireBool.
bool ReadSwitch(const Json& settings, std::string_view key, bool fallback) {
    const Json* value = settings.Find(key);
    return value ? value->RequireBool() : fallback;
}

std::string ReadText(const Json& settings, std::string_view key) {
    const Json* value = settings.Find(key);
    return value ? value->RequireString() : std::string();
}

}  // namespace

// These values hold until the first Load. Load repeats the defaults of the switches, so a change
// to one belongs in both places.
Data::ENVIRONMENT __Config::env = Data::ENVIRONMENT::PRODUCTION;
bool __Config::noEnemyMode = false;
bool __Config::bossesEnabledOnCampaign = true;
bool __Config::inHouseServerEnabled = false;
bool __Config::localizationEnabled = true;
bool __Config::newAISystem = true;
bool __Config::buildForAlternativeStore = false;
std::string __Config::apiPath;
std::string __Config::mediaPath;
std::string __Config::socketPath;
std::string __Config::TEST_DEVICE_ID;
std::string __Config::TEST_GPG_UID;
std::string __Config::storeLink;

void __Config::Load(Data::ENVIRONMENT environment, const Json& settings) {
    if (!settings.IsObject()) settings.Fail("expected an object");
    env = environment;
    noEnemyMode = ReadSwitch(settings, "noEnemyMode", false);
    bossesEnabledOnCampaign = ReadSwitch(settings, "bossesEnabledOnCampaign", true);
    inHouseServerEnabled = ReadSwitch(settings, "inHouseServerEnabled", false);
    localizationEnabled = ReadSwitch(settings, "localizationEnabled", true);
    newAISystem = ReadSwitch(settings, "newAISystem", true);
    buildForAlternativeStore = ReadSwitch(settings, "buildForAlternativeStore", false);
    apiPath = ReadText(settings, "apiPath");
    mediaPath = ReadText(settings, "mediaPath");
    socketPath = ReadText(settings, "socketPath");
    TEST_DEVICE_ID = ReadText(settings, "TEST_DEVICE_ID");
    TEST_GPG_UID = ReadText(settings, "TEST_GPG_UID");
    storeLink = ReadText(settings, "storeLink");
    // Keeps the document beyond the call, so the caller need not hold on to it.
    settingsDocument = settings;
}

// An empty object passes the object test, and then every key is missing and takes its default.
void __Config::Load(Data::ENVIRONMENT environment) { Load(environment, Json::Object()); }

const Json& __Config::Settings() { return settingsDocument; }

std::string __Config::Setting(std::string_view key) { return settingsDocument[key].AsString(); }

}  // namespace tarnholt
