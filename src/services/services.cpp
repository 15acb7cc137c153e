#include "services/services.h"

#include "core/config.h"
#include "engine/storage/json.h"
#include "services/ads/ad_controller.h"
#include "services/ads/app_open_ads_controller.h"
#include "services/ads/consent_management_system.h"
#include "services/ads/mediation_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/cloud/cloud_services_controller.h"
#include "services/cloud/game_services_controller.h"
#include "services/cloud/play_services_controller.h"
#include "services/diagnostics/debug_listener.h"
#include "services/empty_components.h"
#include "services/lasting.h"
#include "services/notifications/local_notification_controller.h"
#include "services/notifications/push_message_controller.h"
#include "services/remote/remote_config_fetcher.h"
#include "services/stand_ins/stand_ins.h"
#include "services/store_front/in_app_review_controller.h"
#include "services/web/api_controller.h"
#include "services/web/world_clock.h"

namespace tarnholt {
namespace {

// Gives the service an object of its own, named and with the component already added by the
// builder. Passing false for active creates the object switched off.
template <typename T>
GameObject& AddService(GameObject& parent, std::string name, bool active = true) {
    return parent.Instantiate(
        std::move(name), [](GameObject& object) { object.Add<T>(); }, active);
}

void AddAds(GameObject& services) {
    auto& consent = services.AddChild("ConsentManagementSystem").Add<ConsentManagementSystem>();
    // These three are created inactive and handed to the consent component in this list. The
    // app-open ads are created ahead of the fetcher, whose result sets a flag on their controller
    // if it exists.
    consent.gameObjects = {
        &AddService<MediationController>(services, "MediationController", false),
        &AddService<AppOpenAdsController>(services, "AppOpenAdsController", false),
        &AddService<RemoteConfigFetcher>(services, "RemoteConfigFetcher", false),
    };
}

}  // namespace

void AddLastingServices(GameObject& scene) {
    scene.Instantiate("Services", [](GameObject& services) {
        // On the root, this covers every service below, so a child added here needs no such
        // component of its own.
        services.Add<Lasting>();
        // It keeps every line of the run, so it does not even listen unless it can be opened.
        if (__Config::Settings()["enableConsole"].AsBool()) {
            services.AddChild("DebugListener").Add<DebugListener>().m_EnableConsole = true;
        }
        // Added ahead of the controllers, some of which use a service's instance as soon as they
        // start, as PushMessageController does with the push service.
        AddStandIns(services.AddChild("StandIns"));
        AddAds(services);
        AddService<PushMessageController>(services, "PushMessageController");
        AddService<APIController>(services, "APIController");
        AddService<GameServicesController>(services, "GameServicesController");
        AddService<CloudServicesController>(services, "CloudServicesController");
        AddService<PlayServicesController>(services, "PlayServicesController");
    });
}

void AddMainSceneServices(GameObject& scene) {
    scene.Instantiate("SceneServices", [](GameObject& services) {
        services.Add<AnalyticsController>();
        services.Add<AdController>();
        services.Add<InAppReviewController>();
        // Makes its single pass when it starts, so a new main scene with a new copy of this object
        // brings the notifications up to date again.
        services.Add<LocalNotificationController>();
        services.Add<WorldClock>();
        // From here on the components have no behaviour, so their order does not matter.
        services.Add<RemoteConfigController>();
        services.Add<NetworkConnectivityController>();
        services.Add<BugController>();
        services.Add<ExportDataHelper>();
    });
}

}  // namespace tarnholt
