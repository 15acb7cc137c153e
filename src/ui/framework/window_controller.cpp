/*
 * Shows and closes windows, and keeps the chrome they share in step with them. ShowWindow either
 * queues a window or goes straight to _ShowWindow, which sets the chrome, finds or makes the
 * instance, and gives it its options. Closing has two halves: CloseWindowEvent destroys or
 * deactivates the object, and CloseWindowActions undoes the chrome, drops the back stack entry and
 * shows the next window in the queue. An animated window runs the second half first. The back and
 * home buttons act on the newest window of the back stack that is not closing.
 */
#include "ui/framework/window_controller.h"

#include "core/item_ids.h"
#include "core/store/local_store.h"
#include "core/utils/scene_utils.h"
#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "ui/framework/ui_controller.h"
#include "ui/widgets/armature_ui_prefab_ctrl.h"

namespace tarnholt {

void WindowController::OnCreate() {
    instance = this;
    Overlay->SetActive(true);
}

void WindowController::ShowWindow(const WindowTemplate& windowTemplate, WindowOptions options) {
    if (!options) options = std::make_shared<ClosableWindowOptions>();
    if (!options->noQueue) {
        _windows.push_back({windowTemplate, options});
        // The entry stays at the front while its window shows, so a size above 1 means that
        // another is still ahead. If A and B are queued in turn, A is shown at size 1 and B waits
        // at size 2 until A has closed.
        if (_windows.size() > 1) return;
    }
    _ShowWindow(windowTemplate, options);
}

void WindowController::_ShowWindow(const WindowTemplate& windowTemplate, const WindowOptions& options) {
    // The chrome goes before the window, because a window that closes in its own set-up undoes it
    // again. Set afterwards, it would stay on without a window.
    _SetChrome(*options);
    ClosableWindowCtrl& window = _GetWindowInstance(windowTemplate, *options);
    window.SetOptions(options);
    // A window may close in its own set-up.
    if (options->JoinsBackStack() && !window.isClosing) _activedWindows.emplace_back(&window);
    // A window comes whole, never with its words or pictures coming in one after another.
    Screen::instance->RecordNextWhole();
}

void WindowController::_SetChrome(const ClosableWindowOptions& options) {
    if (!options.isOverAnotherWindow) {
        // This also switches the cash and coin panels off, so it must run before they are set from
        // the options.
        ShowPurseOverBattle(false);
        BG->SetActive(options.showBG);
        BackButton->SetActive(options.showBackButton);
        HomeButton->SetActive(options.showHomeButton);
        CashResourcePanel->SetActive(options.showCashResourcePanel);
        CoinResourcePanel->SetActive(options.showCoinResourcePanel);
        FuelResourcePanel->SetActive(options.showFuelResourcePanel);
    }
    // A window over another passes on the present state of the container. The id of -1 stands for
    // the selected truck.
    ShowTruckContainer(options.isOverAnotherWindow ? TruckContainer->IsActiveSelf() : options.showTruckContainer, -1);
    if (!options.title.empty()) {
        TitleText->Object().SetActive(true);
        Utils::ChangeText(TitleText, options.title);
    }
}

ClosableWindowCtrl& WindowController::_GetWindowInstance(const WindowTemplate& windowTemplate,
                                                         const ClosableWindowOptions& options) {
    GameObject& layer = options.popupOverlay ? *PopupOverlay : *Overlay;
    if (options.singleton.empty()) return windowTemplate.Instantiate(layer);

    Handle<ClosableWindowCtrl>& cached = _singletons[options.singleton];
    if (!cached) cached = &windowTemplate.Instantiate(layer);
    // A reused window would otherwise keep its old place among the children, and FindOpenWindow
    // takes the later child for the newer one.
    cached->Object().SetAsLastSibling();
    cached->Object().SetActive(true);
    return *cached;
}

void WindowController::CloseWindow(ClosableWindowCtrl* window) {
    if (!window) return;
    // The object goes first, since the actions may show the next queued window. If that is the
    // same cached instance, the opposite order would deactivate it just after it was shown.
    CloseWindowEvent(*window);
    CloseWindowActions(*window);
}

void WindowController::CloseWindowEvent(ClosableWindowCtrl& window) {
    window.options->singleton.empty() ? window.Object().Destroy() : window.Object().SetActive(false);
}

void WindowController::CloseWindowActions(ClosableWindowCtrl& window) {
    const ClosableWindowOptions& options = *window.options;
    if (!options.isOverAnotherWindow) {
        if (options.showBG) BG->SetActive(false);
        if (options.showBackButton) BackButton->SetActive(false);
        if (options.showHomeButton) HomeButton->SetActive(false);
        // With false the container is only hidden, and the id is not looked at.
        if (options.showTruckContainer) ShowTruckContainer(false, Data::SceneItemIDs::JEEP);
    }
    if (!options.title.empty()) TitleText->Object().SetActive(false);

    const auto entry = std::find(_activedWindows.begin(), _activedWindows.end(), &window);
    if (options.JoinsBackStack() && entry != _activedWindows.end()) _activedWindows.erase(entry);
    _ShowNextPending(window);
}

void WindowController::_ShowNextPending(const ClosableWindowCtrl& closed) {
    // The shared options identify the queue entry. A window shown with noQueue has other options
    // than the front one, so its closing does not move the queue on.
    if (_windows.empty() || _windows.front().options != closed.options) return;
    _windows.pop_front();
    if (_windows.empty()) return;
    // This is a copy because the window may close in its own set-up, which pops the front entry
    // while _ShowWindow is still using it.
    const WindowControllerCacheItem next = _windows.front();
    _ShowWindow(next.windowTemplate, next.options);
}

void WindowController::CloseAllWindows() {
    // Close can erase entries from _activedWindows, so the loop runs over a copy.
    for (const Handle<ClosableWindowCtrl>& window : std::vector(_activedWindows)) {
        if (window && !window->isClosing) window->Close();
    }
    _activedWindows.clear();
}

// The last match wins, and PopupOverlay is searched after Overlay. If both hold an open window of
// this name, the one on the popup layer is returned.
ClosableWindowCtrl* WindowController::FindOpenWindow(std::string_view templateName) const {
    ClosableWindowCtrl* newest = nullptr;
    for (const GameObject* layer : {Overlay, PopupOverlay}) {
        for (const auto& child : layer->Children()) {
            auto* window = child->name == templateName ? child->Get<ClosableWindowCtrl>() : nullptr;
            if (window && window->IsOpen()) newest = window;
        }
    }
    return newest;
}

// A cached window that was shown twice and closed once has left an entry behind.
ClosableWindowCtrl* WindowController::_TopWindow() {
    std::erase_if(_activedWindows, [](const auto& window) { return !window || window->isClosing; });
    return _activedWindows.empty() ? nullptr : _activedWindows.back().Get();
}

void WindowController::OnClickBackButton() {
    ClosableWindowCtrl* window = _TopWindow();
    if (window && window->options->showBackButton) window->OnClickBackButton();
}

void WindowController::OnClickHomeButton() {
    ClosableWindowCtrl* window = _TopWindow();
    if (window && window->options->showHomeButton) window->OnClickHomeButton();
}

void WindowController::ShowTruckContainer(bool isTrue, int itemId) {
    TruckContainer->SetActive(isTrue);
    if (!isTrue) return;
    if (itemId == -1) itemId = LocalStore::instance->GetSelectedTruck();
    // When no truck has been selected either, the id is still -1 and the jeep is shown.
    ShowArmatureUIPrefab(itemId == -1 ? Data::SceneItemIDs::JEEP : itemId);
}

// Previews are made once for each id and then only shown or hidden. The former one is hidden
// before the template is looked up, so an id without a figure leaves the place empty; its empty
// map entry lets a later call try again.
void WindowController::ShowArmatureUIPrefab(int itemId) {
    if (itemId == -1) return;
    Handle<ArmatureUIPrefabCtrl>& preview = _armatureUIPrefabMap[itemId];
    if (currentArmatureUIPrefab && currentArmatureUIPrefab != preview) {
        currentArmatureUIPrefab->Object().SetActive(false);
    }
    if (!preview) {
        const Prefab<ArmatureUIPrefabCtrl> previewTemplate = UIController::GetArmatureUIPrefabById(itemId);
        if (!previewTemplate) return;
        preview = &previewTemplate.Instantiate(*ArmatureUIPrefabPlaceHolder);
    }
    preview->Object().SetActive(true);
    currentArmatureUIPrefab = preview;
}

void WindowController::ShowPurseOverBattle(bool isTrue) {
    // Moving the panels to the end first keeps them out of the indices read next. From the order
    // panels, Overlay, PopupOverlay, the two overlays become 0 and 1, so true puts the panels at
    // 2, above both, and false at 0, below both.
    ResourcePanels->SetAsLastSibling();
    ResourcePanels->SetSiblingIndex(isTrue ? PopupOverlay->SiblingIndex() + 1 : Overlay->SiblingIndex());
    CoinResourcePanel->SetActive(isTrue);
    CashResourcePanel->SetActive(isTrue);
}

}  // namespace tarnholt
