#pragma once

#include <functional>
#include <string>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace tarnholt {

/// The shell of a cloud key-value save. No such store is attached, so its ready notice never comes.
class CloudServicesController : public Component {
public:
    static inline Handle<CloudServicesController> instance;

    /// The callback runs once, when the cloud is ready.
    void Init(std::function<void()> onReady);
    void OnCloudReady(bool success);
    void SaveGameProgress();

    Signal<const std::string&> OnShowOverlayMessageEvent;

private:
    void OnCreate() override;

    std::function<void()> callback;
    bool callbackCalled = false;
    Routine _pendingSave;
};

}  // namespace tarnholt
