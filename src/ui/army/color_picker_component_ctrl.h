/*
 * Declares the colour button and the options that carry its colour from the list to SetData.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/enums.h"
#include "ui/framework/ui_behaviour.h"

namespace tarnholt {

class Image;
class Label;

struct ColorPickerComponentOptions : UIBehaviourOptions {
    Data::SkinColor skinColor = Data::SkinColor::DEFAULT;
};

/// One tin of paint in the truck window's popup.
class ColorPickerComponentCtrl : public UIBehaviour {
public:
    /// By Data::SkinColor.
    static constexpr std::array<std::string_view, 4> bucketSprites{"army/bucket_default", "army/bucket_yellow",
                                                                   "army/bucket_red", "army/bucket_blue"};

    // Picture and name stay blank until SetData is called.
    static ColorPickerComponentCtrl& Build(GameObject& root);

    Image* ColorImage = nullptr;
    Label* ColorText = nullptr;
    // Also the index into bucketSprites and the list of names, so a new colour needs an entry at
    // the same position in both.
    Data::SkinColor skin = Data::SkinColor::DEFAULT;

    /// Takes ColorPickerComponentOptions.
    void SetData(const UIBehaviourOptions& data) override;
    void OnClickThis();
};

}  // namespace tarnholt
