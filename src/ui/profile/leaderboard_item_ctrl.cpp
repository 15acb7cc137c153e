/*
 * Fills one leaderboard row from a place, a name and an experience score.
 */
#include "ui/profile/leaderboard_item_ctrl.h"

#include "core/definitions/items.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace tarnholt {

void LeaderboardItemCtrl::SetData(int position, const std::string& nickName, int score) {
    // The lowest bit picks the colour: place 1 takes entry 1, place 2 entry 0.
    if (!bgColorStatic) BG->color = ComponentColorVariations[position & 1];
    PositionText->SetText(std::to_string(position));
    // Keeps the index in range: place 3 uses entry 2, place 4 hides the plate.
    const bool hasMedal = position >= 1 && position <= std::ssize(PositionBGColors);
    if (hasMedal) PositionBG->color = PositionBGColors[position - 1];
    PositionBG->Object().SetActive(hasMedal);
    NickNameText->SetText(nickName);
    // Shows the rank worked out from the score, not the score itself.
    ScoreText->SetText(std::to_string(Items::instance->GetPlayerRankFromXP(score)));
    XPCountText->SetText(std::to_string(score));
}

}  // namespace tarnholt
