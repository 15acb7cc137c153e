#pragma once

#include <array>
#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace tarnholt {

class Image;
class Label;

/// One row of a leaderboard: a place, a player, and their rank and experience.
class LeaderboardItemCtrl : public Component {
public:
    static LeaderboardItemCtrl& Build(GameObject& root);

    Image* BG = nullptr;
    Label* PositionText = nullptr;
    Image* PositionBG = nullptr;
    Label* NickNameText = nullptr;
    Label* ScoreText = nullptr;
    Label* XPCountText = nullptr;
    Image* ProfileImage = nullptr;
    /// For even and odd places, unless bgColorStatic is set.
    std::array<Color, 2> ComponentColorVariations{Color::Hex(0x565c5c), Color::Hex(0x44494a)};
    /// Gold, silver and bronze.
    std::array<Color, 3> PositionBGColors{Color::Hex(0xe0ac48), Color::Hex(0xaeb8c0), Color::Hex(0xc08247)};
    bool bgColorStatic = false;

    /// Places count from 1, and the score is experience.
    void SetData(int position, const std::string& nickName, int score);
};

}  // namespace tarnholt
