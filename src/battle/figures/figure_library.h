#pragma once

#include <map>
#include <string>
#include <string_view>

#include "battle/figures/sheets/sprite_sheet.h"
#include "engine/scene/component.h"

namespace tarnholt {

/// Holds what is made from the figures. When created it defines the sprites "item_thumb_<figure>" and
/// "avatar_<figure>"; each of those, and each baked sheet, is read when it is first needed.
class FigureLibrary : public Component {
public:
    static inline Handle<FigureLibrary> instance;

    /// A missing or malformed sheet is a ContentError.
    const SpriteSheet& GetSheet(std::string_view figure, std::string_view army);

private:
    void OnCreate() override;
    /// Unpacking a sheet takes about a frame, which is better lost now than when a new kind of soldier appears.
    Sequence _UnpackSheets();

    std::map<std::string, SpriteSheet> _sheets;
};

}  // namespace tarnholt
