#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace tarnholt {

class Image;
class Label;

/// One tab of a bar. The selected one stands higher, and is brass.
class TabItemButtonCtrl : public Component {
public:
    Image* BG = nullptr;
    Label* Text = nullptr;
    Color normalColor;
    Color selectColor;
    int tabIndex = 0;
    bool isSelected = false;

    void SetSelected(bool isTrue);
    void OnClickThis();
};

/// A bar of tabs, which shows the contents of the selected one.
class TabComponentCtrl : public Component {
public:
    std::vector<TabItemButtonCtrl*> tabs;
    /// By tab; an entry may be null or missing.
    std::vector<GameObject*> tabContents;
    int selectedTabIndex = 0;
    Signal<> onSelectTab;

    virtual void SelectTab(int tabIndex);

protected:
    void OnCreate() override;
};

}  // namespace tarnholt
