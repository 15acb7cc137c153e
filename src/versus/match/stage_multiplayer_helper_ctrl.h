#pragma once

#include "core/store/user_data.h"
#include "engine/scene/component.h"
#include "engine/storage/json.h"

namespace tarnholt {

/// Stands on the stage of a versus battle and tells the peer what happens to single units. It goes with its stage.
class StageMultiplayerHelperCtrl : public Component {
public:
    StageMultiplayerHelperCtrl(const std::string& /*room*/, Data::UserData user, Data::UserData opponent)
        : _user(std::move(user)), _opponent(std::move(opponent)) {}

    /// A null payload is left out of the message.
    void EmitRoomActionForUnitEvents(const std::string& instanceId, std::string_view actionName, Json actionData = {});
    void EmitRoomActionForUseMask();
    void EmitRoomActionForDeactivateMask();
    void Unsubscribe();

private:
    void OnCreate() override;
    void OnDestroy() override { Unsubscribe(); }
    /// Where a peer's room actions arrive. None of them changes the battle.
    void _OnRoomAction(const Json& /*roomAction*/) {}
    Json _OwnData() const;

    Data::UserData _user;
    Data::UserData _opponent;
};

}  // namespace tarnholt
