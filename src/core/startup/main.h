#pragma once

#include <memory>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace tarnholt {

struct AppConfig;
class Items;
class LocalStore;
class SceneLoad;

/// Brings the game up: it loads the definitions and the player's progress, loads the main scene behind the progress
/// bar, and hands over to it. It owns the item database and the player store, and outlives every scene. All of this
/// begins when it is created, so connect its signals before its object is activated.
class Main : public Component {
public:
    static constexpr std::string_view MAIN_SCENE = "MainScene";

    static inline Handle<Main> instance;

    Main();
    ~Main() override;

    /// Fills configObject from assets/definitions.json.
    void ImportConfig();
    /// From 0 to 1; ignored once the main scene is active.
    void SetProgress(float progress);
    void OnLoadedMainScene();
    /// Back to the main menu with no scene reloaded; with `reset`, as a new player.
    void Restart(bool reset);
    void OnMessagePopupComplete(int state);

    /// Imported at creation unless it has been set.
    std::shared_ptr<const AppConfig> configObject;
    bool nativeMessageWindowShow = false;

    /// For the loading screen's bar.
    Signal<float> OnProgress;
    /// The player's progress and choices have been read: the loading screen can speak the player's language.
    Signal<> OnUserDataLoaded;
    /// The main scene has become active: too late for an app-open ad to show by itself.
    Signal<> OnMainSceneLoaded;
    /// At the end of that frame, with the sound ready: for the battle controller, which opens the first screen.
    Signal<> OnHandOver;
    /// For the windows, which all close before the main menu opens.
    Signal<> OnRestart;

private:
    void OnCreate() override;
    void _OnUserDataLoaded();
    void _ShowProgressBetween(float least, float most);
    Sequence _LoadMainScene();
    Sequence _OnLoadedMainScene();

    std::unique_ptr<Items> _items;
    std::unique_ptr<LocalStore> _store;
    Handle<SceneLoad> _asyncLoad;
};

}  // namespace tarnholt
