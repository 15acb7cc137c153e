#pragma once

#include <vector>

#include "core/definitions/custom_dictionary.h"
#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class DefaultButtonCtrl;
class Image;
class Label;
class ResourceItemCtrl;
class SpinWheelController;
class Sprite;

struct SpinWheelWindowOptions : ClosableWindowOptions {
    int spinWheelId = 0;
};

/// The prize wheel, with the list of its prizes. A prize is saved in the frame that pays for its spin, and is
/// collected when the wheel rests, when the player leaves, or at the next start.
class SpinWheelWindowCtrl : public ClosableWindowCtrl {
public:
    /// A line of the prize list, which lights up while its slot is under the pointer.
    struct PrizeRow {
        Image* plate;
        ResourceItemCtrl* chip;
        Label* name;
    };

    static inline Handle<SpinWheelWindowCtrl> instance;
    static SpinWheelWindowCtrl& Build(GameObject& root);

    /// The faces of the lucky wheel and of the golden one.
    std::vector<const Sprite*> BGs;
    Image* WheelImage = nullptr;
    Label* TitleText = nullptr;
    SpinWheelController* Controller = nullptr;
    std::vector<PrizeRow> PrizeRows;
    /// Leads from any other wheel to the lucky one.
    GameObject* LuckySpinButton = nullptr;
    GameObject* CloseButton = nullptr;
    DefaultButtonCtrl* SpinButton = nullptr;
    Label* SpinButtonText = nullptr;
    ResourceItemCtrl* SpinPrice = nullptr;

    void SetOptions(WindowOptions newOptions) override;
    void Close() override;
    void OnClickSpinButton();
    void OnClickLuckySpinButton();
    /// Takes no payment.
    void TurnWheel();
    void OnEndTurning(int rewardIndex);
    void ClaimReward(int rewardIndex);

private:
    void OnCreate() override;
    void Update() override;
    /// Only a wheel with a prize in every slot is turned.
    bool _CanTurn() const;
    RewardTable _PrizeOf(int slot) const;
    void _ShowPrizeList();
    void _ShowTurning(bool isTrue);
    void _RefreshPrice();

    int _spinWheelId = 0;
    RewardTable _prizes;
    bool _hasTurned = false;
    bool _isPrizeOwed = false;
};

}  // namespace tarnholt
