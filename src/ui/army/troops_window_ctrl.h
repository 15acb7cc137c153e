#pragma once

#include <string>

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class DeckContentsCtrl;
class NotifyButtonCtrl;
class TabComponentCtrl;
class UnitsStatsComponentCtrl;

struct TroopsWindowOptions : ClosableWindowOptions {
    int selectedItemId = -1;
    std::string fromWindow;
    bool isMiniWindow = false;
};

/// Where the player hires and upgrades units, edits the deck and upgrades boosters. The small form pops up over the
/// lobby or the deck editor, and shows one unit.
class TroopsWindowCtrl : public ClosableWindowCtrl {
public:
    enum class Tab { TROOPS, DECK, BOOSTERS };

    /// The one of the two forms that was shown last.
    static inline Handle<TroopsWindowCtrl> instance;
    static TroopsWindowCtrl& Build(GameObject& root);
    static TroopsWindowCtrl& BuildMini(GameObject& root);

    UnitsStatsComponentCtrl* UnitsStatsComponent = nullptr;
    // The small form has none of these.
    TabComponentCtrl* TabComponent = nullptr;
    NotifyButtonCtrl* TroopsButton = nullptr;
    DeckContentsCtrl* DeckContents = nullptr;

    bool isMiniWindow = false;
    Tab selectedTab = Tab::TROOPS;

    void SetOptions(WindowOptions newOptions) override;
    void OnClickBackButton() override;
    void Init();
    void OnSelectTab();
    /// The badge on the troops tab says that a unit can be hired.
    void RefreshBadge();

    /// The last step of the lesson on upgrades: only the action button reacts until it has been tapped.
    void PlayUpgradesTutorial();

private:
    void OnDisable() override;
    Sequence _Init();
    Sequence _PointAtActionButton();
    void _EndUpgradesTutorial();

    int _selectedItemId = -1;
    std::string _fromWindow;
    bool _isFilled = false;
    bool _isTeaching = false;
};

}  // namespace tarnholt
