#pragma once

#include <string>
#include <vector>

#include "ui/framework/closable_window_ctrl.h"

namespace tarnholt {

class Image;
class Label;

namespace Data {
struct OtherGamesItemData;
}

struct OtherGamesWindowOptions : ClosableWindowOptions {
    int id = 0;
};

/// The card of another game: a slide show, a few words, and coins for having a look. Once the promotion of the settings
/// has its pictures, it takes the place of the record's own.
class OtherGamesWindowItemCtrl : public UIBehaviour {
public:
    static OtherGamesWindowItemCtrl& Build(GameObject& root);

    Label* NameText = nullptr;
    Label* DescriptionText = nullptr;
    Label* RewardText = nullptr;
    Image* Thumb = nullptr;
    Image* RawThumb = nullptr;
    const Data::OtherGamesItemData* otherGameItemData = nullptr;
    std::vector<std::string> thumbs;

    void SetData(const UIBehaviourOptions& data) override;
    void OnClickPlayNowButton();

private:
    void Update() override;
    void _ShowDescription();
    /// The index of the picture that is due now.
    size_t _Advance(size_t pictureCount);

    int _rewardCount = 0;
    double _lastUpdatedTime = -999;
    int _thumbIndex = -1;
};

/// Presents another game of the same maker.
class OtherGamesWindowCtrl : public ClosableWindowCtrl {
public:
    static inline Handle<OtherGamesWindowCtrl> instance;
    static OtherGamesWindowCtrl& Build(GameObject& root);

    Prefab<OtherGamesWindowItemCtrl> OtherGamesWindowItem;
    GameObject* MiddleContainer = nullptr;

    void SetOptions(WindowOptions newOptions) override;

private:
    void OnCreate() override { instance = this; }
};

}  // namespace tarnholt
