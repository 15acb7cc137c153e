/*
 * Turns requests from the game and from the services into windows, popups and log lines. At
 * creation it publishes itself as the instance, attaches to the battle's SceneController if there
 * is one, and subscribes to the services that exist. Launchers build a set of options and pass it
 * with a template through _Show to WindowController, which does the actual showing. Popups and log
 * lines bypass WindowController and are made directly in their own containers.
 */
#include "ui/framework/ui_controller.h"

#include "battle/controller/scene_controller.h"
#include "battle/tutorial/tutorial_controller.h"
#include "core/config.h"
#include "core/definitions/items.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "services/ads/ad_controller.h"
#include "services/cloud/cloud_services_controller.h"
#include "services/cloud/play_services_controller.h"
#include "services/web/api_controller.h"
#include "ui/framework/popup_component_ctrl.h"
#include "ui/theme/style.h"
#include "ui/widgets/armature_ui_prefab_ctrl.h"

namespace tarnholt {
namespace {

constexpr size_t MESSAGE_LOG_LINES = 3;

// Windows are looked up by the name of their template. One that is still playing its hide
// animation no longer counts as open.
bool IsOpen(std::string_view windowName) { return WindowController::instance->FindOpenWindow(windowName); }

void CloseIfOpen(std::string_view windowName) {
    if (ClosableWindowCtrl* window = WindowController::instance->FindOpenWindow(windowName)) window->Close();
}

// The flags name no resource panel, so WindowController turns the cash, coin and fuel panels off
// behind a versus screen.
WindowOptions VersusScreen(std::string title) {
    auto options = MakeOptions(Show::BG | Show::NAVIGATION);
    options->title = std::move(title);
    return options;
}

}  // namespace

void UIController::OnCreate() {
    instance = this;
    ConnectionLostComponent->SetActive(false);
    if (SceneController::instance) SceneController::instance->AttachScreens(this);
    _ListenToServices();
}

// Each service may be absent, in which case its events are skipped. Both cloud services lead to
// the same overlay message window, but only the play services also ask for it to be closed.
void UIController::_ListenToServices() {
    if (auto* ads = AdController::instance.Get()) ads->OnShowAdWindowEvent.Connect(this, &UIController::ShowAdWindow);
    if (auto* api = APIController::instance.Get()) {
        api->OnConnectionLostEvent.Connect(this, [this](bool lost) { ConnectionLostComponent->SetActive(lost); });
    }
    if (auto* cloud = CloudServicesController::instance.Get()) {
        cloud->OnShowOverlayMessageEvent.Connect(this, &UIController::ShowOverlayMessageWindow);
    }
    if (auto* cloud = PlayServicesController::instance.Get()) {
        cloud->OnShowOverlayMessageEvent.Connect(this, &UIController::ShowOverlayMessageWindow);
        cloud->OnCloseOverlayMessageEvent.Connect(this, [] { CloseIfOpen("OverlayMessageWindow"); });
    }
}

void UIController::Update() {
    if (__Config::IsDevelopment() && Input::instance->WasPressed(Key::R)) CloseIfOpen("MainMenuWindow");
}

void UIController::_Show(const WindowTemplate& windowTemplate, WindowOptions options) {
    if (windowTemplate) WindowController::instance->ShowWindow(windowTemplate, std::move(options));
}

const Sprite* UIController::GetSpriteByName(std::string_view name) {
    return name.empty() ? nullptr : SpriteLibrary::instance->Find(name);
}

// An armature name wins over the sprite name. An unknown id, or an item with neither name, gives
// an empty prefab, which the caller must test before instantiating it.
Prefab<ArmatureUIPrefabCtrl> UIController::GetArmatureUIPrefabById(int id) {
    const Data::SceneItemData* unit = Items::instance->GetSceneItemById(id);
    if (!unit) return {};
    const Data::RenderData& art = unit->renderData;
    const std::string figure = art.armaturePrefabName.empty() ? art.prefabSpriteName : art.armaturePrefabName;
    if (figure.empty()) return {};
    // The id and the name are captured by value, since the factory runs after this function has
    // returned.
    return {"ArmatureUIPrefab",
            [ id, figure ](GameObject & root) -> auto& {return ArmatureUIPrefabCtrl::Build(root, id, figure);
}
};  // namespace tarnholt
}

// The enum value is the index, so the array needs a colour for each skin; a value past its end
// makes at() throw.
Color UIController::GetSkinColor(Data::SkinColor skin) const { return skinColors.at(static_cast<size_t>(skin)); }

Color UIController::GetResourceColor(int itemId) const {
    switch (itemId) {
        case Data::ResourceIDs::COINS: return coinColor;
        case Data::ResourceIDs::COURAGE: return couragePointsColor;
        case Data::ResourceIDs::RAGE: return ragePointsColor;
        case Data::ResourceIDs::XP: return xpColor;
        default: return Theme::Palette::CREAM;
    }
}

void UIController::ShowMessageLog(const std::string& message, Color color, bool topPriority) {
    // Messages that arrive during a tutorial are dropped, not kept for later.
    if (TutorialController::instance && TutorialController::instance->isTutorialPlaying) return;
    size_t lines = 0;
    for (const auto& line : MessageLogContainer->Children()) {
        // Lines on their way out are still among the children and must not be counted. With three
        // live lines the third in sibling order goes, and the new one brings the number back to
        // three. One removal for each call is enough, as each call adds one line.
        if (!line->IsBeingDestroyed() && ++lines == MESSAGE_LOG_LINES) line->Destroy();
    }
    GameObject& line = CreateMessageLogItem(*MessageLogContainer, message, color);
    if (topPriority) line.SetSiblingIndex(0);
}

void UIController::ShowPopup(const PopupComponentOptions& data) {
    // This has to come first: it removes the popup that is still open, and it also switches off
    // the blocker, which is then switched on for the new one.
    HidePopup();
    PopupBlocker->SetActive(true);
    PopupOverlay->Instantiate("PopupComponent", PopupComponentCtrl::Build).SetData(data);
}

void UIController::HidePopup() {
    if (PopupComponentCtrl::instance) PopupComponentCtrl::instance->Object().Destroy();
    PopupBlocker->SetActive(false);
}

bool UIController::IsSpendingWindowOpen() const {
    return IsOpen("TroopsWindow") || IsTroopsWindowMiniOpen() || IsOpen("MissionsWindow") || IsOpen("TruckWindow");
}

bool UIController::IsTroopsWindowMiniOpen() const { return IsOpen("TroopsWindowMini"); }

void UIController::ShowMultiplayerWindow() { _Show(MultiplayerWindow, VersusScreen("MULTIPLAYER")); }

void UIController::ShowLocalGameWindow() { _Show(LocalGameWindow, VersusScreen("LOCAL MULTIPLAYER")); }

// With OVER alone the chrome of the window below stays, and the window does not join the back
// stack.
void UIController::ShowPVPWindow() { _Show(PVPWindow, MakeOptions(Show::OVER)); }

void UIController::ShowMultiplayerResultWindow(bool victory) {
    // The derived record carries the outcome, which a window can read through OptionsAs.
    auto options = MakeOptions<ResultWindowMultiplayerOptions>();
    options->victory = victory;
    _Show(ResultWindowMultiplayer, options);
}

}  // namespace tarnholt
