#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

class Image;
class Label;
class ProgressPanelCtrl;
class SceneItemBaseCtrl;
class Sprite;

/// The boss's portrait and health at the top of the screen.
class BossHealthComponentCtrl : public Component {
public:
    /// The object has its size already.
    static BossHealthComponentCtrl& AddTo(GameObject& object);
    /// Null for an item without a picture.
    static const Sprite* GetThumbnail(int itemId);

    Image* ThumbImage = nullptr;
    ProgressPanelCtrl* ProgressBar = nullptr;
    Label* HealthText = nullptr;

    Handle<SceneItemBaseCtrl> bossItem;
    float fullHealth = 0;

    void SetData(SceneItemBaseCtrl* boss);
    void Refresh();
};

}  // namespace tarnholt
