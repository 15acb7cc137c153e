#pragma once

#include <span>

#include "ui/framework/closable_window_ctrl.h"
#include "versus/local/server_discovery.h"

namespace tarnholt {

class Label;
class UserComponentCtrl;

/// The Wi-Fi lobby. On its first page the player hosts a match or picks a host to join; on its second the two wait for
/// the start.
class LocalGameWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<LocalGameWindowCtrl> instance;
    static LocalGameWindowCtrl& Build(GameObject& root);
    /// Null unless the lobby shows and is not closing.
    static LocalGameWindowCtrl* Opened() { return instance && instance->IsOpen() ? instance.Get() : nullptr; }

    GameObject* LookingClientsContainer = nullptr;
    GameObject* JoinLobbyContainer = nullptr;
    GameObject* JoinLobbyActionButton = nullptr;
    Label* JoinLobbyActionButtonText = nullptr;
    Label* FoundedPlayersCountText = nullptr;
    Label* PlayerNameText = nullptr;
    UserComponentCtrl* UserComponent = nullptr;
    UserComponentCtrl* OpponentComponent = nullptr;
    /// Goes when the window closes.
    Handle<tarnholt::ServerDiscovery> ServerDiscovery;

    void SetOptions(WindowOptions newOptions) override;
    void Close() override;
    void Refresh();
    /// Keeps the selection on its host, if that one is still listed.
    void UpdateConnectionInfos(const std::vector<ConnectionInfo>& list);

    void OnClickHostButton();
    void OnClickJoinButton();
    void OnClickLeftButton() { _MoveSelection(-1); }
    void OnClickRightButton() { _MoveSelection(1); }
    void OnClickJoinLobbyActionButton();
    void OnClickBackButton() override;
    void OnClickHomeButton() override;

private:
    std::span<const ConnectionInfo> _Hosts() const;
    const ConnectionInfo* _SelectedHost() const;
    void _MoveSelection(int step);
    void _RefreshBrowsePage();
    void _ShowLobbyPage(bool isTrue);
    void _EnterLobby(bool asHost);

    int _selectedConnectionIndex = 0;
    /// The discovery's list has changed already when the lobby hears of it.
    std::string _selectedAddress;
};

}  // namespace tarnholt
