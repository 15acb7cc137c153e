/*
 * Reads the artwork, flight values and hit sound of a projectile from an imported item.
 */
#include "core/definitions/projectile_item_data.h"

#include "core/definitions/item_reader.h"

namespace tarnholt::Data {

void ProjectileItemData::SetData(const ItemReader& item) {
    itemId = item.Id();
    prefabName = item.String("C.pn");
    height = item.Float("C.hgt");
    speed = item.Float("C.s");
    entryTime = item.Float("C.et");
    // True when the data leaves it out, although a record that was never filled holds false.
    alignWithDirection = item.Bool("C.awd", true);
    attackSound = item.String("C.as");
}

}  // namespace tarnholt::Data
