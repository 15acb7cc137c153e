#pragma once

#include <map>
#include <vector>

#include "battle/ports/battle_hud.h"
#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class BoosterPackItemButtonCtrl;
class BoosterPackItemCtrl;
class BossHealthComponentCtrl;
class Image;
class ItemButtonCtrl;
class JoinedUserComponentCtrl;
class Label;
class TrenchActionButtonCtrl;

/// The HUD: the window that lies over the battlefield. It turns the player's taps into orders, and keeps its markers
/// over their places in the world while the camera pans. One cached instance serves every battle.
class GameOverlayWindowCtrl : public ClosableWindowCtrl, public BattleHud {
public:
    static inline Handle<GameOverlayWindowCtrl> instance;

    static GameOverlayWindowCtrl& Build(GameObject& root);

    /// The steel strip along the bottom, and the row of item buttons on it.
    GameObject* Bar = nullptr;
    GameObject* BottomContainer = nullptr;
    /// Both cover the screen, with their origin at its lower left.
    GameObject* MiddleContainer = nullptr;
    GameObject* TrenchActionButtonsContainer = nullptr;

    GameObject* RangeCircle = nullptr;
    GameObject* TargetItem = nullptr;
    Image* TargetItemImage = nullptr;
    /// Shows while an item is selected and not yet over the field.
    GameObject* DragHint = nullptr;
    GameObject* TutorialScope = nullptr;
    GameObject* BossScope = nullptr;
    GameObject* TimeoutCatastropheOverlay = nullptr;
    GameObject* SniperUserIndicator = nullptr;
    GameObject* SniperEnemyIndicator = nullptr;

    GameObject* PauseButton = nullptr;
    GameObject* BoosterPacksPanel = nullptr;
    /// The frame around the courage and rage panels.
    GameObject* Purse = nullptr;
    GameObject* CourageResourcePanel = nullptr;
    GameObject* RagePointsResourcePanel = nullptr;
    GameObject* CoinResourcePanel = nullptr;
    BossHealthComponentCtrl* BossHealthComponent = nullptr;

    /// Development builds only: the finish button and the fixed booster buttons.
    GameObject* DeveloperAids = nullptr;
    std::vector<BoosterPackItemButtonCtrl*> BoosterPackItemButtons;

    GameObject* MultiplayerComponents = nullptr;
    JoinedUserComponentCtrl* UserComponent = nullptr;
    JoinedUserComponentCtrl* EnemyComponent = nullptr;
    GameObject* RealPlayerIndicator = nullptr;

    GameObject* CouragePointsByRewardedAdButton = nullptr;
    Image* CouragePointsAdFiller = nullptr;
    GameObject* CouragePointsAdShine = nullptr;
    Label* CouragePointsByRewardedAdCountText = nullptr;

    Handle<ItemButtonCtrl> buttonMask;

    void SetOptions(WindowOptions newOptions) override;
    void Close() override;
    void OnMissionLoaded();
    void CloseHud() override { Close(); }

    void OnClickPauseButton();
    void OnClickExitGameButton();
    void OnClickFinishButton();
    void OnCLickCouragePointsByRewardedAdButton();
    void StartCouragePointsByRewardedAdProgress();

    // The bar and the boosters. A look-up that finds nothing answers null.

    ItemButtonCtrl* GetItemButton(int itemId) const;
    void RefreshItemButtons() override;
    void DeactivateAllItemButtons(const ItemButtonCtrl* filter = nullptr);
    void StartProgressForPrepare(int itemId) override;
    void OnClickItemButton(const ItemButtonCtrl& button);
    void OnClickSpecialItemButton(int itemId);

    BoosterPackItemCtrl* GetBoosterItem(int boosterId) const;
    void LoadBoosterPackButtons() override;
    void StartBoosterTimer(int boosterId) override;
    void RefreshBoosterPackItemButtonsCount();

    // What lies over the world

    /// The point of MiddleContainer that covers a point of the world.
    Vec2 WorldToHud(Vec2 world) const;
    void OnUpdateScenePan();
    void ReadyDragAndDropUnit(int itemId) override;
    void ShowTargetItem(bool show, Vec3 worldPosition, bool allowed) override;

    TrenchActionButtonCtrl* GetTrenchActionButton(int trenchIndex) const;
    void ShowTrenchActionButton(int trenchIndex) override;
    void HideTrenchActionButton(int trenchIndex) override;
    void OnClickTrenchActionButton(int trenchIndex);

    void ShowDialogue(SceneItemBaseCtrl& unit) override;
    /// Everything on the HUD that takes a tap or is read, which chatter must leave uncovered.
    std::vector<const GameObject*> Controls() const;
    Handle<GameObject> CreateMoneyBonusItemTapPoint(SceneItemBaseCtrl& item) override;
    void OnTimeout() override;

    void SetBoss(SceneItemBaseCtrl& boss) override;
    void RefreshBossHealth() override;
    /// For a few seconds.
    void ShowBossScope() override;
    void ShowBossScope(bool show) { BossScope->SetActive(show); }

    // For the lessons

    void ShowAll(bool show) override;
    void ShowBottomContainer(bool show) override { Bar->SetActive(show); }
    void ShowTutorialScope(bool show) override { TutorialScope->SetActive(show); }
    void ShowMoneyResourcePanel(bool show) override { _ShowInPurse(*CourageResourcePanel, show); }
    void ShowRagePointsResourcePanel(bool show) override { _ShowInPurse(*RagePointsResourcePanel, show); }
    void ShowCoinResourcePanel(bool show) override { CoinResourcePanel->SetActive(show); }
    void LoadForTutorialSoldiersStep1() override;
    GameObject* FindItemButton(int itemId) override;
    GameObject* FindTrenchActionButton(int trenchIndex) override;
    GameObject* FindBoosterButton(int boosterId) override;

private:
    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;

    void _SetUpVersus();
    void _SetUpCourageVideo();
    void _OnCourageVideoWatched();
    void _AdvanceCourageCooldown();
    void _OnBackKey();
    void _LeaveGame();
    void _ShowInPurse(GameObject& panel, bool show);
    static bool _AreExtrasOffered();

    void LoadItemButtons();
    void _PlaceRangeCircle();
    void _PlaceTrenchActionButtons();

    std::vector<Handle<ItemButtonCtrl>> _itemButtons;
    std::map<int, Handle<TrenchActionButtonCtrl>> _trenchActionButtons;
    std::map<int, BoosterPackItemCtrl*> _boosterPackInstances;
    Vec3 _targetItemTargettedPosition{};
    Routine bossScopeTimer;
    bool _couragePointsByRewardedAdProgressStarted = false;
    double _couragePointsByRewardedAdProgressStartedTime = 0;
};

}  // namespace tarnholt
