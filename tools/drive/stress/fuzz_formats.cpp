/*
 * Lists the document formats that can be fuzzed, each with the source of a sound document, a
 * mutator, a reader that accepts or refuses the damage, and a function that plays the game with
 * the result. The reader works on the text alone, while the play functions use the driver and
 * monkey of the Table. Documents with an asset path reach the game through its assets folder; the
 * snapshot and the envelopes are parsed here and handed to the game directly.
 */
#include "drive/stress/fuzz_formats.h"

#include "battle/controller/scene_controller.h"
#include "battle/figures/sheets/sprite_sheet.h"
#include "core/definitions/import.h"
#include "core/definitions/items.h"
#include "core/item_ids.h"
#include "core/localization/localization_controller.h"
#include "core/store/local_store.h"
#include "drive/gallery/window_scenes.h"
#include "drive/stress/child_process.h"
#include "drive/stress/monkey.h"
#include "drive/stress/mutator.h"
#include "engine/engine.h"
#include "ui/framework/ui_controller.h"
#include "ui/main_menu/main_menu_window_ctrl.h"
#include "versus/match/multiplayer_controller.h"

namespace tarnholt {
namespace {

using Table = FuzzFormat::Table;

constexpr int PLAYED_FRAMES = 900;

/// What a peer sends in a match, in an order that makes sense.
constexpr const char* CONVERSATION = R"([
    {"actionName": "serverConnected", "data": {"userId": "1", "name": "Otto"}},
    {"actionName": "clientConnected", "data": {"userId": "2", "name": "Otto"}},
    {"actionName": "roundTrip", "data": null}, {"actionName": "roundTripReply", "data": null},
    {"actionName": "startGame", "data": null},
    {"actionName": "roomAction", "data": {"actionName": "activateMask", "data": {"userId": "2"}}},
    {"actionName": "syncData", "data": {"killedUnits": ["1"], "diedUnits": [], "warEnded": false, "units": [
        {"itemId": 56, "instanceId": "7", "posX": -2, "posY": 0.3, "isInTrench": false, "isWalking": true,
         "randomParameter": 0.5, "randomPosX": 0.1, "randomPosY": 0.1, "useMask": true},
        {"itemId": 263, "instanceId": "8", "posX": 1, "posY": 0.3, "isInTrench": true, "isWalking": false}]}},
    {"actionName": "roomAction", "data": {"actionName": "openTrenchUnit",
                                          "data": {"userId": "2", "instanceId": "7", "data": {"trenchIndex": 1}}}},
    {"actionName": "roomAction", "data": {"actionName": "unitKilled", "data": {"userId": "2", "instanceId": "7"}}},
    {"actionName": "restartGame", "data": null},
    {"actionName": "clientDisconnected", "data": {"userId": "2"}},
    {"actionName": "serverDisconnected", "data": {"userId": "1"}}])";

// Lets the game run in half-second steps, so 5 seconds make 10. The draw list is built at each
// step to put the drawing code to work too, and progress is reported so that a long watch is not
// taken for a hang.
void Watch(Driver& driver, int seconds) {
    for (int half = 0; half < 2 * seconds; ++half) {
        driver.Wait(0.5);
        driver.Game().BuildDrawList();
        ReportProgress();
    }
}

/// A unit of each side in the middle of the field, whatever it costs and whether or not it is unlocked.
void Field(int itemId) {
    SceneController& battle = *SceneController::instance;
    battle.DropUnitHard(itemId);
    battle.DropEnemy(itemId, {1, 0.35f, 0});
}

void PlayDefinitions(const Table& table) {
    table.monkey.Play(PLAYED_FRAMES);
    // The battle below begins in a new run of the game, not in whatever state the monkey left.
    table.driver.Quit();
    table.driver.Wait(0.5);
    EnterBattle(table.driver, table.random.Int(1, 40));
    for (const Data::SceneItemData& item : Items::instance->GetAllSceneItems()) {
        // Checked for each item, since the war may be over before the list is. From then on no
        // number is drawn either.
        if (SceneController::instance->IsWarRunning() && table.random.Int(0, 3) == 0) Field(item.itemId);
    }
    Watch(table.driver, 5);
    table.monkey.Play(PLAYED_FRAMES);
}

