#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarnholt {

class DefaultButtonCtrl;
class Image;
class Label;

/// The look of a card that can be tapped: a picture in a frame, with a caption and its marks. Theme::MakeCard makes
/// one.
class CardView : public Component {
public:
    DefaultButtonCtrl* Control = nullptr;
    Image* Frame = nullptr;
    Image* Thumb = nullptr;
    /// Null on a card without a caption.
    Image* CaptionPlate = nullptr;
    Label* Caption = nullptr;
    // The marks, which are hidden at first.
    GameObject* LevelPanel = nullptr;
    Label* LevelText = nullptr;
    GameObject* LockImage = nullptr;
    GameObject* UpgradeNotification = nullptr;
    GameObject* NewIndicator = nullptr;

    void SetSelected(bool isTrue);
    /// Greys the picture and shows the padlock.
    void SetLocked(bool isTrue);
    /// A level of 0 hides the badge.
    void SetLevel(int level);

private:
    void Arrange() override;

    std::string _fittedCaption;
    float _fittedWidth = 0;
};

}  // namespace tarnholt
