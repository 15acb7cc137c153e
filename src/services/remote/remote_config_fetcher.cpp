/*
 * Fetches one remote switch in a chain of callbacks. The start asks for a dependency check, whose
 * answer arrives on a worker thread, sets the defaults and begins the fetch. The result comes back
 * on the main thread, where the switch is read and passed on to the app-open ads. The state and
 * the later steps are static, so the callbacks need no pointer to the component.
 */
#include "services/remote/remote_config_fetcher.h"

#include "core/utils/date_time.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_manager.h"
#include "services/ads/app_open_ads_controller.h"
#include "services/analytics/analytics_service.h"
#include "services/remote/remote_config_service.h"

namespace tarnholt {
namespace {

/// Short enough for every fetch to go to the server.
constexpr double CACHE_SECONDS = 0.001;

const char* ToText(bool value) { return value ? "True" : "False"; }

bool ReadSwitch(const std::string& key) {
    const bool value = RemoteConfigService::instance->GetBool(key);
    Log::Info("Getting Remote Value for Key: {} Value:{}", key, ToText(value));
    return value;
}

void LogOutcome(RemoteFetchResult::Outcome outcome) {
    switch (outcome) {
        case RemoteFetchResult::Outcome::CANCELED: return Log::Info("Fetch canceled.");
        case RemoteFetchResult::Outcome::FAILED: return Log::Info("Fetch encountered an error.");
        case RemoteFetchResult::Outcome::COMPLETED: return Log::Info("Fetch completed successfully!");
    }
}

void ActOnStatus(const RemoteFetchResult& result) {
    switch (result.status) {
        case RemoteFetchResult::Status::PENDING: return Log::Info("Latest Fetch call still pending.");
        case RemoteFetchResult::Status::THROTTLED:
            return Log::Info("Fetch throttled until {}", Utils::FormatLocalDateTime(result.throttledUntil));
        case RemoteFetchResult::Status::ERROR: return Log::Info("Fetch failed for unknown reason");
        case RemoteFetchResult::Status::SUCCESS:
            // Only this status asks for the fetched values to be put to use. After the others, the
            // read that follows sees the values already in use, or the default.
            RemoteConfigService::instance->Activate();
            return Log::Info("Remote data loaded and ready (last fetch time {}).",
                             Utils::FormatLocalDateTime(result.fetchTime));
    }
}

}  // namespace

RemoteConfigFetcher::RemoteConfigFetcher() {
    // Both are static, so creating another component clears the last value and lets the fetch run
    // again.
    is_initialized = false;
    AppOpen = false;
}

void RemoteConfigFetcher::OnStart() {
    SceneManager::instance->KeepAcrossScenes(Object());
    Log::Info("Starting the platform's service set");

    // Handles are for the main thread; both services last as long as the run.
    RemoteConfigService* service = &*RemoteConfigService::instance;
    AnalyticsService* analytics = &*AnalyticsService::instance;
    service->CheckDependencies([service, analytics](const std::string& status) {
        // With any other status there is no fetch and analytics collection is not turned on here,
        // so the switch keeps its value of false.
        if (status != RemoteConfigService::AVAILABLE) {
            return Log::Error("Could not resolve the service set's dependencies: {}", status);
        }
        Log::Info("dependencyStatus ");
        iniliaze(*service);
        analytics->SetCollectionEnabled(true);
    });
}

void RemoteConfigFetcher::iniliaze(RemoteConfigService& service) {
    Log::Info("iHere am i");
    // Keeps a second call from fetching again. The flag is atomic because the constructor also
    // writes it, on another thread.
    if (is_initialized) return;

    const std::map<std::string, bool> defaults{{AppopenRemoteString, false}};
    Log::Info("Here am i");
    // Set before the fetch, so that the switch reads as false when the server has given no value.
    service.SetDefaults(defaults);
    Log::Info("Here am __");
    Log::Info("Fetching data...");
    service.Fetch(CACHE_SECONDS, _OnFetched);
    // The text holds an unclosed brace, which is not valid in a format string, so it goes through
    // Write and not through Info.
    Log::Write(LogLevel::INFO, "Here am __{:p:P");
    is_initialized = true;
}

void RemoteConfigFetcher::_OnFetched(const RemoteFetchResult& result) {
    LogOutcome(result.outcome);
    // Has to come before the switch is read, because it may activate the values just fetched. It
    // goes by the status alone; the outcome is only logged.
    ActOnStatus(result);

    Log::Info("getremoteintertial{}", ToText(ReadSwitch(AppopenRemoteString)));
    AppOpen = ReadSwitch(AppopenRemoteString);
    // The ads controller may not exist yet, hence the check. This only ever grants permission: a
    // switch of false leaves the controller's flag as it was.
    if (AppOpen && AppOpenAdsController::intance) AppOpenAdsController::intance->CanShowAdRemote = true;
    Log::Info("interstitialAD: {}", ToText(AppOpen));
}

}  // namespace tarnholt
