/*
 * Taps through a fixed round of buying, upgrading, claiming and winning, and calls done as each
 * deal is settled. The order matters, because a step starts from the screen that the one before it
 * left: the bundle is bought without tapping ShopButton, as the shop is still open. Waiting for
 * windows to open and close keeps the taps in step with the game.
 */
#include "drive/stress/errands.h"

#include "battle/controller/scene_controller.h"
#include "core/item_ids.h"
#include "core/store/preference_keys.h"
#include "drive/driver.h"
#include "drive/saves.h"
#include "drive/visible.h"
#include "ui/framework/window_controller.h"

namespace tarnholt {
namespace {

constexpr double PATIENCE = 40;
/// The next mission's gift is a crate.
constexpr int WINS = 19;

bool IsOpen(const std::string& window) { return WindowController::instance->FindOpenWindow(window); }

void Await(Driver& driver, const std::string& window, bool open = true) {
    if (!driver.WaitUntil([&] { return IsOpen(window) == open; }, PATIENCE)) {
        throw DriveFailure(window + (open ? " did not open" : " did not close"));
    }
}

/// Taps each control as it comes into view.
void Tap(Driver& driver, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // A wait that runs out is not reported here; the tap below is tried all the same.
        driver.WaitUntil([name] { return !FindShown(name).empty(); }, PATIENCE);
        driver.Wait(0.5);
        driver.Tap(name);
    }
}

// Waits for the opening first, since a wait for the closing alone would be met at once if the
// window had not appeared yet.
void AwaitCollection(Driver& driver) {
    Await(driver, "CollectRewardsWindow");
    Await(driver, "CollectRewardsWindow", false);
}

void OpenCrate(Driver& driver) {
    Tap(driver, {"CrateButton"});
    Await(driver, "CrateOpenWindow", false);
}

/// So rich that no price is short, no rank is gained and no fuel is produced.
void PrepareSave(Driver& driver) {
    // Goes first, so that the values below override it: wins go from 26 to 19, and coins from
    // 12450 to 5000000.
    driver.SetPreferences(SeasonedSave());
    driver.SetPreference("wins_location_1", WINS);
    for (const std::string_view key : {Keys::XP, Keys::COINS, Keys::CASH, Keys::FUEL}) {
        driver.SetPreference(std::string(key), 5000000);
    }
    for (const int booster : Data::BoosterPackItemIDs::ALL) driver.SetPreference(Keys::BOOSTER_COUNT(booster), 1);
}

}  // namespace

void RunErrands(Driver& driver, const std::function<void(std::string_view)>& done) {
    // For errands whose pay is shown in the collection window; done is called after that has
    // closed. The other errands call done themselves.
    const auto collect = [&](std::string_view errand, std::initializer_list<const char*> taps) {
        Tap(driver, taps);
        AwaitCollection(driver);
        done(errand);
    };
    PrepareSave(driver);
    driver.Game();
    done("starting");

    collect("buying coins", {"ShopButton", "ShopItem_3521", "BuyButton"});
    collect("buying a bundle", {"ShopItemWide_3511", "BuyButton"});
    Tap(driver, {"ShopItem_283", "BuyButton"});
    done("buying a crate");
    OpenCrate(driver);
    done("opening a bought crate");

    collect("hiring", {"HomeButton", "TroopsButton", "UnitItemButton_58", "ActionButton"});
    // The unit just hired is still selected, and the same button now upgrades it.
    collect("upgrading a unit", {"ActionButton"});
    Tap(driver, {"BoostersButton", "UnitItemButton_107", "ActionButton"});
    done("upgrading a booster");

    collect("claiming a day", {"HomeButton", "DailyRewardsButton", "ClaimButton"});
    collect("spinning the wheel", {"HomeButton", "SpinWheelButton", "SpinButton"});
    Tap(driver, {"SpinWheelPrizeWindow/OKButton"});

    Tap(driver, {"HomeButton", "MissionsButton", "MissionsWindow/PlayButton"});
    Await(driver, "GameOverlayWindow");
    done("starting a mission");
    // Ends the battle at once, so the errand does not depend on how the fighting goes.
    SceneController::instance->Victory();
    collect("winning", {"ResultWindow/OKButton"});
    OpenCrate(driver);
    done("opening a won crate");
}

void CollectWhatIsOwed(Driver& driver) {
    driver.Wait(0.2);
    // Met at once when no such window is open, so the short wait above gives one the time to
    // appear.
    Await(driver, "CollectRewardsWindow", false);
    if (IsOpen("CrateOpenWindow")) OpenCrate(driver);
}

}  // namespace tarnholt
