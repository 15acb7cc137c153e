/*
 * Runs the selection on the stats panel: fills the card row, follows which item is chosen, and
 * hires or upgrades it. Init loads the rows, the card marked selected reports back through
 * SelectItem, and Refresh then redraws cards and sheet from _selectedItemId and type. A press of
 * the action button changes the game first and redraws afterwards. Previews of units are made on
 * first use, kept by item id, and switched on and off.
 */
#include "ui/army/units_stats_component_ctrl.h"

#include <algorithm>
#include <cmath>

#include "battle/controller/scene_controller.h"
#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "engine/time/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "ui/army/deck_window_ctrl.h"
#include "ui/army/troops_window_ctrl.h"
#include "ui/army/unit_item_button_ctrl.h"
#include "ui/campaign/campaign_lobby_window_ctrl.h"
#include "ui/framework/ui_controller.h"
#include "ui/shop/shop_window_ctrl.h"
#include "ui/widgets/armature_ui_prefab_ctrl.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt {
namespace {

using Type = UnitsStatsComponentCtrl::Type;

void AddButtons(DataListComponentOptions& rows, int catalogId, Type type) {
    for (const int id : Items::instance->GetCatalog(catalogId)) {
        if (id == Data::SceneItemIDs::MASK || id == Data::BoosterPackItemIDs::REINFORCEMENT) continue;
        auto& row = rows.Add<UnitItemButtonOptions>(id);
        row.type = type;
        // The size already counts the row just added, so 1 means the first row of the whole list.
        // When boosters follow the troops, the first booster finds a larger size and stays
        // unselected, which leaves one selected row. Skipped ids add no row and do not count.
        row.selected = type == Type::TRUCK ? id == LocalStore::instance->GetSelectedTruck() : rows.list.size() == 1;
    }
}

bool IsAnyPopupOpen() {
    return std::ranges::any_of(WindowController::instance->PopupOverlay->Children(), [](const auto& child) {
        const auto* window = child->template Get<ClosableWindowCtrl>();
        return window && window->IsOpen();
    });
}

/// Draws the eye to an object: it swells, and settles back.
void Bounce(Component& owner, GameObject& object, float swell) {
    // The scale starts at its largest and falls back to 1: a swell of 0.4 gives 1.4 at t = 0, 1.2
    // at 0.5 and 1 at the end.
    Tween(owner, {.duration = 0.5f, .ease = Ease::OUT_ELASTIC, .clock = Clock::REAL},
          [&object, swell](float t) { object.scale = Vec2(1 + swell * (1 - t)); });
}

}  // namespace

void UnitsStatsComponentCtrl::OnCreate() {
    for (GameObject* part : {UnlockedInfoPanel, NeedPlayerRankPanel, TopLevelPanel, ActionPanel, DropCostPanel,
                             LevelPanel, Ray, ArmatureUI, BoosterPreview}) {
        // A panel without a preview or booster picture leaves some of these null.
        if (part) part->SetActive(false);
    }
    _ShowStats(0, 0);
}

// Whatever was under way when the panel was hidden has been cut short.
void UnitsStatsComponentCtrl::OnEnable() {
    // A bounce that was cut short would otherwise leave its object enlarged.
    for (GameObject* part : {LevelPanel, &CostItem->Object(), ArmatureUIPrefabPlaceHolder}) {
        if (part) part->scale = {1, 1};
    }
    // HideActivedArmatureUIPrefab may have switched the preview off, and the sequence that should
    // bring it back may have been cut short too.
    if (_activePreview) _activePreview->SetActive(true);
    if (type != Type::TRUCK) Refresh();
}

void UnitsStatsComponentCtrl::Init(Type panelType) {
    type = panelType;
    // Cleared before the rows load. Otherwise a first card with the same id as the old selection
    // would be turned away by SelectItem, and the sheet would not be redrawn.
    _selectedItemId = NO_ITEM;
    _selectedItem = nullptr;
    for (GameObject* decoration : {Ray, ArmatureUI}) {
        if (decoration) decoration->SetActive(panelType == Type::TROOP);
    }
    if (DataList) _LoadButtons();
}

void UnitsStatsComponentCtrl::_LoadButtons() {
    DataListComponentOptions rows(UnitItemButton);
    // A TROOP panel passes through both statements and gets troops followed by boosters; the other
    // two types get one catalog.
    if (type == Type::TROOP) AddButtons(rows, Data::CatalogIDs::TROOPS, Type::TROOP);
    type == Type::TRUCK ? AddButtons(rows, Data::CatalogIDs::TRUCKS, Type::TRUCK)
                        : AddButtons(rows, Data::CatalogIDs::BOOSTERS, Type::BOOSTERS);
    DataList->SetData(rows);
    if (auto* view = DataList->Object().GetInParent<ScrollView>()) view->ScrollTo(0);
}

