#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "services/cloud/cloud_save.h"

namespace tarnholt {

/// Stands where the game would talk to a games service. It answers the sign-in buttons and hears of the player store's
/// changes, but no service is attached: no sign-in succeeds and nothing is saved.
class GameServicesController : public Component {
public:
    using ConnectionStatus = tarnholt::ConnectionStatus;

    static inline Handle<GameServicesController> instance;

    void Init(const std::function<void(bool)>& callback);
    void Login(const std::function<void(bool)>& callback, bool isLoginFromAppStart);
    /// Does nothing, and does not answer, unless the player is signed in.
    void Logout(const std::function<void()>& callback);
    void SaveGameProgress();

    void PostToLeaderboard(int /*score*/) {}
    void ShowLeaderboardUI(std::string_view /*globalId*/) {}
    void PostAllLeaderBoards() {}
    void SyncWithCloud() {}

    /// The ready notice of the cloud's key-value store.
    void OnCloudReady(bool success);
    void SyncLoad(std::string_view text) const;
    /// The snapshot that would be uploaded; empty while the cloud is not ready.
    std::string SyncUpload() const;

    ConnectionStatus connectionStatus = ConnectionStatus::NOT_CONNECTED;
    bool isServiceAvalable = false;
    bool isCloudInitialized = false;
    bool keyValueStoreChanged = false;
    bool loginFromAppStart = false;

private:
    void OnCreate() override;
    void OnStart() override;

    Routine _pendingSave;
};

}  // namespace tarnholt
