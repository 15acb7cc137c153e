#pragma once

#include <string>

#include "core/enums.h"
#include "core/store/user_data.h"

namespace tarnholt {

class Component;
class GameObject;

/// What the battle tells a versus match while SceneController::isOnMultiplayerMode is set. The match controller
/// implements it and hands itself to SceneController::AttachVersus.
class VersusLink {
public:
    virtual ~VersusLink() = default;

    virtual Data::MultiplayerMode GetMode() const { return Data::MultiplayerMode::NONE; }
    virtual std::string GetPlayerName() const { return {}; }
    virtual std::string GetOpponentName() const { return {}; }
    virtual void DestroyQuickGame() {}
    /// Puts the sender of room actions on a stage's object.
    virtual Component* AddStageHelper(GameObject& /*stage*/, const std::string& /*room*/,
                                      const Data::UserData& /*user*/, const Data::UserData& /*opponent*/) {
        return nullptr;
    }
    /// The player has released gas on the computer opponent.
    virtual void OnMaskNeeded() {}

    virtual void EmitUnitKilled(const std::string& /*instanceId*/) {}
    virtual void EmitOpenTrenchUnit(const std::string& /*instanceId*/, int /*trenchIndex*/) {}
    virtual void EmitUseMask() {}
    virtual void EmitDeactivateMask() {}
};

}  // namespace tarnholt
