#pragma once

#include <string_view>

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

/// Offers the game's three social pages, and pays once for each.
class SocialMediaWindowCtrl : public ClosableWindowCtrl {
public:
    static constexpr int PAGE_REWARD = 100;

    static SocialMediaWindowCtrl& Build(GameObject& root);

    GameObject* FacebookButton = nullptr;
    GameObject* YoutubeButton = nullptr;
    GameObject* InstagramButton = nullptr;

    void SetOptions(WindowOptions newOptions) override;
    /// Closes the window when no page is left.
    void Refresh();

    void OnClickFacebookButton();
    void OnClickYoutubeButton();
    void OnClickInstagramButton();
    void OnClickCloseButton() { Close(); }

private:
    void _Follow(std::string_view flag, std::string_view addressSetting);
};

}  // namespace tarnholt
