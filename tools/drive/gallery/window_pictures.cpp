#include <fmt/core.h>

#include "battle/controller/scene_controller.h"
#include "core/localization/localization_controller.h"
#include "core/store/preference_keys.h"
#include "drive/gallery/gallery.h"
#include "drive/gallery/layout_audit.h"
#include "drive/gallery/window_scenes.h"
#include "drive/saves.h"
#include "engine/render/screen.h"
#include "ui/framework/window_controller.h"
#include "ui/main_menu/main_menu_window_ctrl.h"

namespace tarnholt {
namespace {

constexpr PixelSize SIZES[] = {{1280, 720}, {2400, 1080}, {1024, 768}};
constexpr double SETTLING_TIME = 0.5;

int LanguageIndex(const std::string& code) {
    const auto languages = LocalizationController::ShippedLanguages();
    for (size_t i = 0; i < languages.size(); ++i) {
        if (languages[i].systemLanguage == code) return static_cast<int>(i);
    }
    throw DriveFailure("there is no language with the code " + code);
}

std::vector<std::string> Visit(const Gallery& gallery, const WindowScene& scene, PixelSize size,
                               const std::string& picture) {
    Driver driver(SceneOptions(gallery.options, scene, size));
    std::vector<std::string> faults;
    try {
        OpenScene(driver, scene, LanguageIndex(gallery.language));
        if (scene.resizeTo) {
            Screen::instance->Resize(*scene.resizeTo);
            driver.Wait(SETTLING_TIME);
        }
        faults = AuditLayout();
        for (std::string& fault : AuditPainting(driver)) faults.push_back(std::move(fault));
    } catch (const DriveFailure& failure) {
        faults = {failure.what()};
    }
    if (!gallery.folder.empty()) driver.SaveShot(gallery.folder / (picture + ".png"));
    return faults;
}

}  // namespace

Options SceneOptions(Options options, const WindowScene& scene, PixelSize size) {
    options.dataFolder.clear();
    options.scene = "MainScene";
    options.size = size;
    options.env = scene.env;
    return options;
}

void OpenScene(Driver& driver, const WindowScene& scene, int languageIndex) {
    driver.SetPreferences(SeasonedSave());
    driver.SetPreference(std::string(Keys::LANGUAGE), languageIndex);
    driver.SetPreferences(scene.save);
    driver.Wait(SETTLING_TIME);
    scene.open(driver);
    driver.Wait(SETTLING_TIME);
}

WindowScenes AllScenes() {
    WindowScenes all;
    for (const auto group : {ThemeScenes, MenuScenes, HudScenes, TutorialScenes, CampaignScenes, ArmyScenes,
                             RewardsScenes, ShopScenes, PromptsScenes, SettingsScenes, ProfileScenes, VersusScenes}) {
        for (WindowScene& scene : group()) all.push_back(std::move(scene));
    }
    return all;
}

void EnterBattle(Driver& driver, int mission) {
    if (MainMenuWindowCtrl::instance) MainMenuWindowCtrl::instance->Close();
    SceneController::instance->LoadCampaign(mission);
    WaitForBattle(driver);
}

void WaitForBattle(Driver& driver) {
    if (!driver.WaitUntil([] { return !WindowController::instance->FindOpenWindow("MissionLoadingWindow"); }, 10)) {
        throw DriveFailure("the battle did not begin");
    }
    driver.Wait(SETTLING_TIME);
}

bool ShootWindows(const Gallery& gallery) {
    bool sound = true;
    for (const WindowScene& scene : AllScenes()) {
        for (const PixelSize size : SIZES) {
            const std::string picture = fmt::format("window_{}_{}x{}", scene.name, size.x, size.y);
            if (!gallery.Wants(picture)) continue;
            for (const std::string& fault : Visit(gallery, scene, size, picture)) {
                fmt::print(stderr, "{}: {}\n", picture, fault);
                sound = false;
            }
        }
    }
    return sound;
}

}  // namespace tarnholt
