#pragma once

#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "ui/framework/closable_window_ctrl.h"
#include "ui/framework/data_list_component_ctrl.h"

namespace tarnholt {

class ScrollView;

struct ShopWindowOptions : ClosableWindowOptions {
    /// The set to scroll to; -1 for none.
    int focusItemId = -1;
    /// Empty for all of them.
    std::vector<int> includedShopSets;
    /// Where the back button leads.
    std::string fromWindow;
};

/// The shop: shelves of offers for the game's own currencies, as a full screen or as a popup with only some of the
/// shelves. A battle stands still for as long as one shows.
class ShopWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<ShopWindowCtrl> instance;
    // ShopPurchaseController resets these two when it is created.
    /// The shop windows that are open over the running battle.
    static inline int internalWindowCount = 0;
    /// Set by whoever may lead the player to the shop for want of fuel: the shop then offers fuel for a video.
    static inline bool isopen = false;

    static ShopWindowCtrl& Build(GameObject& root);
    static ShopWindowCtrl& BuildPopup(GameObject& root);

    /// Lets a running battle go on, unless a shop or the pause window still holds it.
    static void ReleaseBattle();

    bool isInternalWindow = false;
    RowTemplate ShopSetItem;
    tarnholt::ScrollView* ScrollView = nullptr;
    DataListComponentCtrl* DataList = nullptr;
    /// Holds the shelves, and stays out of sight until they are in place.
    GameObject* MiddleContainer = nullptr;
    GameObject* video = nullptr;

    void SetOptions(WindowOptions newOptions) override;
    void Close() override;
    void Refresh();
    void FocusToItem(const UIBehaviour& setRow);

    void OnClickBackButton() override;
    void OnClickWatchButton();

    /// With the number of shelves, each time they have been filled.
    Signal<int> OnRefreshed;

private:
    void OnCreate() override { instance = this; }

    void _HoldBattle();
    void _LetGoOfBattle();
    Sequence _Reveal();

    ShopWindowOptions _options;
    Routine _reveal;
    /// This window is counted in internalWindowCount.
    bool _holdsBattle = false;
};

}  // namespace tarnholt
