#pragma once

#include <array>

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class Label;

struct RateAppWindowOptions : ClosableWindowOptions {};

/// Asks for a rating, and pays the same coins for any.
class RateAppWindowCtrl : public ClosableWindowCtrl {
public:
    static constexpr int STAR_COUNT = 5;

    static RateAppWindowCtrl& Build(GameObject& root);

    Label* RewardCountText = nullptr;
    /// The lit stars, over the dark ones that are tapped.
    std::array<GameObject*, STAR_COUNT> RateStars{};

    void SetOptions(WindowOptions newOptions) override;

    void OnClickRateStar(int starIndex);
    void OnClickLowRateButton() { OnClickRateStar(STAR_COUNT - 2); }
    void OnClickHighRateButton() { OnClickRateStar(STAR_COUNT); }
    void OnClickRateButton();
    void OnClickLaterButton() { Close(); }
    void OnClickClose();

private:
    void _LightStars(int lastIndex);
    void _PayAndClose();

    int _rewardCount = 0;
};

}  // namespace tarnholt
