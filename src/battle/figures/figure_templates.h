#pragma once

#include <string_view>

namespace tarnholt {

class GameObject;

/// The templates of the figure pools. Both return false when there is no figure of that name.
/// The first puts a SceneItemPrefabCtrl, or the subclass that the figure names, on `root`.
bool BuildSkeletalFigure(std::string_view name, GameObject& root);
/// Puts a SceneItemSpriteCtrl on `root`. A figure without baked sheets is a ContentError.
bool BuildSpriteFigure(std::string_view name, GameObject& root);

}  // namespace tarnholt