void UnitsStatsComponentCtrl::SelectItem(UnitItemButtonCtrl& button) {
    if (!SceneController::instance || button.itemId == _selectedItemId) return;
    // Taken from the card, since a booster can be picked in the troop list, and Refresh chooses
    // the sheet by this type.
    type = button.type;
    if (_selectedItem) _selectedItem->selected = false;
    _selectedItem = &button;
    button.selected = true;
    _selectedItemId = button.itemId;
    Refresh();
}

void UnitsStatsComponentCtrl::SelectItem(int itemId) {
    if (itemId == NO_ITEM) return;
    if (auto* button = DataList ? DataList->GetItem<UnitItemButtonCtrl>(itemId) : nullptr) return SelectItem(*button);
    // With no card for the id, type stays as it was, so the id must belong to the panel's present
    // type.
    _selectedItemId = itemId;
    Refresh();
}

void UnitsStatsComponentCtrl::OnClickActionButton() {
    if (_selectedItemId == NO_ITEM) return;
    const bool succeeded =
        type == Type::BOOSTERS ? SceneController::instance->UpgradeBooster(_selectedItemId) : _HireOrUpgrade();

    // The lobby and an active deck window are refreshed after a failed attempt as well.
    if (CampaignLobbyWindowCtrl::instance) CampaignLobbyWindowCtrl::instance->Refresh();
    if (DeckWindowCtrl::instance && DeckWindowCtrl::instance->IsActive()) DeckWindowCtrl::instance->Refresh();
    if (succeeded) {
        // Redrawn first, so that the level plate already shows the new level when it bounces.
        Refresh();
        _Celebrate();
    } else {
        Bounce(*this, CostItem->Object(), 0.4f);
    }
}

bool UnitsStatsComponentCtrl::_HireOrUpgrade() {
    SceneController& game = *SceneController::instance;
    // Asked before the call, because a successful hire changes the answer and the window below is
    // closed for hires only.
    const bool isHire = !LocalStore::instance->IsTroopHired(_selectedItemId);
    const bool succeeded = isHire ? game.HireTroop(_selectedItemId) : game.UpgradeItem(_selectedItemId);
    if (auto* window = Object().GetInParent<TroopsWindowCtrl>()) {
        window->RefreshBadge();
        if (isHire && succeeded && window->isMiniWindow) window->Close();
    }
    ShopWindowCtrl::isopen = false;
    return succeeded;
}

void UnitsStatsComponentCtrl::_Celebrate() {
    Bounce(*this, *LevelPanel, 0.5f);
    if (ArmatureUIPrefabPlaceHolder) Bounce(*this, *ArmatureUIPrefabPlaceHolder, 0.15f);
}

void UnitsStatsComponentCtrl::ShowArmatureUIPrefab(int itemId) {
    if (!ArmatureUIPrefabPlaceHolder) return;
    // The subscript adds an empty handle for a new id. If there is no prefab, the handle stays
    // empty, the old preview is still hidden and nothing replaces it.
    Handle<GameObject>& preview = _previews[itemId];
    if (!preview) {
        if (const auto model = UIController::GetArmatureUIPrefabById(itemId)) {
            preview = &model.Instantiate(*ArmatureUIPrefabPlaceHolder, false).Object();
        }
    }
    // Hiding comes before showing: when the same item is shown again both handles name one object,
    // and the reverse order would leave it hidden.
    if (_activePreview) _activePreview->SetActive(false);
    _activePreview = preview;
    if (preview) preview->SetActive(true);
}

void UnitsStatsComponentCtrl::HideActivedArmatureUIPrefab() {
    if (!_activePreview) return;
    _activePreview->SetActive(false);
    // Stops an earlier wait, so that one sequence at most is left to restore the preview.
    _previewRestore.Stop();
    _previewRestore = StartSequence(_RestorePreviewAfterPopups());
}

Sequence UnitsStatsComponentCtrl::_RestorePreviewAfterPopups() {
    do {
        // Waits a frame before the first look, which gives a popup requested in this frame time to
        // open.
        co_await NextFrame();
    } while (IsAnyPopupOpen());
    if (_activePreview) _activePreview->SetActive(true);
}

}  // namespace tarnholt
