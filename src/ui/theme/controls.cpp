/*
 * Builds cards, tab bars, scrolling lists and text fields out of the theme's basic pieces. Cards
 * and tabs share one pattern: a component and a button go on the same object, pictures and labels
 * hang under the button's Face, and the component's fields are pointed at them before its first
 * SetSelected call. Lists and text fields make their own object and return references into it.
 */
#include "ui/theme/controls.h"

#include "engine/ui/text_field.h"
#include "ui/framework/data_list_component_ctrl.h"
#include "ui/widgets/card_view.h"
#include "ui/widgets/tab_component_ctrl.h"

namespace tarnholt::Theme {
namespace {

constexpr float CARD_RIM = 5;
constexpr float CAPTION_HEIGHT = 19;
constexpr float TAB_GAP = 5;

// The lock is a child of the thumbnail, so card.Thumb must be set before this runs.
void AddCardMarks(CardView& card, GameObject& face) {
    card.LockImage = &AddImage(card.Thumb->Object(), "LockImage", Sized(34, 34), "icons/lock").Object();
    card.LevelPanel = &AddImage(face, "LevelPanel", TopLeft(4, 4, 20, 19), "ui/level_badge").Object();
    card.LevelText =
        &AddVerbatim(*card.LevelPanel, "LevelText", Fill(), "", INK_LABEL.Sized(13).Tinted(Palette::CREAM));
    card.UpgradeNotification =
        &AddImage(face, "UpgradeNotification", TopRight(10, 10, 26, 26), "icons/upgrade").Object();
    card.NewIndicator = &AddImage(face, "NewIndicator", TopRight(10, 10, 26, 26), "icons/new").Object();
    // With a centred pivot the offset of 10 places the middle, so each 26-wide mark sticks out 3
    // past the corner and swells about its own centre.
    for (GameObject* mark : {card.UpgradeNotification, card.NewIndicator}) {
        mark->pivot = Anchor::CENTER;
        MakePulse(*mark);
    }
    for (GameObject* mark : {card.LockImage, card.LevelPanel, card.UpgradeNotification, card.NewIndicator}) {
        mark->SetActive(false);
    }
}

}  // namespace

CardView& MakeCard(GameObject& object, bool withCaption) {
    auto& card = object.Add<CardView>();
    card.Control = &MakeButton(object);
    GameObject& face = *card.Control->Face;
    card.Frame = &AddImage(face, "Frame", Fill(), "ui/card", Image::Mode::SLICED);
    // With a caption the foot is 5 + 19 - 2 = 22, while the plate reaches from 4 to 23 and so
    // covers the picture's lower edge by 1. Without one it is 5.5.
    const float foot = CARD_RIM + (withCaption ? CAPTION_HEIGHT - 2 : 0.5f);
    card.Thumb = &AddImage(face, "Thumb", Fill(CARD_RIM, CARD_RIM, CARD_RIM, foot));
    if (withCaption) {
        card.CaptionPlate = &AddPlate(face, "CaptionPlate", BottomBand(CARD_RIM - 1, CAPTION_HEIGHT, 4, 4), WHITE);
        card.CaptionPlate->borderScale = 0.6f;
        card.Caption = &AddText(card.CaptionPlate->Object(), "Caption", Fill(1, 0, 1, 0), "", INK_LABEL.Sized(14));
    }
    AddCardMarks(card, face);
    card.SetSelected(false);
    return card;
}

void MakeTabs(TabComponentCtrl& bar, std::initializer_list<TabCaption> tabs, float tabWidth) {
    bar.Object().clipsChildren = true;
    for (const auto& [name, caption] : tabs) {
        // Counting from the tabs already in the bar lets a second call continue the row. At a
        // width of 120 the tabs start at 0, 125, 250.
        const int index = static_cast<int>(bar.tabs.size());
        GameObject& object =
            AddGroup(bar.Object(), name, LeftBand(static_cast<float>(index) * (tabWidth + TAB_GAP), tabWidth));
        auto& tab = object.Add<TabItemButtonCtrl>();
        GameObject& face = *MakeButton(object).OnClick(tab, &TabItemButtonCtrl::OnClickThis).Face;
        tab.BG = &AddImage(face, "BG", Fill(), {}, Image::Mode::SLICED);
        tab.Text = &AddText(tab.BG->Object(), "Text", Fill(8, 3, 8, 3), caption, LABEL.Sized(16).Wrapped());
        tab.tabIndex = index;
        // The bar's selectedTabIndex is read here, so set it before MakeTabs for the right tab to
        // start selected.
        tab.SetSelected(index == bar.selectedTabIndex);
        bar.tabs.push_back(&tab);
    }
}

ScrollList AddScrollList(GameObject& parent, std::string name, const Spot& spot, ScrollView::Axis axis, float gap) {
    ScrollView& view = ScrollView::AddTo(AddGroup(parent, std::move(name), spot), axis);
    const bool vertical = view.IsVertical();
    // The content is fitted only along the axis in which rows are added: height for a column,
    // width for a row.
    auto& layout = view.Content().Add<StackLayout>(vertical ? StackLayout::Axis::COLUMN : StackLayout::Axis::ROW, gap);
    (vertical ? layout.fitHeight : layout.fitWidth) = true;
    return {view, view.Content().Add<DataListComponentCtrl>(), layout};
}

TextField& AddTextField(GameObject& parent, std::string name, const Spot& spot, std::string placeholder,
                        bool multiline) {
    GameObject& well = AddPanel(parent, std::move(name), spot, Material::INSET);
    const Lettering plain = INK_LABEL.Sized(17).Tinted(Palette::CREAM);
    const Lettering lettering = multiline ? plain.Wrapped().Aligned(Anchor::TOP_LEFT) : plain.Left();
    const Spot inside = multiline ? Fill(10) : Fill(10, 4, 10, 4);
    // The hint and the typed text share one spot and lettering, so they line up; the hint is
    // translated and paler, the typed text is verbatim.
    Label& hint =
        AddText(well, "Placeholder", inside, std::move(placeholder), lettering.Tinted(Palette::CREAM.WithAlpha(0.4f)));
    auto& field = well.Add<TextField>(AddVerbatim(well, "Text", inside, "", lettering), &hint);
    field.multiline = multiline;
    return field;
}

}  // namespace tarnholt::Theme
