/*
 * Follows one officer through his signals and keeps a copy of his position, which stays readable
 * after he is gone.
 */
#include "battle/controller/artillery_mode.h"

#include "battle/units/scene_item_base_ctrl.h"

namespace tarnholt {

void ArtilleryMode::Start(SceneItemBaseCtrl& officer) {
    // Otherwise the earlier officer's signals would stay connected, and his death would end the
    // new officer's mode.
    Stop();
    _officer = &officer;
    _position = officer.GetPosition();
    officer.OnItemMovedEvent.Connect(this, [this] { _position = _officer->GetPosition(); });
    officer.OnItemKilledEvent.Connect(this, &ArtilleryMode::Stop);
}

void ArtilleryMode::Stop() {
    _officer = nullptr;
    // Ends both subscriptions.
    RenewIdentity();
}

bool ArtilleryMode::IsOn() const { return _officer && _officer->IsLive(); }

}  // namespace tarnholt
