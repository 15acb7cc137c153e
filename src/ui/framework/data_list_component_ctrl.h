#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/prefab.h"
#include "ui/framework/ui_behaviour.h"

namespace tarnholt {

using RowTemplate = Prefab<UIBehaviour>;

struct DataListComponentOptions : UIBehaviourOptions {
    DataListComponentOptions() = default;
    explicit DataListComponentOptions(RowTemplate row) : rowTemplate(std::move(row)) {}

    RowTemplate rowTemplate;
    /// One record for each row, in display order.
    std::vector<std::shared_ptr<UIBehaviourOptions>> list;

    /// Appends a row's record, and returns it to be filled in.
    template <typename Options = UIBehaviourOptions>
    Options& Add(int rowId) {
        auto record = std::make_shared<Options>();
        record->id = rowId;
        list.push_back(record);
        return *record;
    }
};

/// Binds records to rows by their ids. A row is made on first use as a child named "<template>_<id>", and from then on
/// keeps its place and is only shown or hidden.
class DataListComponentCtrl : public UIBehaviour {
public:
    std::map<int, Handle<UIBehaviour>> items;

    using UIBehaviour::SetData;
    /// Rows whose ids are not in the list stay as they are.
    void SetData(const DataListComponentOptions& data);
    void Clear();
    void Remove(int itemId);

    /// Null when there is no such row.
    template <typename Row = UIBehaviour>
    Row* GetItem(int itemId) const {
        const auto row = items.find(itemId);
        return row == items.end() ? nullptr : dynamic_cast<Row*>(row->second.Get());
    }
};

}  // namespace tarnholt
