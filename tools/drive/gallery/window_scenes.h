#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace tarnholt {

/// One state of the windows, to be looked at and audited at every screen size.
struct WindowScene {
    std::string name;
    /// Leads from the main menu to that state, by taps or by launchers. Half a second passes afterwards.
    std::function<void(Driver&)> open;
    /// Changes to the save of a seasoned player: 26 wins, rank 8, money to spend, every lesson and hint seen.
    PreferenceMap save;
    Data::ENVIRONMENT env = Data::ENVIRONMENT::PRODUCTION;
    /// When set, the window is resized to this once the scene is open, and looked at then.
    std::optional<PixelSize> resizeTo;
};

using WindowScenes = std::vector<WindowScene>;

/// The options of a game of its own that shows the scene at that size.
Options SceneOptions(Options options, const WindowScene& scene, PixelSize size);
/// Gives a game that has not started the scene's save, in that language, then opens the scene and lets it settle.
void OpenScene(Driver& driver, const WindowScene& scene, int languageIndex);

/// Closes the main menu and plays on until that mission's battle has begun.
void EnterBattle(Driver& driver, int mission);
/// Plays on until the loading window has started its battle.
void WaitForBattle(Driver& driver);

// Each is in the file of windows/ that has its name.
WindowScenes ThemeScenes();
WindowScenes MenuScenes();
WindowScenes HudScenes();
WindowScenes TutorialScenes();
WindowScenes CampaignScenes();
WindowScenes ArmyScenes();
WindowScenes RewardsScenes();
WindowScenes ShopScenes();
WindowScenes PromptsScenes();
WindowScenes SettingsScenes();
WindowScenes ProfileScenes();
WindowScenes VersusScenes();
/// All of the above.
WindowScenes AllScenes();

}  // namespace tarnholt
