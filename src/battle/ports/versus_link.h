#pragma once

#include <string>

#include "core/enums.h"

namespace tarnholt {

/// What the battle tells a versus match while SceneController::isOnMultiplayerMode is set. The match controller
/// implements it and hands itself to SceneController::AttachVersus.
class VersusLink {
public:
    virtual ~VersusLink() = default;

    virtual Data::MultiplayerMode GetMode() const { return Data::MultiplayerMode::NONE; }
    virtual void DestroyQuickGame() {}
    /// The player has released gas on the computer opponent.
    virtual void OnMaskNeeded() {}

    virtual void EmitUnitKilled(const std::string& /*instanceId*/) {}
    virtual void EmitOpenTrenchUnit(const std::string& /*instanceId*/, int /*trenchIndex*/) {}
    virtual void EmitUseMask() {}
    virtual void EmitDeactivateMask() {}
};

}  // namespace tarnholt
