#pragma once

#include <memory>
#include <optional>

#include "battle/ports/versus_link.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "versus/computer/mc_npc_helper_ctrl.h"
#include "versus/local/mc_local_helper_ctrl.h"
#include "versus/match/multiplayer_event_helper_ctrl.h"
#include "versus/match/protocol.h"

namespace tarnholt {

/// Runs a versus match, from CreateQuickGame to DestroyQuickGame. It knows the mode and the two users, starts the
/// battle, and is where every message to or from a peer passes.
class MultiplayerController : public Component, public VersusLink {
public:
    static inline Handle<MultiplayerController> instance;
    /// The campaign mission on whose field versus battles are fought.
    static constexpr int VERSUS_MISSION = 101;

    Data::MultiplayerMode mode = Data::MultiplayerMode::NONE;
    bool isHost = false;
    bool opponentConnected = false;
    std::optional<Data::UserData> player;
    std::optional<Data::UserData> opponent;
    std::string localMultiplayerConnectedIP;
    std::string localMultiplayerOpponentName;
    /// Seconds that a message takes one way.
    float latency = 0;
    Signal<const Json&> OnRoomAction;

    MultiplayerEventHelperCtrl eventHelper{*this};
    /// Each is null until its Init call, which a match in its mode must follow.
    std::unique_ptr<MC_LocalHelperCtrl> localHelper;
    std::unique_ptr<MC_NPCHelperCtrl> npcHelper;

    void InitLocalMultiplayer();
    void InitNPCMultiplayer();
    void CreateQuickGame(Data::MultiplayerMode newMode, bool isServer);
    void DestroyQuickGame() override;
    bool IsNetworkedMatchOpen() const { return _syncSequence.IsRunning(); }
    void UpdateUsers();
    /// Empty outside a Wi-Fi match.
    std::string GetOwnId() const;

    void StartGame();
    void RestartGame();

    /// Only a Wi-Fi match has anybody to send to, and its one link needs neither of the last two arguments.
    void EmitEvent(std::string_view actionName, Json evtData = {}, bool isReliable = true,
                   std::string_view receiverId = {});
    /// For a transport, on the main thread. Anything at all may be passed.
    void OnEventReceived(const Json& evtData);
    void UpdateLatency();
    double GetLastRoundTripTime() const { return _lastRoundTripTime; }

    Json _GetSyncData() const;
    /// Brings an enemy unit into line with one entry of a peer's sync state.
    void _SyncUnit(const Json& data);

private:
    void OnCreate() override;
    bool _IsLocalMatch() const { return mode == Data::MultiplayerMode::LOCAL_WIFI && localHelper; }
    bool _IsComputerMatch() const { return mode == Data::MultiplayerMode::NPC && npcHelper; }
    void _UpdateLocalUsers();
    Sequence _Sync();

    // What the battle asks and tells
    Data::MultiplayerMode GetMode() const override { return mode; }
    std::string GetPlayerName() const override { return player ? player->nickname : ""; }
    std::string GetOpponentName() const override { return opponent ? opponent->nickname : ""; }
    Component* AddStageHelper(GameObject& stage, const std::string& room, const Data::UserData& user,
                              const Data::UserData& opposingUser) override;
    void OnMaskNeeded() override;
    void EmitUnitKilled(const std::string& instanceId) override;
    void EmitOpenTrenchUnit(const std::string& instanceId, int trenchIndex) override;
    void EmitUseMask() override;
    void EmitDeactivateMask() override;

    double _lastRoundTripTime = 0;
    Routine _syncSequence;
};

}  // namespace tarnholt
