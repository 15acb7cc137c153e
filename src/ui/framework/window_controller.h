#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class ArmatureUIPrefabCtrl;
class Label;

/// Shows and closes every window, over the chrome that they share: a background, the back and home buttons, a title,
/// three resource panels and a preview of the truck. The chrome lies below the windows, so a dialog's shade covers it.
class WindowController : public Component {
public:
    static inline Handle<WindowController> instance;

    GameObject* Overlay = nullptr;
    GameObject* PopupOverlay = nullptr;
    GameObject* BG = nullptr;
    GameObject* TruckContainer = nullptr;
    GameObject* ArmatureUIPrefabPlaceHolder = nullptr;
    GameObject* BackButton = nullptr;
    GameObject* HomeButton = nullptr;
    /// The row that holds the three panels.
    GameObject* ResourcePanels = nullptr;
    GameObject* CashResourcePanel = nullptr;
    GameObject* CoinResourcePanel = nullptr;
    GameObject* FuelResourcePanel = nullptr;
    Label* TitleText = nullptr;

    Handle<ArmatureUIPrefabCtrl> currentArmatureUIPrefab;
    /// The crate-open flag: set by the crate's window while it shows.
    bool iscaret = false;

    void ShowWindow(const WindowTemplate& windowTemplate, WindowOptions options);
    /// Removes the window at once and undoes its chrome. Accepts null.
    void CloseWindow(ClosableWindowCtrl* window);
    /// The two halves of closing: undoing the chrome, and removing the object.
    void CloseWindowActions(ClosableWindowCtrl& window);
    void CloseWindowEvent(ClosableWindowCtrl& window);
    /// Closes the windows of the back stack, oldest first.
    void CloseAllWindows();
    /// The newest window of that template that is shown and not closing, or null.
    ClosableWindowCtrl* FindOpenWindow(std::string_view templateName) const;

    void OnClickBackButton();
    void OnClickHomeButton();

    /// An item id of -1 is the player's truck.
    void ShowTruckContainer(bool isTrue, int itemId);
    void ShowArmatureUIPrefab(int itemId);
    /// For the shop in a battle: shows the coin and cash panels in front of every window, or hides them again.
    void ShowPurseOverBattle(bool isTrue);

private:
    struct WindowControllerCacheItem {
        WindowTemplate windowTemplate;
        WindowOptions options;
    };

    void OnCreate() override;
    void _ShowWindow(const WindowTemplate& windowTemplate, const WindowOptions& options);
    void _SetChrome(const ClosableWindowOptions& options);
    ClosableWindowCtrl& _GetWindowInstance(const WindowTemplate& windowTemplate, const ClosableWindowOptions& options);
    void _ShowNextPending(const ClosableWindowCtrl& closed);
    ClosableWindowCtrl* _TopWindow();

    std::map<std::string, Handle<ClosableWindowCtrl>> _singletons;
    /// The queued requests; the first is the one on screen.
    std::deque<WindowControllerCacheItem> _windows;
    std::vector<Handle<ClosableWindowCtrl>> _activedWindows;
    std::map<int, Handle<ArmatureUIPrefabCtrl>> _armatureUIPrefabMap;
};

}  // namespace tarnholt
