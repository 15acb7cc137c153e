/*
 * Builds the two forms of the troops window. The full one has a tab bar over three pages, for
 * troops, deck and boosters, of which one starts active. The small one is a framed panel with a
 * preview, a sheet and the player's money, and it leaves the pointers to tabs, badge and deck
 * null, which the controller checks for. Both take their preview and sheet from the same helper,
 * so a change there shows in each.
 */
#include "core/item_ids.h"
#include "core/store/local_store.h"
#include "ui/army/booster_contents_ctrl.h"
#include "ui/army/deck_content_item_ctrl.h"
#include "ui/army/deck_contents_ctrl.h"
#include "ui/army/troops_window_ctrl.h"
#include "ui/army/unit_cards.h"
#include "ui/army/units_stats_component_ctrl.h"
#include "ui/army/units_stats_layout.h"
#include "ui/theme/theme.h"
#include "ui/widgets/notify_button_ctrl.h"
#include "ui/widgets/resource_item_ctrl.h"
#include "ui/widgets/tab_component_ctrl.h"

namespace tarnholt {

using namespace Theme;

namespace {

constexpr float TABS_HEIGHT = 40;
constexpr float PREVIEW_SHARE = 0.35f;
constexpr float BELOW_CARDS = StatsLayout::CARD_ROW_HEIGHT + 6;

// The preview takes the left 35% and the sheet the rest. The top inset is the room kept for a card
// row: BELOW_CARDS on a full page, 0 in the small form, which has no such row.
void AddPreviewAndSheet(UnitsStatsComponentCtrl& panel, float top) {
    StatsLayout::AddPreview(panel, Share({0, 0}, {PREVIEW_SHARE, 1}, {0, top, 0, 0}));
    StatsLayout::AddWideSheet(panel, Share({PREVIEW_SHARE, 0}, {1, 1}, {MARGIN, top, 0, 0}));
}

UnitsStatsComponentCtrl& AddStatsPage(GameObject& page) {
    UnitsStatsComponentCtrl& panel = StatsLayout::AddPanel(page, Fill());
    StatsLayout::AddCardRow(panel, TopBand(0, StatsLayout::CARD_ROW_HEIGHT));
    AddPreviewAndSheet(panel, BELOW_CARDS);
    return panel;
}

/// The bar cuts off whatever stands out from a tab, so this badge lies within it.
NotifyButtonCtrl& AddTabBadge(TabItemButtonCtrl& tab) {
    auto& badge = tab.Object().Add<NotifyButtonCtrl>();
    badge.NotificationComponent =
        &AddImage(tab.BG->Object(), "NotificationComponent", TopRight(4, 4, 20, 20), "ui/badge").Object();
    // The text starts empty; TroopsWindowCtrl::RefreshBadge supplies it.
    badge.NotificationText =
        &AddVerbatim(*badge.NotificationComponent, "NotificationText", Fill(), "", LABEL.Sized(13));
    return badge;
}

constexpr float MINI_HEAD = 40;

/// What the player has to spend, which the windows below the small form show only in part. It lies in the form's own
/// head, beside the close button, so that it is read as part of this form and not of the window under it.
void AddPurse(GameObject& frame) {
    // The 44 on the right is left to the close button, and the row takes the 32 that remain of the
    // head below its inset of 8.
    GameObject& purse = AddRow(frame, "Purse", TopRight(44, 8, 300, MINI_HEAD - 8), MARGIN, Anchor::RIGHT);
    LocalStore& store = *LocalStore::instance;
    // The pointer to a member function lets one lambda serve cash and coins alike. It fills the
    // chip once now and again at each change signal. The inner lambda copies itemId and count,
    // since they are parameters that are gone by the time the signal fires.
    const auto follow = [&](int itemId, int (LocalStore::*count)() const, Signal<>& changed) {
        ResourceItemCtrl& chip = AddRewardChip(purse, itemId, (store.*count)(), MINI_HEAD - 8);
        changed.Connect(&chip, [&chip, &store, itemId, count] { chip.SetData({itemId, (store.*count)()}); });
    };
    follow(Data::ResourceIDs::CASH, &LocalStore::cashCount, store.OnChangeCashCountEvent);
    follow(Data::ResourceIDs::COINS, &LocalStore::coinCount, store.OnChangeCoinCountEvent);
}

DeckContentsCtrl& MakeDeckPage(GameObject& page) {
    auto& deck = page.Add<DeckContentsCtrl>();
    deck.DeckContentItem = {"DeckContentItem", DeckContentItemCtrl::Build};
    GameObject& row = AddPanel(page, "Deck", TopBand(0, StatsLayout::CARD_ROW_HEIGHT));
    deck.TroopsDataList = &AddGrid(row, "TroopsDataList", Fill(), {90, 78}, 5).Add<DataListComponentCtrl>();

    GameObject& reserve = AddPanel(page, "Reserve", Fill(0, BELOW_CARDS, 0, 0));
    // The caption runs from 7 to 31, where the well begins. The card grid below is inset by 2 more
    // than the well on each side, so the well shows as a rim around it.
    AddPanel(reserve, "Well", Fill(8, 31, 8, 8), Material::INSET);
    AddText(reserve, "Caption", TopLeft(18, 7, 200, 24), "IN RESERVE", HEADING.Sized(17).Left());
    AddText(reserve, "Hint", TopBand(7, 24, 220, 18), "Tap a unit to add it to your deck", LABEL.Sized(14).Right());
    deck.UnitsItemsDataList = &AddCardGrid(reserve, "UnitsItemsDataList", Fill(10, 33, 10, 10));
    return deck;
}

}  // namespace

TroopsWindowCtrl& TroopsWindowCtrl::Build(GameObject& root) {
    auto& window = root.Add<TroopsWindowCtrl>();
    GameObject& room = MakeScreen(window, "TROOPS");

    auto& tabs = AddGroup(room, "TabComponent", TopBand(0, TABS_HEIGHT, 12, 12)).Add<TabComponentCtrl>();
    // The order must match TroopsWindowCtrl::Tab, since tab indexes are cast to and from it:
    // BOOSTERS is 2 in both. The troops tab also has to stay first for the badge, which goes to
    // tabs.front().
    MakeTabs(tabs, {{"TroopsButton", "TROOPS"}, {"DeckButton", "DECK"}, {"BoostersButton", "BOOSTERS"}}, 130);
    tabs.onSelectTab.Connect(&window, &TroopsWindowCtrl::OnSelectTab);
    window.TabComponent = &tabs;
    window.TroopsButton = &AddTabBadge(*tabs.tabs.front());

    // Pages are appended in the order of the calls, which therefore has to follow the order of the
    // tabs. Each is tested before it is appended, so just the first finds the list empty and
    // starts active. The 2 taken off the height lets a page reach under the bar.
    const auto addPage = [&](const char* name) -> GameObject& {
        GameObject& page = AddGroup(room, name, Fill(0, TABS_HEIGHT - 2, 0, 0));
        page.SetActive(tabs.tabContents.empty());
        return *tabs.tabContents.emplace_back(&page);
    };
    window.UnitsStatsComponent = &AddStatsPage(addPage("TroopContents"));
    // This has to follow AddStatsPage, as it dereferences the panel's action button.
    AddFirstTapHint(*window.UnitsStatsComponent->ActionButton, "units_upgrade_button", "Make your^troops stronger",
                    BubbleDirection::BOTTOM);
    window.DeckContents = &MakeDeckPage(addPage("DeckContents"));
    GameObject& boosters = addPage("BoosterContents");
    // The boosters get a stats panel of their own, held by their controller; the window's
    // UnitsStatsComponent remains the one for troops.
    boosters.Add<BoosterContentsCtrl>().BoostersStatsComponent = &AddStatsPage(boosters);
    return window;
}

TroopsWindowCtrl& TroopsWindowCtrl::BuildMini(GameObject& root) {
    auto& window = root.Add<TroopsWindowCtrl>();
    AddShade(root);
    GameObject& frame = AddPanel(root, "Frame", Center(0, -20, 764, 290 + MINI_HEAD));
    MakeAnimated(window, &frame);

    AddText(frame, "TitleText", TopLeft(18, 6, 300, MINI_HEAD - 4), "TROOPS", TITLE.Sized(24).Left());
    // The frame measures 764 by 330. With 48 taken at the top and 12 on the other sides, the panel
    // gets 740 by 270.
    window.UnitsStatsComponent = &StatsLayout::AddPanel(frame, Fill(12, MINI_HEAD + 8, 12, 12));
    AddPreviewAndSheet(*window.UnitsStatsComponent, 0);
    AddPurse(frame);
    // This goes straight to Close and so passes by the detour to the lobby in OnClickBackButton.
    AddCloseButton(frame).OnClick(window, &TroopsWindowCtrl::Close);
    return window;
}

}  // namespace tarnholt
