/*
 * Drives the whole game against saves that cannot be written, are cut short or hold nonsense. Each
 * test starts with a good save on disk and the game closed, causes its damage, and then checks
 * what the player sees and what survives a restart.
 */
#include <gmock/gmock.h>

#include "core/item_ids.h"
#include "core/localization/localization_controller.h"
#include "core/store/local_store.h"
#include "drive/driver.h"
#include "drive/saves.h"
#include "drive/visible.h"
#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "support/bad_disks.h"

namespace tarnholt {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// The whole game, for a seasoned player who has just quit.
class BadSaveTest : public testing::Test {
protected:
    BadSaveTest() {
        driver.SetPreferences(SeasonedSave());
        driver.Game();
        driver.Quit();
    }

    void UpgradeRifleman() {
        for (const char* control : {"TroopsButton", "UnitItemButton_56", "ActionButton"}) driver.Tap(control);
        driver.Wait(4);
    }

    // The coins are noted before quitting. Store() then starts the game again, so level and coins
    // are compared with what was really written to disk.
    void ExpectUpgradeIsSaved() {
        const int coins = Store().coinCount();
        driver.Quit();
        EXPECT_EQ(Store().GetItemLevel(Data::SceneItemIDs::SOLDIER), 1);
        EXPECT_EQ(Store().coinCount(), coins);
    }

    LocalStore& Store() {
        driver.Game();
        return *LocalStore::instance;
    }

    // The order matters: `save` and `driver` both use folder.path in their initialisers, and as
    // members are destroyed in reverse, the driver goes while the folder still exists.
    TempFolder folder;
    fs::path save = folder.path / "preferences.db";
    Driver driver{{.dataFolder = folder.path, .scene = "MainScene"}};
};

TEST_F(BadSaveTest, OnAFullDiskThePlayerIsToldAndNothingIsLost) {
    std::string shown;
    {
        const FullDisk full;
        UpgradeRifleman();
        // The text is captured while the disk is still full, since the message disappears once
        // saving works again, as checked below.
        shown = DescribeVisible();
    }
    EXPECT_THAT(shown, HasSubstr("cannot be saved"));
    driver.Wait(2);
    EXPECT_THAT(DescribeVisible(), Not(HasSubstr("cannot be saved")));
    ExpectUpgradeIsSaved();
}

TEST_F(BadSaveTest, InAReadOnlyFolderThePlayerIsToldAndNothingIsLost) {
    {
        const ReadOnlyFolder readOnly(folder.path);
        // This check has to run while the restriction is in force: if it makes the assets
        // unreadable too, the game cannot be driven and the test is skipped.
        if (!ReadFile(Assets::DefaultFolder() / "definitions.json")) GTEST_SKIP() << "only root can read the assets";
        UpgradeRifleman();
        EXPECT_THAT(DescribeVisible(), HasSubstr("cannot be saved"));
        // Quitting fails while the save cannot be written, but the upgrade is not dropped: the
        // next Quit, in ExpectUpgradeIsSaved, succeeds and stores it.
        EXPECT_THROW(driver.Quit(), DriveFailure);
    }
    ExpectUpgradeIsSaved();
}

TEST_F(BadSaveTest, ATruncatedSaveIsKeptAsideAndThePlayerIsTold) {
    const std::string whole = ReadFile(save).value();
    int number = 0;
    // The cuts run from an empty file to one that lacks its last 1000 bytes. The save must be
    // longer than that, or the subtraction wraps around and nothing is cut.
    for (const size_t length : {size_t{0}, size_t{50}, whole.size() / 2, whole.size() - 1000}) {
        SCOPED_TRACE(length);
        ASSERT_TRUE(WriteFile(save, whole.substr(0, length)));
        driver.Wait(0.1);
        // The number rises from 1 to 4 over the rounds, so earlier damaged copies are not
        // overwritten.
        const std::string aside = "preferences.damaged-" + std::to_string(++number) + ".db";
        EXPECT_THAT(DescribeVisible(true), HasSubstr(aside));
        driver.Quit();
        // Comparing inside EXPECT_TRUE keeps the raw bytes of the save out of a failure message.
        EXPECT_TRUE(ReadFile(folder.path / aside) == whole.substr(0, length));
    }
}

TEST_F(BadSaveTest, NonsenseInOnePlaceCostsNothingElse) {
    // The three values stand for a wrong type, a negative number and one far too large.
    for (const PreferenceValue& nonsense : std::vector<PreferenceValue>{"seven", -7, 2000000000}) {
        for (const char* key : {"truck_id", "avatar", "selected_skin", "selected_language_index", "selected_location",
                                "item_level_56", "item_level_259", "booster_level_107", "boss_level_554"}) {
            driver.SetPreference(key, nonsense);
        }
        // The tour opens the screens for trucks, troops, boosters and bosses while the bad values
        // are in place.
        for (const char* control : {"TruckButton", "HomeButton", "TroopsButton", "BoostersButton", "HomeButton",
                                    "MissionsButton", "BossesTab", "HomeButton"}) {
            driver.Tap(control);
        }
        // The first four checks expect fallbacks for keys that were spoiled; the wins and coins
        // were not touched and must keep their saved values.
        EXPECT_EQ(Store().GetSelectedTruck(), Data::SceneItemIDs::JEEP);
        EXPECT_EQ(Store().avatar(), Data::AvatarIDs::SNIPER);
        EXPECT_EQ(Store().GetSelectedSkin(), Data::SkinColor::DEFAULT);
        EXPECT_EQ(LocalizationController::instance->GetCurrentLanguageIndex(), 0);
        EXPECT_EQ(Store().GetWins(Data::LocationType::LOCATION_1), 26);
        EXPECT_EQ(Store().coinCount(), 12450);
        driver.Quit();
    }
}

}  // namespace
}  // namespace tarnholt
