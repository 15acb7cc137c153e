/*
 * Builds the object trees of the shop's tiles and shelves and hands their parts to the controllers
 * that fill them later. Both kinds of tile come from MakeTile, which binds the tap and sets the
 * pointers that ShopItemCtrl::SetData writes through; the wide one also gets a contents panel. The
 * shelf keeps the narrow builder as its default row template, and its measures are chosen so that
 * a full row of either tile fits its grid exactly.
 */
#include "ui/shop/shop_item_ctrl.h"
#include "ui/shop/shop_set_item_ctrl.h"
#include "ui/theme/controls.h"

namespace tarnholt {
namespace {

using namespace Theme;

// Three of these and two gaps of 10 fill the 572 that the grid keeps of a shelf 592 wide.
constexpr Vec2 TILE{184, 160};
// Two of these and one gap of 10 fill the same 572.
constexpr Vec2 WIDE_TILE{281, 160};
constexpr float RIM = 5;
constexpr float NAME_HEIGHT = 24;
constexpr float PRICE_HEIGHT = 36;
constexpr float BOARD_HEIGHT = 14;

void AddMarks(ShopItemCtrl& tile, GameObject& face) {
    tile.BestDealComponent =
        &AddImage(face, "BestDealComponent", TopLeft(-3, 30, 62, 36), "shop/ribbon", Image::Mode::STRETCH).Object();
    AddText(*tile.BestDealComponent, "Text", Fill(3, 0, 9, 5), "BEST DEAL", LABEL.Sized(12).Wrapped())
        .style.lineHeight = 0.95f;

    tile.OfferPanel = &AddImage(face, "OfferPanel", BottomLeft(12, 12, 42, 42), "shop/seal").Object();
    // The tilt and the pulse then work about the seal's middle.
    tile.OfferPanel->pivot = Anchor::CENTER;
    tile.OfferPanel->rotation = -12;
    tile.DiscountText = &AddVerbatim(*tile.OfferPanel, "DiscountText", Fill(3), "", NUMBER.Sized(16));
    MakePulse(*tile.OfferPanel, 0.06f, 1.6f);
}

/// The picture takes that share of the niche's width, from its left.
ShopItemCtrl& MakeTile(GameObject& root, Vec2 size, float pictureShare, const Spot& amountSpot,
                       const Lettering& amount) {
    // Comes before MakeButton, which reads the size to work out the touch padding. ShopSetItemCtrl
    // also takes it as the tile's natural size.
    root.size = size;
    auto& tile = root.Add<ShopItemCtrl>();
    // The whole tile is the button. "Buy" further down is only a picture, so a tap anywhere on the
    // tile reaches OnClickThis.
    GameObject& face = *MakeButton(root).OnClick(tile, &ShopItemCtrl::OnClickThis).Face;
    AddImage(face, "Frame", Fill(), "ui/card", Image::Mode::SLICED);
    // The niche ends 28 above the tile's bottom while the price bar reaches up to 37, so the two
    // overlap and leave no gap.
    tile.BG = &AddImage(face, "BG", Fill(RIM, NAME_HEIGHT, RIM, PRICE_HEIGHT - 8), "ui/niche", Image::Mode::STRETCH);
    tile.Thumb = &AddImage(tile.BG->Object(), "Thumb", Share({0, 0}, {pictureShare, 1}, {6, 7, 6, 22}));
    tile.CenterText = &AddText(tile.BG->Object(), "CenterText", amountSpot, "", amount);

    GameObject& plate = AddPlate(face, "NamePlate", TopBand(RIM - 2, NAME_HEIGHT, 3, 3), Palette::CHARCOAL).Object();
    tile.RewardText = &AddText(plate, "RewardText", Fill(4, 0, 4, 0), "", LABEL.Sized(16));
    GameObject& button =
        AddImage(face, "Buy", BottomBand(1, PRICE_HEIGHT, 1, 1), "ui/button_green", Image::Mode::SLICED).Object();
    GameObject& well = AddPlate(button, "Well", Center(0, 2, 92, 25), Palette::INK.WithAlpha(0.6f)).Object();
    tile.PricePanel = &AddChip(well, "PricePanel", Sized(88, 24));
    AddMarks(tile, face);
    return tile;
}

}  // namespace

ShopItemCtrl& ShopItemCtrl::Build(GameObject& root) {
    return MakeTile(root, TILE, 1, BottomBand(10, 30, 6, 6), HEADING.Sized(22).Right());
}

ShopItemCtrl& ShopItemCtrl::BuildWide(GameObject& root) {
    // The niche is 271 wide. The picture ends at 0.58 * 271 - 6, about 151, just short of the
    // contents panel, which starts at 271 - 6 - 112 = 153.
    ShopItemCtrl& tile = MakeTile(root, WIDE_TILE, 0.58f, BottomRight(6, 9, 112, 22), LABEL);
    // Two cells of 54 and a gap of 3 take 111 of the 112, and two rows take 65 of the 66. Setting
    // this pointer is what makes SetData list the rewards.
    tile.ContentsPanel = &AddGrid(tile.BG->Object(), "ContentsPanel", TopRight(6, 11, 112, 66), {54, 31}, 3, 2);
    return tile;
}

ShopSetItemCtrl& ShopSetItemCtrl::Build(GameObject& root) {
    root.size = {WIDTH, HEIGHT};
    auto& shelf = root.Add<ShopSetItemCtrl>();
    shelf.ShopItem = {"ShopItem", ShopItemCtrl::Build};

    AddImage(root, "Board", BottomBand(0, BOARD_HEIGHT + 4), "shop/shelf", Image::Mode::STRETCH);
    GameObject& sign = AddImage(root, "Sign", Top(0, 0, 440, 32), "shop/sign", Image::Mode::STRETCH).Object();
    shelf.TitleText = &AddText(sign, "TitleText", Center(0, 0, 230, 28), "", HEADING.Sized(19));
    // The top inset is 208 - 160 - 14 = 34, which clears the sign's 32 and leaves the height of
    // one tile.
    GameObject& grid = AddGrid(root, "Offers", Fill(10, HEIGHT - TILE.y - BOARD_HEIGHT, 10, BOARD_HEIGHT), TILE, 10);
    shelf.Grid = grid.Get<GridLayout>();
    shelf.DataList = &grid.Add<DataListComponentCtrl>();
    return shelf;
}

}  // namespace tarnholt
