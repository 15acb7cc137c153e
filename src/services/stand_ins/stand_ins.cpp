/*
 * Puts the local services together on one object, which also becomes the parent of the cards and
 * notes they open.
 */
#include "services/stand_ins/stand_ins.h"

#include "services/stand_ins/analytics_stand_in.h"
#include "services/stand_ins/consent_stand_in.h"
#include "services/stand_ins/mediation_stand_in.h"
#include "services/stand_ins/notification_stand_ins.h"
#include "services/stand_ins/remote_config_stand_in.h"
#include "services/stand_ins/store_front_stand_ins.h"

namespace tarnholt {

void AddStandIns(GameObject& object) {
    object.Add<MediationStandIn>();
    object.Add<ConsentStandIn>();
    object.Add<AnalyticsStandIn>();
    // Takes its poster from the main thread queue while being constructed, so that queue has to
    // exist before this function is called.
    object.Add<RemoteConfigStandIn>();
    object.Add<PushStandIn>();
    object.Add<NotificationStandIn>();
    object.Add<ReviewStandIn>();
    object.Add<ShareStandIn>();
}

}  // namespace tarnholt
