/*
 * Reads the artwork names and display switches of a figure from the optional R section.
 */
#include "core/definitions/render_data.h"

#include "core/definitions/item_reader.h"

namespace tarnholt::Data {

void RenderData::SetData(const ItemReader& item) {
    // Without the section the record keeps its own defaults, so randomizePosition stays false;
    // with it, a missing R.rp reads as true.
    if (!item.Has("R")) return;
    armaturePrefabName = item.String("R.apn");
    prefabSpriteName = item.String("R.psn");
    showShadow = item.Bool("R.ss");
    thumbName = item.String("R.th");
    avatar = item.String("R.avtr");
    randomizePosition = item.Bool("R.rp", true);
    invisibleOnOutOfScreen = item.Bool("R.invos", true);
}

}  // namespace tarnholt::Data
