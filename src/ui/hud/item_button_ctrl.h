#pragma once

#include "engine/ui/pointer_handler.h"

namespace tarnholt {

class Image;
class Label;

namespace Data {
struct SceneItemData;
}

/// One button of the bar. A tap deploys its unit; a drag item is selected by a tap, or by dragging it off the button.
class ItemButtonCtrl : public PointerHandler {
public:
    static constexpr Vec2 SIZE{84, 54};

    static ItemButtonCtrl& Build(GameObject& root);

    Image* Thumb = nullptr;
    Image* PriceIcon = nullptr;
    Label* PriceText = nullptr;
    /// Sinks into the bar, and fades, while the item cannot be used.
    GameObject* Container = nullptr;
    GameObject* MaxLabel = nullptr;
    Image* ProgressFiller = nullptr;
    GameObject* DragNDropPanel = nullptr;
    GameObject* SelectedFrame = nullptr;

    int itemId = 0;
    bool isActive = false;
    Signal<> OnStartDrag;

    void Init();
    void SetData(int newItemId);
    bool IsDragItem() const;

    void RefreshState();
    void ChangeState(bool active);
    void PressForDragAndDrop(bool pressed);
    void StartProgressForPrepare();
    void StopProgressForPrepare();
    void OnClickThis();

    void OnPointerDown(const PointerEvent&) override { _isDragged = false; }
    bool OnBeginDrag(const PointerEvent&) override;

private:
    void Update() override;
    void _AdvanceProgress();

    const Data::SceneItemData* _itemData = nullptr;
    bool _progressStarted = false;
    double _progressStartTime = 0;
    float _progressDuration = 0;
    /// The press has selected the item already, so its release is no second click.
    bool _isDragged = false;
};

}  // namespace tarnholt
