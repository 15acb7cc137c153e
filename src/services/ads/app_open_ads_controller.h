#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

struct AdEvent;

/// Shows an app-open ad at a cold start, before the main menu is ready, and on a return to the app, provided that the
/// remote switch allows it.
class AppOpenAdsController : public Component {
public:
    static inline Handle<AppOpenAdsController> intance;
    /// From then on it is too late for the cold-start ad.
    static inline bool isMainMenuLoaded = false;
    /// Cleared by whatever sends the player out of the app, so that the return from there shows no ad.
    static inline bool canShowAd = true;

    AppOpenAdsController();

    bool CanShowAdRemote = false;
    bool init = false;
    bool isshowingad = false;
    bool isPauseinSplash = true;

private:
    void OnCreate() override;
    void FixedUpdate() override;
    void _OnAdEvent(const AdEvent& event);
    void _OnPause();
    void _OnResume();
};

/// A second app-open component, which no scene holds and which shows nothing.
class AppOpenNew : public Component {
public:
    static inline Handle<AppOpenNew> instance;

private:
    void OnCreate() override;
};

}  // namespace tarnholt
