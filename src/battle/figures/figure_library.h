#pragma once

#include <map>
#include <string>
#include <string_view>

#include "battle/figures/sheets/sprite_sheet.h"
#include "engine/scene/component.h"

namespace tarnholt {

/// Holds what is made from the figures. When created it defines the sprites "item_thumb_<figure>" and
/// "avatar_<figure>"; each of those, and each baked sheet, is read on first use.
class FigureLibrary : public Component {
public:
    static inline Handle<FigureLibrary> instance;

    /// A missing or malformed sheet is a ContentError.
    const SpriteSheet& GetSheet(std::string_view figure, std::string_view army);

private:
    void OnCreate() override;

    std::map<std::string, SpriteSheet> _sheets;
};

}  // namespace tarnholt
