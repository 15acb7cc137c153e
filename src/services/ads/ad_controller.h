#pragma once

#include <functional>
#include <string>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace tarnholt {

/// Where the windows ask for ads. An ad space is a free text that names the place of the request.
class AdController : public Component {
public:
    static inline Handle<AdController> instance;

    AdController() { instance = this; }

    /// The callback pays the bonus. It runs on the main thread when the reward is earned: at most once, and never when
    /// there was no video. The caller may be gone by then, so capture it by Handle.
    void ShowRewardAd(std::function<void()> callback, const std::string& adSpace);
    /// The entry point between screens. It shows nothing.
    void ShowNonRewardAd(const std::string& adSpace);

    /// For the placeholder window that replaces videos in development; its finish button runs the callback.
    Signal<std::function<void()>> OnShowAdWindowEvent;
};

}  // namespace tarnholt
