#include "battle/controller/scene_controller.h"
#include "battle/figures/figure_armature.h"
#include "core/item_ids.h"
#include "core/store/local_store.h"
#include "engine/animation/armature.h"
#include "ui/shop/fuel_video.h"
#include "ui/shop/purchase_item_window_ctrl.h"
#include "ui/shop/shop_set_item_ctrl.h"
#include "ui/shop/shop_window_ctrl.h"
#include "ui/theme/showcase.h"
#include "ui/theme/theme.h"
#include "ui/widgets/resource_item_ctrl.h"

namespace tarnholt {
namespace {

using namespace Theme;

constexpr float STORE_WIDTH = ShopSetItemCtrl::WIDTH + 16;
constexpr float STALL_WIDTH = 170;
/// The room that the caption of the video button leaves for the film on its corner.
constexpr float FILM_ROOM = 19;
constexpr float SHELF_PADDING = 6;
constexpr float POPUP_FOOT = 54;
constexpr float POPUP_HEAD = 46;
constexpr float POPUP_RIM = 10;
constexpr float ONE_SHELF_HEIGHT = ShopSetItemCtrl::HEIGHT + 2 * SHELF_PADDING + 4;
/// A popup with more than one shelf shows the top of the second.
constexpr float TALL_POPUP_HEIGHT = 392;

void AddShelves(ShopWindowCtrl& shop, GameObject& parent, const Spot& spot) {
    GameObject& wall = AddPlate(parent, "Store", spot, Palette::INK).Object();
    AddImage(wall, "Planks", Fill(2), "shop/planks", Image::Mode::STRETCH);
    shop.MiddleContainer = &AddGroup(wall, "MiddleContainer", Fill(2));
    const ScrollList shelves = AddScrollList(*shop.MiddleContainer, "ScrollView", Fill(), ScrollView::Axis::VERTICAL);
    shelves.layout.padding = {0, SHELF_PADDING, 0, SHELF_PADDING};
    shop.ScrollView = &shelves.view;
    shop.DataList = &shelves.list;
    shop.ShopSetItem = {"ShopSetItem", ShopSetItemCtrl::Build};
}

void AddVideoButton(ShopWindowCtrl& shop, GameObject& parent, const Spot& spot) {
    const PriceButton video = AddPriceButton(parent, "video", spot, "Free fuel", Finish::BRASS);
    video.button.OnClick(shop, &ShopWindowCtrl::OnClickWatchButton);
    video.price.SetData({Data::ResourceIDs::FUEL, FUEL_PER_VIDEO});
    AddImage(*video.button.Face, "Film", TopLeft(-18, -18, 30, 30), "icons/video").Object().rotation = 10;
    // The caption keeps clear of the film on the corner: beside the price it starts after it; over a price across the
    // button it gives up as much on both sides, so that it stays in the middle, and keeps a little room above the
    // price.
    GameObject& caption = video.button.Text->Object();
    const GameObject& well = *video.price.Object().Parent();
    const bool stacked = well.anchorMin.x != well.anchorMax.x;
    caption.size.x -= FILM_ROOM;
    caption.position.x += stacked ? 0 : FILM_ROOM / 2;
    if (stacked) {
        caption.size.y -= 2;
        caption.position.y += 1;
    }
    shop.video = &video.button.Object();
}

void AddStall(ShopWindowCtrl& shop, GameObject& room) {
    GameObject& stall = AddPanel(room, "Stall", LeftBand(0, STALL_WIDTH));
    GameObject& scene = AddPlate(stall, "Scene", Fill(7), Palette::INK).Object();
    GameObject& inside = AddGroup(scene, "Inside", Fill(2));
    inside.clipsChildren = true;
    AddImage(inside, "Back", Bottom(0, 0, 152, 520), "shop/stall_back");
    Armature& keeper = AddFigureArmature(AddGroup(inside, "Quartermaster", Bottom(-12, 4, 0, 0)), "officer");
    keeper.unitsPerWorld = 0.95f;
    keeper.Play("Idle");
    AddImage(inside, "Counter", Bottom(0, 0, 152, 160), "shop/stall_counter");
    AddImage(inside, "Awning", Top(0, 0, 152, 56), "shop/stall_awning");
    AddVideoButton(shop, stall, Bottom(0, 16, 154, 74));
}

/// The popup's shade hides the chrome's counters, so it keeps its own. Over a battle only that of fuel is missing.
void AddPurse(ShopWindowCtrl& shop, GameObject& frame) {
    GameObject& row = AddRow(frame, "Purse", BottomLeft(16, 12, 360, 34), MARGIN, Anchor::LEFT);
    const auto add = [&](int itemId, Signal<>& changed, int (LocalStore::*count)() const) {
        ResourceItemCtrl& chip = AddRewardChip(row, itemId, (*LocalStore::instance.*count)(), 34);
        changed.Connect(&shop, [&chip, itemId, count] { chip.SetData({itemId, (*LocalStore::instance.*count)()}); });
    };
    LocalStore& store = *LocalStore::instance;
    if (!SceneController::instance->IsWarRunning()) {
        add(Data::ResourceIDs::CASH, store.OnChangeCashCountEvent, &LocalStore::cashCount);
        add(Data::ResourceIDs::COINS, store.OnChangeCoinCountEvent, &LocalStore::coinCount);
    }
    add(Data::ResourceIDs::FUEL, store.OnChangeFuelCountEvent, &LocalStore::fuelCount);
}

}  // namespace

ShopWindowCtrl& ShopWindowCtrl::Build(GameObject& root) {
    auto& shop = root.Add<ShopWindowCtrl>();
    GameObject& room = AddGroup(MakeScreen(shop, "SHOP"), "Middle", Share({0.5f, 0}, {0.5f, 1}));
    room.size.x = STALL_WIDTH + 6 + STORE_WIDTH;
    AddStall(shop, room);
    AddShelves(shop, AddPanel(room, "Frame", RightBand(0, STORE_WIDTH)), Fill(6));
    return shop;
}

ShopWindowCtrl& ShopWindowCtrl::BuildPopup(GameObject& root) {
    auto& shop = root.Add<ShopWindowCtrl>();
    shop.isInternalWindow = true;
    AddShade(root);
    GameObject& frame = AddPanel(root, "Frame", Center(0, -24, STORE_WIDTH + 8, TALL_POPUP_HEIGHT));
    MakeAnimated(shop, &frame);
    // Over a battle the foot is needed only by a player who may be short of fuel.
    const bool hasFoot = isopen || !SceneController::instance->IsWarRunning();
    const float foot = hasFoot ? POPUP_FOOT : POPUP_RIM;
    shop.OnRefreshed.Connect(&shop, [&frame, foot](int shelves) {
        frame.size.y = shelves > 1 ? TALL_POPUP_HEIGHT : POPUP_HEAD + ONE_SHELF_HEIGHT + foot;
    });

    AddText(frame, "TitleText", TopBand(6, 38, 36, 36), "SHOP", TITLE.Sized(25));
    AddShelves(shop, frame, Fill(POPUP_RIM, POPUP_HEAD, POPUP_RIM, foot));
    if (hasFoot) AddPurse(shop, frame);
    AddVideoButton(shop, frame, BottomRight(12, 7, 220, 44));
    AddCloseButton(frame).OnClick(shop, &ShopWindowCtrl::Close);
    return shop;
}

PurchaseItemWindowCtrl& PurchaseItemWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<PurchaseItemWindowCtrl>();
    // It must not linger behind the crate that it has just sold.
    window.waitsForCrate = false;
    const Dialog dialog = MakeDialog(window, {570, 296}, "SHOP");
    window.TitleText = dialog.title;
    const Showcase showcase = AddShowcase(dialog.body, Left(0, 0, 200, 212), {}, WHITE);
    window.BG = &showcase.light;
    window.Image = &showcase.picture;

    GameObject& text = AddGroup(dialog.body, "Details", Fill(212, 0, 0, 0));
    window.DescriptionText = &AddText(text, "DescriptionText", TopBand(0, 62), "", INK_BODY.Sized(18));
    AddSolid(text, "Rule", TopBand(66, 1.5f, 10, 10), Palette::RULE);
    window.RewardsLabel = &AddText(text, "RewardsLabel", TopBand(72, 22), "", INK_LABEL.Sized(16));
    window.RewardsPanel = &AddRow(text, "RewardsPanel", TopBand(98, 42), 5);
    window.ContentsPanel = &AddRow(text, "ContentsPanel", TopBand(98, 42), 6);
    const PriceButton buy = AddPriceButton(text, "BuyButton", Bottom(0, 0, 230, 56), "BUY");
    buy.button.OnClick(window, &PurchaseItemWindowCtrl::OnClickBuyButton);
    window.CostResourceItem = &buy.price;
    AddCloseButton(dialog.frame).OnClick(window, &PurchaseItemWindowCtrl::OnClickCloseButton);
    return window;
}

}  // namespace tarnholt
