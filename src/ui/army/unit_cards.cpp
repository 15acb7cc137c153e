/*
 * Holds what the windows with unit cards have in common: filling a card from the player store,
 * putting rows in order, and building the scrolling grid. The grid's shape is not fixed by its
 * callers. A component beside the layout recomputes columns and cell size in LateUpdate from the
 * visible cards and the room, so lists may change at any time without telling it.
 */
#include "ui/army/unit_cards.h"

#include <algorithm>

#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "core/utils/item_rules.h"
#include "core/utils/scene_utils.h"
#include "ui/framework/ui_controller.h"
#include "ui/theme/controls.h"
#include "ui/widgets/card_view.h"

namespace tarnholt {
namespace {

constexpr float CARD_GAP = 5;
/// Room for the marks that stand out from a card's corner.
constexpr float GRID_PADDING = 5;
constexpr float NARROWEST_CARD = 70;
constexpr float WIDEST_CARD = 128;
// A card's height over its width.
constexpr float FLATTEST_CARD = 0.8f;
constexpr float TALLEST_CARD = 1.1f;

/// Chooses the columns and the cell of the grid beside it.
class CardGridFit : public Component {
    void LateUpdate() override {
        const auto count = static_cast<int>(
            std::ranges::count_if(Object().Children(), [](const auto& card) { return card->IsActiveSelf(); }));
        const Vec2 room = Object().Parent()->Size() - Vec2(2 * GRID_PADDING);
        // n cells with n - 1 gaps fill the length: 295 in 3 parts gives 300 / 3 - 5 = 95, and 3 *
        // 95 + 2 * 5 is 295 again.
        const auto share = [](float length, int parts) {
            return (length + CARD_GAP) / static_cast<float>(parts) - CARD_GAP;
        };
        const auto cellFor = [&](int columns) {
            // The division rounds the rows up, and an empty list counts as one row, so share never
            // divides by zero.
            return Vec2{share(room.x, columns), share(room.y, std::max(1, (count + columns - 1) / columns))};
        };
        const auto fits = [](Vec2 cell) { return cell.x <= WIDEST_CARD && cell.y >= cell.x * FLATTEST_CARD; };

        // Columns are added until the cell fits or one more would make it narrower than 70. For 8
        // cards in 400 by 200, three columns give a width of 130, which is too wide; four give
        // 96.25 by 97.5 in two rows, which fits.
        int columns = 1;
        while (!fits(cellFor(columns)) && cellFor(columns + 1).x >= NARROWEST_CARD) ++columns;
        const Vec2 cell = cellFor(columns);
        auto& grid = *Object().Get<GridLayout>();
        grid.columns = columns;
        // If no number of columns fits, the clamp raises the height to 0.8 of the width, and the
        // rows run past the room and scroll.
        grid.cellSize = {cell.x, std::clamp(cell.y, cell.x * FLATTEST_CARD, cell.x * TALLEST_CARD)};
    }
};

}  // namespace

void ShowUnit(CardView& card, const Data::SceneItemData& unit) {
    const LocalStore& store = *LocalStore::instance;
    card.Thumb->sprite = UIController::GetSpriteByName(unit.renderData.thumbName);
    Utils::ChangeText(card.Caption, unit.name);
    card.SetLocked(Utils::IsItemLocked(unit.itemId));
    // New means unlocked but not yet hired.
    card.NewIndicator->SetActive(!store.IsTroopHired(unit.itemId) && store.IsTroopUnlocked(unit.itemId));
}

void ShowProgress(CardView& card, int unitId, bool isShown) {
    LocalStore& store = *LocalStore::instance;
    card.SetLevel(isShown ? store.GetItemLevel(unitId) : 0);
    card.UpgradeNotification->SetActive(isShown && store.IsTroopHired(unitId) &&
                                        std::ranges::count(Items::instance->GetUpgradeAvailableUnits(), unitId) > 0);
}

void KeepDeckManned() {
    // The deck gets a soldier only when it is empty; a deck with any unit is left as it is.
    if (LocalStore::instance->GetDeck().empty()) LocalStore::instance->AddToDeck(Data::SceneItemIDs::SOLDIER);
}

void ShowOnly(DataListComponentCtrl& list, const DataListComponentOptions& rows) {
    list.Clear();
    list.SetData(rows);
    // Moving each row to the end in turn leaves them in the order of rows.list, wherever SetData
    // had put them.
    for (const auto& row : rows.list) list.GetItem(row->id)->Object().SetAsLastSibling();
}

GameObject& AddVacancy(GameObject& parent, std::string name) {
    using namespace Theme;
    GameObject& well = AddPanel(parent, std::move(name), Fill(1), Material::INSET);
    AddImage(well, "Stencil", Fill(14), "army/vacancy");
    return well;
}

GameObject& AddTick(CardView& card) {
    using namespace Theme;
    // The tick stands out 3 beyond the corner, within the grid's padding of 5. It starts hidden,
    // and showing it is up to the caller.
    GameObject& tick = AddImage(*card.Control->Face, "ToggleGraphic", TopLeft(-3, -3, 26, 26), "army/chosen").Object();
    tick.SetActive(false);
    return tick;
}

DataListComponentCtrl& AddCardGrid(GameObject& parent, std::string name, const Theme::Spot& spot) {
    GameObject& content =
        ScrollView::AddTo(Theme::AddGroup(parent, std::move(name), spot), ScrollView::Axis::VERTICAL).Content();
    auto& grid = content.Add<GridLayout>(Vec2(NARROWEST_CARD), Vec2(CARD_GAP));
    grid.padding = Insets::All(GRID_PADDING);
    grid.alignment = Anchor::TOP_LEFT;
    grid.fitHeight = true;
    // CardGridFit looks up the GridLayout on its own object and measures the parent, so it must
    // sit on the scrolled content. It replaces the cell size given above.
    content.Add<CardGridFit>();
    return content.Add<DataListComponentCtrl>();
}

}  // namespace tarnholt
