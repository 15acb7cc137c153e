#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace tarnholt {

class Image;
class Label;

struct RewardItemOptions {
    int itemId = 0;
    int count = 0;
    int rewardMultiplyer = 0;
    bool rewardUsed = false;
};

/// A reward that can be doubled: a tile with its count, and the factor on offer until it has been used.
class RewardItemCtrl : public Component {
public:
    static RewardItemCtrl& Build(GameObject& root);

    Image* Background = nullptr;
    Image* Icon = nullptr;
    Label* CountText = nullptr;
    Label* MultiplyerText = nullptr;
    GameObject* MultiplyerPanel = nullptr;
    std::function<void()> OnClickCallback;

    void SetData(const RewardItemOptions& data);
    void OnClickThis();
};

struct GiftItemOptions {
    int itemId = 0;
    int count = 0;
};

/// Shows a gifted booster as a small copy of its button, and any other gift not at all.
class GiftItemCtrl : public Component {
public:
    void SetData(const GiftItemOptions& data);
};

}  // namespace tarnholt
