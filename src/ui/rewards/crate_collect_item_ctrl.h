#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

class Animator;
class Image;
class Label;

/// One card out of a crate. It lies face down until it is opened, and pays its contents once.
class CrateCollectItemCtrl : public Component {
public:
    static CrateCollectItemCtrl& Build(GameObject& root);

    Image* ItemImage = nullptr;
    Label* CountText = nullptr;
    Label* NameText = nullptr;
    /// Plays "open" and "collect".
    Animator* CardAnimator = nullptr;

    int itemId = 0;
    int count = 0;
    bool collected = false;

    void SetData(int newItemId, int newCount);
    void Open();
    /// Credits the card at once; the icons that follow are only for show.
    void Collect();

private:
    Sequence _Collect();
};

}  // namespace tarnholt
