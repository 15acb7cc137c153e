/*
 * Lays out the sheet that lists the boosters: a dialog with a close button, a grid and a footer.
 * The grid is filled once, while the window is built, from the catalogue and the item definitions.
 */
#include "core/definitions/items.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/booster_pack_purchase_window_ctrl.h"
#include "ui/theme/theme.h"

namespace tarnholt {

using namespace Theme;

namespace {

void AddBooster(GameObject& grid, const Data::BoosterPackItemData& booster) {
    GameObject& cell = AddGroup(grid, "Booster");
    // The texts begin at 80, 8 units beside the 72-unit tile. The name takes 24 units from 2 down
    // and so ends at 26, where the description starts.
    GameObject& tile = AddPanel(cell, "Tile", Left(0, 0, 72, 72), Material::CANVAS);
    AddImage(tile, "Icon", Fill(8)).sprite = UIController::GetSpriteByName(booster.spriteName);
    AddText(cell, "Name", TopBand(2, 24, 80), booster.name, INK_TITLE.Sized(17).Left());
    AddText(cell, "Description", Fill(80, 26, 0, 0), booster.description, INK_BODY.Sized(14).Aligned(Anchor::TOP_LEFT));
}

}  // namespace

BoosterPackPurchaseWindowCtrl& BoosterPackPurchaseWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<BoosterPackPurchaseWindowCtrl>();
    const Dialog dialog = MakeDialog(window, {640, 300}, "BOOSTERS");
    AddCloseButton(dialog.frame).OnClick(window, &ClosableWindowCtrl::Close);
    GameObject& grid = AddGrid(dialog.body, "Boosters", Fill(0, 0, 0, 28), {290, 86}, MARGIN, 2);
    for (const int boosterId : Items::instance->GetCatalog(Data::CatalogIDs::BOOSTERS)) {
        // A catalogue id without a definition is skipped and leaves no empty cell.
        if (const auto* booster = Items::instance->GetBoosterPackItem(boosterId)) AddBooster(grid, *booster);
    }
    AddText(dialog.body, "Footer", BottomBand(0, 22), "Find boosters in crates and in the shop.", INK_LABEL);
    return window;
}

}  // namespace tarnholt
