#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/utils/scene_utils.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "services/cloud/cloud_save.h"

namespace tarnholt {

/// Synchronises the player store with a snapshot in the cloud: the copy with more xp wins, and the cloud's wins a tie.
/// No cloud is attached. One would set `connectionStatus`, and answer each transfer through OnCloudRead or
/// OnCloudWritten.
class PlayServicesController : public Component {
public:
    using ConnectionStatus = tarnholt::ConnectionStatus;

    /// What a cloud read that went wrong answers with.
    static constexpr const char* READ_FAILED = "FAILED";
    static inline Handle<PlayServicesController> instance;

    void Synchronize(std::function<void()> callback, bool restartAppNeeded);
    void SaveDataToCloud(std::function<void(bool)> callback);
    void SaveGameProgress();

    /// With nothing when the cloud holds no snapshot.
    void OnCloudRead(const std::optional<std::string>& text);
    void OnCloudWritten(bool success);

    ConnectionStatus connectionStatus = ConnectionStatus::NOT_CONNECTED;
    std::function<bool()> isNetworkUp = Utils::IsNetworkConnected;
    bool synchronizeWindowNeeded = false;
    bool synced = false;
    /// A transfer is under way; `loadedData` is the snapshot that it carries.
    bool isProcessing = false;
    std::string loadedData;

    Signal<const std::string&> OnShowOverlayMessageEvent;
    Signal<> OnCloseOverlayMessageEvent;

private:
    void OnCreate() override;
    Sequence _Synchronize(std::function<void()> callback, bool restartAppNeeded);
    void _SyncLoad(bool restartAppNeeded);
    void _SyncUpload(std::function<void()> callback);

    std::function<void(bool)> saveDataToCloudCallback;
    Routine _pendingSave;
};

}  // namespace tarnholt
