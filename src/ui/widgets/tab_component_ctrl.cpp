/*
 * A tapped tab finds the bar among its parents and passes on its index. The bar then restyles the
 * tabs and switches their contents before it raises onSelectTab, so listeners find the new state
 * in place.
 */
#include "ui/widgets/tab_component_ctrl.h"

#include "ui/theme/elements.h"

namespace tarnholt {
namespace {

constexpr float UNSELECTED_DROP = 4;

}  // namespace

void TabItemButtonCtrl::SetSelected(bool isTrue) {
    isSelected = isTrue;
    BG->Object().position.y = isTrue ? 0 : -UNSELECTED_DROP;
    BG->color = isTrue ? selectColor : normalColor;
    BG->SetSprite(isTrue ? "ui/tab_selected" : "ui/tab");
    if (!Text) return;
    const Theme::Lettering& lettering = isTrue ? Theme::INK_LABEL : Theme::LABEL;
    Text->color = lettering.color;
    Text->style.outline = lettering.style.outline;
}

void TabItemButtonCtrl::OnClickThis() {
    if (auto* bar = Object().GetInParent<TabComponentCtrl>()) bar->SelectTab(tabIndex);
}

void TabComponentCtrl::OnCreate() {
    for (size_t i = 0; i < tabs.size(); ++i) {
        // A null entry still uses up its index, which keeps tabs and tabContents aligned.
        if (tabs[i]) tabs[i]->tabIndex = static_cast<int>(i);
    }
}

void TabComponentCtrl::SelectTab(int tabIndex) {
    selectedTabIndex = tabIndex;
    for (size_t i = 0; i < tabs.size(); ++i) {
        // Compared by value despite the differing signs: -1 matches no tab and so deselects them
        // all.
        if (tabs[i]) tabs[i]->SetSelected(std::cmp_equal(i, tabIndex));
    }
    for (size_t i = 0; i < tabContents.size(); ++i) {
        if (tabContents[i]) tabContents[i]->SetActive(std::cmp_equal(i, tabIndex));
    }
    onSelectTab.Raise();
}

}  // namespace tarnholt
