/*
 * Registers the portrait sprites of each figure and keeps the baked sheets by figure and army.
 * Portraits are composed by a callback when the sprite is needed. Sheets come through GetSheet,
 * either on demand or from the sequence that unpacks them ahead of use.
 */
#include "battle/figures/figure_library.h"

#include "battle/figures/figure_armature.h"
#include "battle/figures/figure_portrait.h"
#include "engine/animation/rig_library.h"
#include "engine/platform/platform.h"
#include "engine/render/sprite.h"

namespace tarnholt {
namespace {

void DefinePortrait(std::string spriteName, const std::string& figure, const char* kind) {
    SpriteLibrary::instance->DefineSvg(
        std::move(spriteName), [figure, kind] { return ComposePortrait(RigLibrary::instance->Get(figure), kind); });
}

SpriteSheet LoadSheet(const std::string& name, const Rig& rig, std::string_view army) {
    SpriteSheet sheet(name);
    const int mask = rig.FindPoint(FigurePoint::MASK);
    // The rig may lack a mask point, or its rest pose may show no sprite there. Either way the
    // sheet keeps its default mask fields.
    if (mask != NO_BONE && rig.rest[mask].sprite != NO_SPRITE) {
        sheet.mask = &SpriteLibrary::instance->Get(SpriteNameInLook(rig.sprites[rig.rest[mask].sprite], army));
        sheet.maskScale = rig.scale * SpriteSheet::MAGNIFICATION / SpriteRenderer::FIGURE_UNITS;
    }
    return sheet;
}

}  // namespace

const SpriteSheet& FigureLibrary::GetSheet(std::string_view figure, std::string_view army) {
    const std::string name = SpriteSheet::NameOf(figure, army);
    auto found = _sheets.find(name);
    if (found == _sheets.end()) {
        found = _sheets.emplace(name, LoadSheet(name, RigLibrary::instance->Get(figure), army)).first;
    }
    // The map never moves its entries, so callers may keep this reference while other sheets are
    // loaded.
    return found->second;
}

void FigureLibrary::OnCreate() {
    instance = this;
    for (const std::string& figure : RigLibrary::instance->Names()) {
        DefinePortrait("item_thumb_" + figure, figure, "thumb");
        DefinePortrait("avatar_" + figure, figure, "avatar");
    }
    if (!Platform::instance->IsHeadless()) StartSequence(_UnpackSheets());
}

Sequence FigureLibrary::_UnpackSheets() {
    for (const std::string& figure : RigLibrary::instance->Names()) {
        for (const char* army : ARMIES) {
            if (!SpriteSheet::IsBaked(figure, army)) continue;
            // Waits before each sheet, so no two are unpacked in the same frame. Sheets that are
            // not baked are skipped without costing one.
            co_await NextFrame();
            GetSheet(figure, army).Unpack();
        }
    }
}

}  // namespace tarnholt
