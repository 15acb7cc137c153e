#include <fmt/core.h>

#include "battle/controller/scene_controller.h"
#include "drive/gallery/window_scenes.h"
#include "engine/ui/scroll_view.h"
#include "ui/campaign/missions_window_ctrl.h"
#include "ui/framework/data_list_component_ctrl.h"
#include "ui/framework/ui_controller.h"

namespace tarnholt {
namespace {

/// Opens the map and taps those controls in turn.
std::function<void(Driver&)> OnMap(std::vector<std::string> controls = {}) {
    return [controls = std::move(controls)](Driver& driver) {
        driver.Tap("MissionsButton");
        for (const std::string& control : controls) driver.Tap("MissionsWindow/" + control);
    };
}

/// Opens the map and moves its list until the start of that set lies so far past its left edge, as a finger leaves
/// it. The map first settles on its selected mission, which would otherwise take the list back.
std::function<void(Driver&)> OnMapScrolled(int set, float past) {
    return [set, past](Driver& driver) {
        OnMap()(driver);
        driver.Wait(0.5);
        ScrollView& list = *MissionsWindowCtrl::instance->ScrollView;
        const GameObject* row =
            MissionsWindowCtrl::instance->DataList->Object().Find(fmt::format("CampaignSetItem_{}", set));
        if (!row) throw DriveFailure(fmt::format("the map shows no set {}", set));
        list.ScrollTo(list.Offset() + row->WorldRect().min.x - list.Object().WorldRect().min.x + past);
        driver.Wait(0.5);
    };
}

std::function<void(Driver&)> AfterBattle(int mission, bool victory) {
    return [=](Driver& driver) {
        EnterBattle(driver, mission);
        victory ? SceneController::instance->Victory() : SceneController::instance->Defeated();
        driver.Wait(0.5);
    };
}

std::function<void(Driver&)> AtRank(int rank) {
    return [rank](Driver&) { UIController::instance->ShowNewRankWindow(rank); };
}

}  // namespace

WindowScenes CampaignScenes() {
    return {
        {"map", OnMap(), {{"wins_location_1", 29}}},
        {"map_scrolled", OnMapScrolled(3, 40), {{"wins_location_1", 29}}},
        {"map_scrolled_first", OnMapScrolled(0, 60), {{"wins_location_1", 4}}},
        {"map_scrolled_resized",
         OnMapScrolled(3, 90),
         {{"wins_location_1", 29}},
         Data::ENVIRONMENT::PRODUCTION,
         PixelSize{900, 720}},
        {"map_first_play", OnMap(), {{"wins_location_1", 12}, {"tutorial_tooltip_mission_play_button", 0}}},
        {"map_video", OnMap({"VideoButton"})},
        {"map_sections", OnMap(), {{"wins_location_1", 70}, {"coldwar_unlocked", 1}}},
        {"map_locations", OnMap({"LocationsButton"}), {{"location_2_unlocked", 1}}},
        {"map_locked", OnMap({"LocationsButton", "LocationItem_450"})},
        {"map_bosses", OnMap({"BossesTab"}), {{"xp", 4000}, {"boss_level_554", 6}}},
        {"map_challenges", OnMap({"ChallengesTab"})},
        {"lobby", OnMap({"TeamButton"}), {{"new_unit_unlocked_flag_for_lobby_window", 1}}},
        {"loading_mission", OnMap({"PlayButton"})},
        {"loading_boss", OnMap({"BossesTab", "BossItem_554/FightButton"})},
        {"pause",
         [](Driver& driver) {
             EnterBattle(driver, 27);
             UIController::instance->ShowPauseWindow();
         }},
        {"result_victory", AfterBattle(30, true), {{"wins_location_1", 29}}},
        {"result_defeat", AfterBattle(27, false)},
        {"new_rank", AtRank(8)},
        {"new_rank_top", AtRank(39)},
    };
}

}  // namespace tarnholt
