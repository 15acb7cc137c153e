#pragma once

#include <vector>

#include "core/definitions/custom_dictionary.h"
#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class CrateCollectItemCtrl;
class DefaultButtonCtrl;
class Image;
class Label;

struct CrateOpenWindowOptions : ClosableWindowOptions {
    int crateId = 0;
    int count = 0;
};

/// Opens crates of one kind, one after another: a tap bursts the crate, its contents come out as cards, and a video
/// opens it once more. No card is lost: one that the player leaves is collected when it goes. Everything here runs on
/// real time, since a crate may be bought in a paused battle.
class CrateOpenWindowCtrl : public ClosableWindowCtrl {
public:
    /// From the tap until the cards come out; the crate's "open" clip is timed to it.
    static constexpr float OPENING_TIME = 1;

    static inline Handle<CrateOpenWindowCtrl> instance;
    static CrateOpenWindowCtrl& Build(GameObject& root);

    /// Plays "idle" and "open".
    Animator* CrateAnimator = nullptr;
    DefaultButtonCtrl* CrateButton = nullptr;
    /// The two pieces that the crate's picture bursts into.
    Image* CrateBody = nullptr;
    Image* CrateLid = nullptr;
    /// Shows while a closed crate waits for its tap, and so does the hint.
    GameObject* Glow = nullptr;
    GameObject* Hint = nullptr;
    Label* TitleText = nullptr;
    /// How many crates are left, when there is more than one.
    Label* RemainingText = nullptr;
    std::vector<GameObject*> buttons;
    std::vector<Handle<CrateCollectItemCtrl>> crateCollectItemInstances;

    void SetOptions(WindowOptions newOptions) override;
    void Close() override;
    /// Makes the next crate ready.
    void Init();
    void OnClickCrate();
    void OnvideoClick();
    void OnCollectReward();
    void ChangeCrateImageToOpen();
    Vec2 GetCrateCollectItemPosition(float angle, float radius) const;
    /// The crates still closed, the one that waits for its tap among them.
    int CratesLeft() const { return _count + (_isCrateReady ? 1 : 0); }

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override { _UpdateCrateFlag(); }
    void OnDisable() override { _UpdateCrateFlag(); }
    void _UpdateCrateFlag();

    void _ShowClosedCrate();
    void _ShowWaiting(bool isTrue);
    void _ShowButtons(bool isTrue);
    void _Open(RewardTable contents);
    Sequence _StartCollect(RewardTable contents);
    void _MakeCards(const RewardTable& contents);
    void _DealCards();
    void _CollectCards();
    void _CloseLater();

    int _crateId = 0;
    /// The crates that have not been made ready yet.
    int _count = 0;
    /// A crate has been made ready and not yet opened; a video's opening leaves it so.
    bool _isCrateReady = false;
    Routine _opening;
    Routine _pendingClose;
};

}  // namespace tarnholt
