#pragma once

#include <map>
#include <string>

#include "ui/framework/data_list_component_ctrl.h"

namespace tarnholt {

class ConfigurationItemComponentCtrl;
class DefaultButtonCtrl;
class Image;
class Label;
class ResourceItemCtrl;
class UnitItemButtonCtrl;

namespace Data {
struct BoosterPackItemData;
struct CostData;
struct SceneItemData;
}  // namespace Data

/// The panel on which troops, trucks and boosters are looked at, hired and upgraded: a row of cards, a preview of the
/// selected one, its figures, and the one button that acts on it.
class UnitsStatsComponentCtrl : public Component {
public:
    enum class Type { TROOP, TRUCK, BOOSTERS };

    /// A window fills its panel this long after it has opened.
    static constexpr float INIT_DELAY = 0.1f;

    /// That of the selected item: the list of troops ends with the boosters.
    Type type = Type::TROOP;

    RowTemplate UnitItemButton;
    /// Null on a panel that shows a single unit.
    DataListComponentCtrl* DataList = nullptr;

    // The preview. The truck's panel has none, since its truck stands in the window chrome.
    GameObject* ArmatureUIPrefabPlaceHolder = nullptr;
    GameObject* Ray = nullptr;
    GameObject* ArmatureUI = nullptr;
    GameObject* BoosterPreview = nullptr;
    Image* BoosterImage = nullptr;

    Label* UnitNameText = nullptr;
    Label* DescriptionText = nullptr;
    GameObject* LevelPanel = nullptr;
    Label* LevelText = nullptr;
    ConfigurationItemComponentCtrl* HealthItem = nullptr;
    ConfigurationItemComponentCtrl* DamageItem = nullptr;
    ConfigurationItemComponentCtrl* RangeItem = nullptr;
    ConfigurationItemComponentCtrl* SpeedItem = nullptr;
    ConfigurationItemComponentCtrl* DurationItem = nullptr;
    /// A star for each level, where the bars leave a row free.
    GameObject* LevelStars = nullptr;
    GameObject* DropCostPanel = nullptr;
    ResourceItemCtrl* DropCostItem = nullptr;

    GameObject* ActionPanel = nullptr;
    DefaultButtonCtrl* ActionButton = nullptr;
    Label* ActionLabel = nullptr;
    ResourceItemCtrl* CostItem = nullptr;
    GameObject* TopLevelPanel = nullptr;
    GameObject* UnlockedInfoPanel = nullptr;
    Label* UnlockedInfoText = nullptr;
    Label* UnlockedRankText = nullptr;
    GameObject* NeedPlayerRankPanel = nullptr;
    Label* NeedPlayerRankInfoText = nullptr;

    void Init(Type panelType);
    void Refresh();
    void SelectItem(UnitItemButtonCtrl& button);
    void SelectItem(int itemId);
    void OnClickUnitItemButton(UnitItemButtonCtrl& button) { SelectItem(button); }
    void OnClickActionButton();
    bool HasSelection() const { return _selectedItemId != NO_ITEM; }

    void ShowArmatureUIPrefab(int itemId);
    /// For a popup that covers the panel. The preview returns when the popup has gone.
    void HideActivedArmatureUIPrefab();

private:
    static constexpr int NO_ITEM = -1;

    void OnCreate() override;
    void OnEnable() override;
    void _LoadButtons();
    bool _HireOrUpgrade();
    void _Celebrate();
    Sequence _RestorePreviewAfterPopups();

    void _ShowBooster(const Data::BoosterPackItemData& booster);
    void _ShowUnit(const Data::SceneItemData& unit);
    void _ShowHeading(const std::string& name, const std::string& description, int level);
    void _ShowUnitAction(const Data::SceneItemData& unit, int level);
    void _ShowAction(bool isHire, const Data::CostData& price);
    void _ShowLock(const Data::SceneItemData& unit);
    void _ShowStats(int level, int topLevel);
    void _ShowStars(int level, int topLevel);

    int _selectedItemId = NO_ITEM;
    Handle<UnitItemButtonCtrl> _selectedItem;
    std::map<int, Handle<GameObject>> _previews;
    Handle<GameObject> _activePreview;
    Routine _previewRestore;
};

}  // namespace tarnholt
