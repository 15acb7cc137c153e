#pragma once

#include <string>
#include <vector>

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class DataListComponentCtrl;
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

    bool isInternalWindow = false;
    tarnholt::ScrollView* ScrollView = nullptr;
    DataListComponentCtrl* DataList = nullptr;
    /// Holds the shelves, and stays out of sight until they are in place.
    GameObject* MiddleContainer = nullptr;
    GameObject* video = nullptr;

    void SetOptions(WindowOptions newOptions) override;
    void Close() override;
    void Refresh();

    void OnClickBackButton() override;
    void OnClickWatchButton();
};

}  // namespace tarnholt
