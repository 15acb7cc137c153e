#pragma once

#include <initializer_list>

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "ui/theme/elements.h"
#include "ui/widgets/default_button_ctrl.h"
#include "ui/widgets/speech_bubble.h"

namespace tarnholt {
class CardView;
class DataListComponentCtrl;
class NotifyButtonCtrl;
class StateChangerCtrl;
class TabComponentCtrl;
class TextField;
}  // namespace tarnholt

namespace tarnholt::Theme {

/// Green acts or buys, red is a screen's one main button, brass is selected, steel and canvas are secondary.
enum class Finish { GREEN, RED, BRASS, STEEL, CANVAS };

/// A button with no look of its own: put that on its Face. A small one gets a touch target of full size.
DefaultButtonCtrl& MakeButton(GameObject& object);
void SetFinish(DefaultButtonCtrl& button, Finish finish);

/// The caption is sized to the button; an icon stands to its left.
DefaultButtonCtrl& AddButton(GameObject& parent, std::string name, const Spot& spot, std::string caption,
                             Finish finish = Finish::GREEN, std::string_view icon = {});
DefaultButtonCtrl& AddIconButton(GameObject& parent, std::string name, const Spot& spot, std::string_view icon,
                                 Finish finish = Finish::STEEL);
/// A picture above its caption.
DefaultButtonCtrl& AddTileButton(GameObject& parent, std::string name, const Spot& spot, std::string caption,
                                 std::string_view icon, Finish finish = Finish::CANVAS);
/// "CloseButton", on the top right corner of a frame.
DefaultButtonCtrl& AddCloseButton(GameObject& frame);

struct PriceButton {
    DefaultButtonCtrl& button;
    ResourceItemCtrl& price;
};
/// The price stands below the caption on a button that is at least 60 high, and else to its right.
PriceButton AddPriceButton(GameObject& parent, std::string name, const Spot& spot, std::string caption,
                           Finish finish = Finish::GREEN);

struct Toggle {
    DefaultButtonCtrl& button;
    StateChangerCtrl& state;
};
/// A switch, about 72 x 40. It only shows a state: the listener changes it.
Toggle AddToggle(GameObject& parent, std::string name, const Spot& spot);

/// The red badge on a button's corner, with its glow and shine; hidden at first.
NotifyButtonCtrl& AddBadge(DefaultButtonCtrl& button);
/// A hint beside a button, until the player first taps it. The key is one of LocalStore::tutorialToolTipKeys.
void AddFirstTapHint(DefaultButtonCtrl& button, std::string key, std::string message, BubbleDirection direction);

/// A card on an object that has its size already; about 100 x 78 with a caption.
CardView& MakeCard(GameObject& object, bool withCaption = true);

struct TabCaption {
    std::string name;
    std::string caption;
};
/// Fills the bar's object, which is 40 high and rests on a panel, with tabs from its left.
void MakeTabs(TabComponentCtrl& bar, std::initializer_list<TabCaption> tabs, float tabWidth = 120);

struct ScrollList {
    ScrollView& view;
    /// Both stand on the view's content, which grows with its rows.
    DataListComponentCtrl& list;
    StackLayout& layout;
};
ScrollList AddScrollList(GameObject& parent, std::string name, const Spot& spot, ScrollView::Axis axis,
                         float gap = MARGIN);

TextField& AddTextField(GameObject& parent, std::string name, const Spot& spot, std::string placeholder,
                        bool multiline = false);

}  // namespace tarnholt::Theme
