/*
 * Fills one shelf with the offers of a catalog and sizes the shelf to them. Refresh picks a single
 * template for the whole row, rebuilds the list, and then has _FitTo set the grid's columns and
 * the shelf's height.
 */
#include "ui/shop/shop_set_item_ctrl.h"

#include "core/definitions/items.h"
#include "core/utils/scene_utils.h"
#include "engine/ui/layout.h"
#include "ui/framework/ui_controller.h"
#include "ui/shop/shop_ids.h"

namespace tarnholt {
namespace {

/// Tiles give up this much of their width rather than start another row.
constexpr float NARROWEST_SHARE = 0.72f;

}  // namespace

void ShopSetItemCtrl::SetData(const UIBehaviourOptions& data) {
    listId = data.id;
    Refresh();
}

void ShopSetItemCtrl::Refresh() {
    const Data::MarketItemData* set = Items::instance->GetMarketItem(listId);
    const std::vector<int> offerIds = Items::instance->GetCatalog(listId);
    DataListComponentOptions offers(_ChooseTemplate(offerIds));
    for (const int offerId : offerIds) offers.Add(offerId);
    DataList->Clear();
    DataList->SetData(offers);
    Utils::ChangeText(TitleText, set ? set->name : "");
    // An empty shelf has no first tile to measure, and std::clamp in _FitTo needs at least one
    // tile for its upper bound.
    if (offerIds.empty()) return;

    if (_tileSize.x == 0) _tileSize = DataList->GetItem(offerIds.front())->Object().size;
    _FitTo(_tileSize, static_cast<int>(offerIds.size()));
}

// The first bundle's prefab name decides for the whole shelf. An unknown offer or name falls back
// to the narrow tile.
RowTemplate ShopSetItemCtrl::_ChooseTemplate(const std::vector<int>& offerIds) const {
    if (listId != ShopSetIDs::BUNDLES || offerIds.empty()) return ShopItem;
    const Data::ShopItemData* first = Items::instance->GetShopItem(offerIds.front());
    const RowTemplate named = first ? UIController::GetShopItemTemplateByName(first->prefabName) : RowTemplate();
    return named ? named : ShopItem;
}

void ShopSetItemCtrl::_FitTo(Vec2 tileSize, int tileCount) {
    const Vec2 gap = Grid->spacing;
    // With one gap added, each column takes exactly its width plus a gap. For a grid of 572 the
    // room is 582: tiles of 184 may shrink to 132.48, so up to 4 columns fit, each 135.5 wide;
    // tiles of 281 get 2 at full width.
    const float room = Grid->Object().Size().x + gap.x;
    Grid->columns = std::clamp(static_cast<int>(room / (tileSize.x * NARROWEST_SHARE + gap.x)), 1, tileCount);
    Grid->cellSize = {std::min(tileSize.x, room / static_cast<float>(Grid->columns) - gap.x), tileSize.y};
    // With 4 columns, 4 tiles need no further row and 5 need one, which adds 160 + 10 to the
    // height.
    const int furtherRows = (tileCount - 1) / Grid->columns;
    Object().size.y = HEIGHT + static_cast<float>(furtherRows) * (tileSize.y + gap.y);
}

}  // namespace tarnholt
