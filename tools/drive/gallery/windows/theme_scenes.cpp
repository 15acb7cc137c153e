#include "core/definitions/items.h"
#include "core/utils/scene_utils.h"
#include "drive/gallery/window_scenes.h"
#include "ui/framework/ui_controller.h"
#include "ui/main_menu/main_menu_window_ctrl.h"
#include "ui/theme/theme.h"
#include "ui/widgets/armature_ui_prefab_ctrl.h"
#include "ui/widgets/card_view.h"
#include "ui/widgets/notify_button_ctrl.h"
#include "ui/widgets/progress_panel_ctrl.h"
#include "ui/widgets/resource_item_ctrl.h"
#include "ui/widgets/reward_item_ctrl.h"
#include "ui/widgets/state_changer_ctrl.h"
#include "ui/widgets/tab_component_ctrl.h"

namespace tarnholt {
namespace {

using namespace Theme;
using namespace Data::ResourceIDs;

GameObject& OpenBlankScreen(unsigned chrome) {
    MainMenuWindowCtrl::instance->Close();
    GameObject* room = nullptr;
    const auto build = [&room](GameObject& root) -> ClosableWindowCtrl& {
        auto& window = root.Add<ClosableWindowCtrl>();
        room = &MakeScreen(window, "THEME");
        return window;
    };
    WindowController::instance->ShowWindow({"SamplerWindow", build}, MakeOptions(Show::BG | Show::NAVIGATION | chrome));
    return *room;
}

void AddCards(GameObject& room) {
    MakeTabs(AddGroup(room, "Tabs", TopBand(0, 40, 12)).Add<TabComponentCtrl>(),
             {{"First", "TROOPS"}, {"Second", "DECK"}});
    GameObject& shelf = AddPanel(room, "Shelf", TopBand(39, 98));
    GameObject& row = AddScrollList(shelf, "List", Fill(12, 4, 12, 4), ScrollView::Axis::HORIZONTAL, 6).view.Content();
    int index = 0;
    for (const int unitId : Items::instance->GetRecruitableUnits()) {
        const Data::SceneItemData& unit = *Items::instance->GetSceneItemById(unitId);
        CardView& card = MakeCard(AddGroup(row, "Card", Sized(104, 78)));
        card.Thumb->sprite = UIController::GetSpriteByName(unit.renderData.thumbName);
        card.SetSelected(index == 0);
        card.SetLevel(3 - index);
        card.UpgradeNotification->SetActive(index == 1);
        card.NewIndicator->SetActive(index == 3);
        card.SetLocked(++index > 5);
        Utils::ChangeText(card.Caption, "Name");
    }
}

void AddControls(GameObject& sheet) {
    GameObject& buttons = AddRow(sheet, "Buttons", TopBand(16, 48));
    for (const Finish finish : {Finish::GREEN, Finish::RED, Finish::BRASS, Finish::STEEL, Finish::CANVAS}) {
        AddButton(buttons, "Button", Sized(96, 48), "OK", finish);
    }
    AddBadge(AddButton(buttons, "Video", Sized(112, 48), "OK", Finish::GREEN, "icons/video"))
        .ShowNotificationComponent(true, "2");
    AddButton(buttons, "Disabled", Sized(96, 48), "OK").SetInteractable(false);

    GameObject& prices = AddRow(sheet, "Prices", TopBand(74, 80));
    AddPriceButton(prices, "Stacked", Sized(144, 80), "UPGRADE").price.SetData({COINS, 1500});
    AddPriceButton(prices, "Flat", Sized(180, 48), "PLAY", Finish::RED).price.SetData({FUEL, 2, false});
    AddToggle(prices, "On", Sized(72, 40));
    AddToggle(prices, "Off", Sized(72, 40)).state.ChangeState(false);
    AddTextField(prices, "Field", Sized(150, 40), "Name");
    prices.Instantiate("RewardItem", RewardItemCtrl::Build).SetData({COINS, 250, 2});

    GameObject& meters = AddRow(sheet, "Meters", BottomBand(22, 40));
    AddBar(meters, "Bar", Sized(150, 18)).SetProgress(0.6f);
    AddTag(meters, "Tag", Sized(72, 24), "LEVEL");
    for (const int itemId : {COINS, XP, Data::CrateIDs::MILITARY, Data::BoosterPackItemIDs::SHIELD})
        AddRewardChip(meters, itemId, 25);
    AddChip(meters, "Chip", Sized(0, 24)).SetData({COURAGE, 10});
}

void ShowSampler(Driver&) {
    GameObject& room = OpenBlankScreen(Show::RESOURCES);
    AddCards(room);
    AddControls(AddPanel(room, "Sheet", Fill(0, 143, 0, 0), Material::PAPER));
}

void ShowPreviews(Driver& driver) {
    GameObject& grid = AddGrid(OpenBlankScreen(Show::PLAIN), "Previews", Fill(), {92, 88}, 6);
    for (const int catalog : {Data::CatalogIDs::TROOPS, Data::CatalogIDs::TRUCKS}) {
        for (const int unitId : Items::instance->GetCatalog(catalog)) {
            const auto preview = UIController::GetArmatureUIPrefabById(unitId);
            if (preview)
                preview.Instantiate(AddGroup(AddPanel(grid, "Cell", {}, Material::CANVAS), "Holder", Fill(10)));
        }
    }
    driver.Wait(1.6);
}

}  // namespace

WindowScenes ThemeScenes() { return {{"theme", ShowSampler}, {"previews", ShowPreviews}}; }

}  // namespace tarnholt
