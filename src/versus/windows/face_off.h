#pragma once

#include "ui/theme/spot.h"
#include "versus/windows/user_component_ctrl.h"

namespace tarnholt {

/// The picture of the versus windows: two squads that face each other across a battlefield.
struct FaceOff {
    UserComponentCtrl& user;
    UserComponentCtrl& opponent;
};

/// It needs about 600 x 210 units, and is drawn larger where it has the room.
FaceOff AddFaceOff(GameObject& parent, const Theme::Spot& spot, std::string_view landscape);
/// The same without badges, for about 400 x 150 units.
void AddFaceOffPicture(GameObject& parent, const Theme::Spot& spot, std::string_view landscape);

/// One of the battlefields inside an ink line; what is added to it is cut to it.
GameObject& AddField(GameObject& parent, const Theme::Spot& spot, std::string_view landscape);
/// An idling infantryman of that height, whose feet are `at` from the middle of his parent's lower edge.
Renderer& AddSoldier(GameObject& parent, std::string_view figure, Vec2 at, float height, bool enemy = false);

}  // namespace tarnholt
