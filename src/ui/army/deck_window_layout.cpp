/*
 * Builds the widget tree of the deck editor and gives the window pointers to the lists and the
 * price it works with later. Two card grids share the upper part of the room, and a band at the
 * foot holds the deck row beside the battle button. The tree starts without units, slots or a
 * price, as Build reads nothing from the player store.
 */
#include "ui/army/deck_unit_item_ctrl.h"
#include "ui/army/deck_window_ctrl.h"
#include "ui/army/slot_item_ctrl.h"
#include "ui/army/unit_cards.h"
#include "ui/theme/theme.h"

namespace tarnholt {

using namespace Theme;

namespace {

constexpr float DECK_HEIGHT = 88;
constexpr float BATTLE_WIDTH = 134;
constexpr float SLOT_GAP = 4;
constexpr float TROOPS_SHARE = 0.55f;

DataListComponentCtrl& AddChoices(GameObject& room, std::string name, const Spot& spot, std::string caption,
                                  std::string_view icon) {
    GameObject& panel = AddPanel(room, "Choices", spot, Material::CANVAS);
    AddImage(panel, "Icon", TopLeft(15, 7, 28, 28), icon);
    AddText(panel, "Caption", TopBand(7, 28, 48, 16), std::move(caption), HEADING.Sized(18).Left());
    return AddCardGrid(panel, std::move(name), Fill(7, 32, 7, 7));
}

DataListComponentCtrl& AddSlotRow(GameObject& frame, std::string name, Vec2 alignment) {
    // The row has the height of a slot but starts with a width of 0.
    return AddRow(frame, std::move(name), Sized(0, SlotItemCtrl::SIZE.y), SLOT_GAP, alignment)
        .Add<DataListComponentCtrl>();
}

}  // namespace

DeckWindowCtrl& DeckWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<DeckWindowCtrl>();
    window.DeckUnitItem = {"DeckUnitItem", DeckUnitItemCtrl::Build};
    window.SlotItem = {"SlotItem", SlotItemCtrl::Build};
    GameObject& room = MakeScreen(window);
    // There is no home button for the title to make room for.
    AddText(root, "ScreenTitle", TopBand(6, 42, 70, 274), "CHOOSE YOUR DECK", TITLE.Left());
    AddButton(root, "OKButton", TopRight(160, 6, 104, 43), "OK").OnClick(window, &DeckWindowCtrl::OnClickOKButton);

    // Both grids end 94 above the bottom, which is the 88 of the deck and a gap of 6. The insets
    // of 3 on their facing sides make the same gap of 6 between them.
    const float foot = DECK_HEIGHT + 6;
    window.TroopsDataList = &AddChoices(room, "TroopsDataList", Share({0, 0}, {TROOPS_SHARE, 1}, {0, 0, 3, foot}),
                                        "TROOPS", "icons/troops");
    window.SupportUnitsDataList = &AddChoices(
        room, "SupportUnitsDataList", Share({TROOPS_SHARE, 0}, {1, 1}, {3, 0, 0, foot}), "SUPPORT", "icons/shell");

    GameObject& frame = AddPanel(room, "Deck", BottomBand(0, DECK_HEIGHT, 0, BATTLE_WIDTH + 6));
    // The left slot row and the deck row share alignment, height and gap, so a card of slot size
    // falls on its slot: place n starts at n * (74 + 4) in both. Changing the gap or alignment of
    // one alone would shift the cards off their places.
    window.SlotItemsPanel = &AddSlotRow(frame, "SlotItemsPanel", Anchor::LEFT);
    window.SlotPurchaseItemsPanel = &AddSlotRow(frame, "SlotPurchaseItemsPanel", Anchor::RIGHT);
    window.DeckDataList = &AddSlotRow(frame, "DeckDataList", Anchor::LEFT);

    const auto [battle, fuel] =
        AddPriceButton(room, "BattleButton", BottomRight(0, 0, BATTLE_WIDTH, DECK_HEIGHT), "BATTLE", Finish::RED);
    battle.OnClick(window, &DeckWindowCtrl::OnClickBattleButton);
    window.BattleCostItem = &fuel;
    return window;
}

}  // namespace tarnholt
