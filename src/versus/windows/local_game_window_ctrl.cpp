/*
 * Runs the Wi-Fi lobby, which switches between a page for browsing hosts and a page for waiting.
 * Discovery reports hosts through UpdateConnectionInfos; the selection is kept both as an index,
 * for stepping, and as an address, for finding the host again in a changed list. Hosting and
 * joining both end in _EnterLobby, which creates the match in the shared MultiplayerController,
 * and leaving the waiting page destroys that match again.
 */
#include "versus/windows/local_game_window_ctrl.h"

#include <fmt/core.h>

#include "core/localization/localization_controller.h"
#include "core/utils/scene_utils.h"
#include "engine/ui/label.h"
#include "ui/framework/ui_controller.h"
#include "versus/match/multiplayer_controller.h"
#include "versus/windows/user_component_ctrl.h"

namespace tarnholt {
namespace {

constexpr float MESSAGE_TIME = 3;

MultiplayerController& Match() { return *MultiplayerController::instance; }

}  // namespace

void LocalGameWindowCtrl::SetOptions(WindowOptions newOptions) {
    instance = this;
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    Match().InitLocalMultiplayer();
    _selectedConnectionIndex = 0;
    // An empty optional puts the badge into its searching state, which clears users left from an
    // earlier showing.
    UserComponent->SetUser({});
    OpponentComponent->SetUser({});
    _ShowLobbyPage(false);
}

void LocalGameWindowCtrl::Close() {
    if (ServerDiscovery) ServerDiscovery->Object().Destroy();
    // With the handle cleared, _Hosts returns an empty span, so a late refresh or click finds no
    // host.
    ServerDiscovery = nullptr;
    ClosableWindowCtrl::Close();
}

void LocalGameWindowCtrl::Refresh() {
    UserComponent->SetUser(Match().player);
    OpponentComponent->SetUser(Match().opponent);
}

void LocalGameWindowCtrl::UpdateConnectionInfos(const std::vector<ConnectionInfo>& list) {
    // Positions shift as hosts come and go, so the address decides. With B selected in A, B, C,
    // the loss of A moves the index from 1 to 0 and B stays selected; the loss of B selects the
    // first host.
    const auto selected = std::ranges::find(list, _selectedAddress, &ConnectionInfo::ipAddress);
    _selectedConnectionIndex = selected == list.end() ? 0 : static_cast<int>(selected - list.begin());
    _RefreshBrowsePage();
}

void LocalGameWindowCtrl::OnClickHostButton() {
    Utils::ChangeText(JoinLobbyActionButtonText, "Start");
    _EnterLobby(true);
}

void LocalGameWindowCtrl::OnClickJoinButton() {
    const ConnectionInfo* host = _SelectedHost();
    if (!host) return;
    // `host` points into the discovery's own list, so its data is taken before the lobby is
    // entered.
    Match().localMultiplayerConnectedIP = host->ipAddress;
    Match().localMultiplayerOpponentName = host->name;
    Match().opponentConnected = true;
    _EnterLobby(false);
}

void LocalGameWindowCtrl::OnClickJoinLobbyActionButton() {
    if (!Match().isHost) return;
    if (!Match().opponent) return UIController::instance->ShowMessageWindow("No players connected!", MESSAGE_TIME);
    Match().EmitEvent(Protocol::Action::START_GAME);
    Match().StartGame();
}

void LocalGameWindowCtrl::OnClickBackButton() {
    // On the waiting page, back means leaving the match but staying in the window; on the browse
    // page it closes the window.
    if (JoinLobbyContainer->IsActiveSelf()) {
        _ShowLobbyPage(false);
        Match().DestroyQuickGame();
        return;
    }
    Close();
    UIController::instance->ShowMultiplayerWindow();
}

void LocalGameWindowCtrl::OnClickHomeButton() {
    ClosableWindowCtrl::OnClickHomeButton();
    Match().DestroyQuickGame();
}

std::span<const ConnectionInfo> LocalGameWindowCtrl::_Hosts() const {
    if (!ServerDiscovery || !ServerDiscovery->connectionList) return {};
    return *ServerDiscovery->connectionList;
}

const ConnectionInfo* LocalGameWindowCtrl::_SelectedHost() const {
    // With no hosts, index 0 is not below size 0, so the result is null. The pointer is valid just
    // as long as the list stays unchanged.
    return _selectedConnectionIndex < std::ssize(_Hosts()) ? &_Hosts()[_selectedConnectionIndex] : nullptr;
}

void LocalGameWindowCtrl::_MoveSelection(int step) {
    const int count = static_cast<int>(_Hosts().size());
    if (count == 0) return;
    // Adding count keeps the sum from going negative: with 3 hosts, a step of -1 from 0 gives (0 -
    // 1 + 3) % 3 = 2, the last one.
    _selectedConnectionIndex = (_selectedConnectionIndex + step + count) % count;
    _RefreshBrowsePage();
}

void LocalGameWindowCtrl::_RefreshBrowsePage() {
    const ConnectionInfo* host = _SelectedHost();
    _selectedAddress = host ? host->ipAddress : "";
    FoundedPlayersCountText->SetText(fmt::format("{} {} {}", Localize("FOUND"), _Hosts().size(), Localize("PLAYERS")));
    PlayerNameText->SetText(host ? host->name : Localize("(LOOKING FOR PLAYERS)"));
}

void LocalGameWindowCtrl::_ShowLobbyPage(bool isTrue) {
    LookingClientsContainer->SetActive(!isTrue);
    JoinLobbyContainer->SetActive(isTrue);
    _RefreshBrowsePage();
}

void LocalGameWindowCtrl::_EnterLobby(bool asHost) {
    _ShowLobbyPage(true);
    JoinLobbyActionButton->SetActive(asHost);
    Match().CreateQuickGame(Data::MultiplayerMode::LOCAL_WIFI, asHost);
    Match().UpdateUsers();
}

}  // namespace tarnholt