// The sample is the user data of the running game, so it depends on the save that the trial
// picked.
std::string SampleSnapshot(Driver& driver) {
    driver.Game();
    return LocalStore::instance->GetUserData().Dump();
}

void PlaySnapshot(const Table& table) {
    table.driver.Game();
    // A copy, not a reference, since it has to keep the state from before SetUserData.
    const PreferenceMap before = Preferences::instance->All();
    // A refusal must leave the preferences untouched. When the snapshot is accepted, the
    // comparison is skipped, as changes are then expected.
    if (!LocalStore::instance->SetUserData(Json::Parse(table.document)) && Preferences::instance->All() != before) {
        throw DriveFailure("a snapshot that was refused has changed the save");
    }
    table.monkey.Play(PLAYED_FRAMES);
    // The second stretch of play starts the game again, so that what was stored is also loaded
    // from the beginning.
    table.driver.Quit();
    table.monkey.Play(PLAYED_FRAMES);
}

void PlayAtlas(const Table& table) {
    table.driver.Wait(0.5);
    EnterBattle(table.driver, 12);
    // Field places one soldier on each side, so three rounds make six.
    for (int pair = 0; pair < 3; ++pair) Field(Data::SceneItemIDs::SOLDIER);
    SceneController::instance->UseMask(false);
    Watch(table.driver, 12);
}

void PlayLocalization(const Table& table) {
    table.driver.Game();
    LocalizationController& localization = *LocalizationController::instance;
    localization.ChangeLanguage(table.random.Int(0, static_cast<int>(localization.localizedLanguages.size())));
    table.monkey.Play(PLAYED_FRAMES);
}

// Hosts a local game and then hands the envelopes to the match controller, as if a peer had sent
// them. The menu is closed and the host button tapped first, so that the match is set up before
// the first envelope.
void PlayEnvelopes(const Table& table) {
    table.driver.Wait(0.5);
    MainMenuWindowCtrl::instance->Close();
    UIController::instance->ShowLocalGameWindow();
    table.driver.Tap("HostButton");

    MultiplayerController& match = *MultiplayerController::instance;
    const Json envelopes = Json::Parse(table.document);
    for (const Json& envelope : envelopes.Items()) {
        match.OnEventReceived(envelope);
        // Units are also dropped and synced directly, besides what the event itself causes. In the
        // sample conversation only syncData carries any.
        for (const Json& unit : envelope["data"]["units"].Items()) {
            SceneController::instance->DropUnitMultiplayer(unit);
            match._SyncUnit(unit);
        }
        // Either a few frames pass, or none, so that envelopes crowd upon each other, or the
        // battle is watched for 3 seconds.
        table.random.Int(0, 3) ? table.driver.Step(table.random.Int(0, 3)) : Watch(table.driver, 3);
    }
}

// The parsed value is dropped, since all that matters is whether parsing throws.
void ReadJson(const std::string& text) { Json::Parse(text); }

// A row holds the name, asset path, sampler, mutator, reader and play function. Without a sampler
// the asset file itself is the sound document, so a row needs one or the other. With an empty
// asset path, a ContentError during play fails the trial. The localization table is no JSON, so it
// is mutated as bytes.
const FuzzFormat FORMATS[] = {
    {"definitions", "definitions.json", nullptr, MutateJson, [](const std::string& text) { ImportDefinitions(text); },
     PlayDefinitions},
    {"snapshot", {}, SampleSnapshot, MutateJson, ReadJson, PlaySnapshot},
    {"atlas", "sheets/rifleman_player/TextureData.json", nullptr, MutateJson,
     [](const std::string& text) { SpriteSheet::ReadGroup(Json::Parse(text)); }, PlayAtlas},
    {"localization", "localization.csv", nullptr, MutateBytes,
     [](const std::string& text) { LocalizationTable(text).Find("Play", 1); }, PlayLocalization},
    {"envelope", {}, [](Driver&) { return std::string(CONVERSATION); }, MutateJson, ReadJson, PlayEnvelopes},
};

}  // namespace

// The span refers to a static array, so callers may keep it and the rows' addresses.
std::span<const FuzzFormat> FuzzFormats() { return FORMATS; }

}  // namespace tarnholt
