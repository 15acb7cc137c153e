/*
 * Drives cloud synchronisation by hand: the fixture marks the service as connected, and the tests
 * supply what the cloud answers. SynchronizeWith sets the local copy, starts a synchronisation,
 * feeds in the answer and completes an upload if one is waiting. Handlers and callbacks append
 * words to one string, so a single comparison covers both what happened and its order.
 */
#include "core/startup/main.h"
#include "core/store/local_store.h"
#include "services/cloud/game_services_controller.h"
#include "services/cloud/play_services_controller.h"
#include "services_test.h"

namespace tarnholt {
namespace {

class CloudTest : public ServicesTest {
protected:
    static constexpr int LOCAL_XP = 500;
    static constexpr int LOCAL_COINS = 10;
    static constexpr int CLOUD_COINS = 777;

    // Launch must come first, because it creates the controller and the engine that the handlers
    // are tied to. Setting the status directly avoids a sign-in.
    CloudTest() {
        Launch();
        cloud = PlayServicesController::instance;
        cloud->connectionStatus = ConnectionStatus::CONNECTED;
        cloud->isNetworkUp = [] { return true; };
        cloud->synchronizeWindowNeeded = true;
        cloud->OnShowOverlayMessageEvent.Connect(engine.get(), [this](const std::string&) { events += "show "; });
        cloud->OnCloseOverlayMessageEvent.Connect(engine.get(), [this] { events += "close "; });
        Main::instance->OnRestart.Connect(engine.get(), [this] { events += "restart "; });
    }

    // Builds the snapshot by overwriting the local store, so it has to run before SynchronizeWith
    // sets the local values.
    static std::string SnapshotWithXp(int xp) {
        LocalStore::instance->SetXp(xp);
        LocalStore::instance->SetCoinCount(CLOUD_COINS);
        return LocalStore::instance->GetUserData().Dump();
    }

    /// Returns what happened, in order.
    std::string SynchronizeWith(const std::optional<std::string>& answer) {
        LocalStore::instance->SetXp(LOCAL_XP);
        LocalStore::instance->SetCoinCount(LOCAL_COINS);
        events.clear();
        cloud->Synchronize([this] { events += "done"; }, true);
        Step(2);
        cloud->OnCloudRead(answer);
        Step(2);
        // Still processing after the answer means that an upload is waiting. Its XP shows which
        // copy was sent, and the upload has to be reported as written before the synchronisation
        // can finish.
        if (cloud->isProcessing) {
            events += "upload:" + std::to_string(CloudSave::GetXPFromData(cloud->loadedData)) + " ";
            cloud->OnCloudWritten(true);
        }
        return events;
    }

    Handle<PlayServicesController> cloud;
    std::string events;
};

TEST_F(CloudTest, TheCopyWithMoreXpWinsAndTheCloudWinsATie) {
    const struct {
        std::optional<std::string> answer;
        const char* events;
        int coins;
        // With 500 XP stored locally, 501 or 500 in the cloud replaces the 10 local coins with 777
        // and restarts the game; 499 or no cloud copy keeps the 10 coins and uploads. A failed
        // read and a document with nothing but xp change nothing, although 9000 is the higher
        // number.
        bool synced;
    } cases[] = {
        {SnapshotWithXp(LOCAL_XP + 1), "show close restart done", CLOUD_COINS, true},
        {SnapshotWithXp(LOCAL_XP), "show close restart done", CLOUD_COINS, true},
        {SnapshotWithXp(LOCAL_XP - 1), "show close upload:500 done", LOCAL_COINS, true},
        {std::nullopt, "show close upload:500 done", LOCAL_COINS, true},
        {"FAILED", "show close done", LOCAL_COINS, false},
        {R"({"xp": 9000})", "show close done", LOCAL_COINS, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.answer.value_or("none").substr(0, 80));
        EXPECT_EQ(SynchronizeWith(expected.answer), expected.events);
        EXPECT_EQ(LocalStore::instance->coinCount(), expected.coins);
        // The failing cases follow successful ones, so synced must also go back to false.
        EXPECT_EQ(cloud->synced, expected.synced);
    }
}

TEST_F(CloudTest, ABurstOfChangesIsSavedOnceAndOnlyAfterASynchronisation) {
    // No synchronisation has been completed yet, so this request must start nothing, however long
    // the wait.
    cloud->SaveGameProgress();
    Wait(0.2);
    EXPECT_FALSE(cloud->isProcessing);

    SynchronizeWith(std::nullopt);
    // Each request puts the save off again: ten of them, 0.05 seconds apart, span half a second
    // without an upload. It then starts between 0.05 and 0.15 seconds after the last one.
    for (int change = 0; change < 10; ++change) {
        cloud->SaveGameProgress();
        Wait(0.05);
    }
    EXPECT_FALSE(cloud->isProcessing);
    Wait(0.1);
    EXPECT_TRUE(cloud->isProcessing);
}

TEST_F(CloudTest, WithNoServiceSignInFailsAndSynchronisingEndsAtOnce) {
    GameServicesController& games = *GameServicesController::instance;
    games.Login([this](bool success) { events += success ? "in " : "refused "; }, false);
    games.Logout([this] { events += "out "; });
    cloud->connectionStatus = games.connectionStatus;
    cloud->Synchronize([this] { events += "done"; }, true);
    // Logout adds no word, because nobody was signed in, and the synchronisation calls back at
    // once without showing its overlay.
    EXPECT_EQ(events, "refused done");
}

}  // namespace
}  // namespace tarnholt
