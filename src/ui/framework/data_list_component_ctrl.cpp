/*
 * Fills a list from its records, reusing the row that an id already has. Clear and Remove only
 * deactivate rows, so a later SetData finds them in the map and shows them again.
 */
#include "ui/framework/data_list_component_ctrl.h"

namespace tarnholt {

void DataListComponentCtrl::SetData(const DataListComponentOptions& data) {
    for (const auto& record : data.list) {
        // An id met for the first time gets an empty handle here, which is filled below.
        Handle<UIBehaviour>& row = items[record->id];
        if (!row) {
            row = &data.rowTemplate.Instantiate(Object());
            row->Object().name += "_" + std::to_string(record->id);
        }
        row->SetData(*record);
        row->Object().SetActive(true);
    }
}

void DataListComponentCtrl::Clear() {
    for (const auto& [id, row] : items) Remove(id);
}

void DataListComponentCtrl::Remove(int itemId) {
    if (UIBehaviour* row = GetItem(itemId)) row->Object().SetActive(false);
}

}  // namespace tarnholt
