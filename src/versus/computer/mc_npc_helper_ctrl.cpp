/*
 * Runs the life of the computer opponent around its decision loop. CreateQuickGame picks a
 * nickname and schedules StartGame, which resets the purse, the clocks and the used-up flags and
 * then starts _Play on the match. The waits and loops are held as routines, and each is stopped
 * before it is replaced, so two never run side by side.
 */
#include "versus/computer/mc_npc_helper_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "battle/stage/stage_item_base_ctrl.h"
#include "engine/base/random.h"
#include "engine/platform/log.h"
#include "versus/match/multiplayer_controller.h"

namespace tarnholt {
namespace {

constexpr std::string_view NAMES[] = {"uneasinessnet",      "tacitdifference",   "wrathbatter",
                                      "dropletbriefcase",   "pioneerevil",       "kneepadsdarcy",
                                      "orbitcrewmate",      "machineoverhead",   "writhepage",
                                      "exclusiveeasington", "winterblog",        "camrosekool",
                                      "harmonicascheme",    "citricwizard",      "answeruncross",
                                      "raspingtrainer",     "follicleskid",      "thinchanged",
                                      "anxietyarnold",      "stubbedtwister",    "supplysubsidize",
                                      "woolyengland",       "missionblossom",    "coshefty",
                                      "skitclay",           "skiingbestow",      "tigeradvance",
                                      "erasercheck",        "zitdose",           "mensglaze",
                                      "identicalgreasily",  "zoeypathetic",      "lobblyangina",
                                      "wossprune",          "mustardtirade",     "hexapodhill",
                                      "compostexile",       "fetalsalami",       "drolsayfertile",
                                      "unhealthyfootnote",  "draftpetrified",    "unwatchedisraeli",
                                      "maintainrichard",    "helixchallenge",    "bunionwashing",
                                      "bankeroverfill",     "handclaspwhatever", "patterndoughy",
                                      "asymmetricsurcharge"};

/// In whole seconds.
constexpr int SHORTEST_WAIT = 3;
constexpr int LONGEST_WAIT = 4;
constexpr int DIFFICULTY_LEVELS = 10;
constexpr int STARTING_MONEY = 125;

}  // namespace

const std::span<const std::string_view> MC_NPCHelperCtrl::randomNames = NAMES;

MC_NPCHelperCtrl::MC_NPCHelperCtrl(MultiplayerController& match) : _match(match) {
    // The mask timer runs on the scene controller and calls back into this object, so it is
    // stopped here and in the destructor. A pending wait for the next battle goes on.
    SceneController::instance->OnMissionUnloadedEvent.Connect(this, [this] {
        _decisionSequence.Stop();
        _maskSequence.Stop();
    });
}

MC_NPCHelperCtrl::~MC_NPCHelperCtrl() {
    DestroyQuickGame();
    _maskSequence.Stop();
}

void MC_NPCHelperCtrl::CreateQuickGame() {
    opponent = {userId, std::string(Random::Rules().Pick(randomNames))};
    _match.UpdateUsers();
    _creationSequence.Stop();
    // The upper bound is exclusive, hence the + 1: the wait is 3 or 4 seconds.
    _creationSequence = _match.Invoke(Random::Rules().Int(SHORTEST_WAIT, LONGEST_WAIT + 1), [this] {
        // Cleared first, so that IsWaitingToStart reports no wait while the battle is starting.
        _creationSequence = {};
        StartGame();
    });
}

void MC_NPCHelperCtrl::StartGame() { StartGame(Random::Rules().Int(0, DIFFICULTY_LEVELS)); }

void MC_NPCHelperCtrl::StartGame(int difficultyLevel) {
    SceneController& battle = *SceneController::instance;
    if (battle.warStarted) return;
    _match.StartGame();

    _difficultyLevel = difficultyLevel;
    _moneyResource = STARTING_MONEY;
    _isMaskActivated = _isAircraftUsed = _isGasUsed = false;
    // Income is measured from here, so the first payment takes a full period: 2.8 seconds at
    // difficulty 4.
    _startTime = _lastMoneyResourceUpdateTime = Time::Now();
    // One past the last trench, because _AdvanceTrench decrements before it gives an order: with 3
    // trenches the first order goes to index 2.
    _lastOpenedTrenchIndex = battle.stage->TrenchCount();
    _decisionSequence.Stop();
    // Started after the resets above, since the loop works on those fields.
    _decisionSequence = _match.StartSequence(_Play());
    Log::Info("difficulty : {}", _difficultyLevel);
}

// Leaves the mask timer running, so masks already on still come off in time.
void MC_NPCHelperCtrl::DestroyQuickGame() {
    _creationSequence.Stop();
    _decisionSequence.Stop();
}

}  // namespace tarnholt
