#include "drive/gallery/window_scenes.h"

namespace tarnholt {
namespace {

void OpenSettings(Driver& driver) { driver.Tap("SettingsButton"); }

void OpenLanguages(Driver& driver) {
    OpenSettings(driver);
    driver.Tap("LanguageButton");
}

}  // namespace

WindowScenes SettingsScenes() {
    return {
        {"settings", OpenSettings, {{"is_music_on", 0}}},
        {"settings_staging", OpenSettings, {}, Data::ENVIRONMENT::STAGING},
        {"settings_languages", OpenLanguages},
    };
}

}  // namespace tarnholt
