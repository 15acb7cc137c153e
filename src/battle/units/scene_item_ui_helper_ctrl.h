#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace tarnholt {

class HealthBarPrefabCtrl;
class RaisingTextPrefabCtrl;
class SceneItemBaseCtrl;

/// The part of a unit that shows its health bar and the texts that rise from it. Both come from the overlay pools.
class SceneItemUIHelperCtrl : public Component {
public:
    GameObject* UIContainer = nullptr;

    void SetParent(SceneItemBaseCtrl& unit);
    void Init();
    /// Returns everything that is still on show.
    void Unload();

    void RefreshHealthBar();
    /// Null until the first hit that did not kill.
    const HealthBarPrefabCtrl* HealthBar() const { return _healthBar.Get(); }
    /// An empty icon name shows no icon.
    void ShowRaisingText(std::string text, Color color, std::string_view iconName, float seconds, bool big = false);
    void OnUnitKilled();

private:
    template <typename Overlay>
    Overlay& _Attach(Vec3 position);
    /// Where the bars of all other units are.
    std::vector<Rect> _ShownBars() const;
    /// False when no number of the same colour has just risen.
    bool _AddToRunningTotal(int number, Color color);

    /// The number that the hits of the last moment add up to.
    struct RunningTotal {
        Handle<RaisingTextPrefabCtrl> text;
        int total = 0;
        Color color{};
        double since = 0;
    };

    SceneItemBaseCtrl* _parent = nullptr;
    Handle<HealthBarPrefabCtrl> _healthBar;
    RunningTotal _runningTotal;
};

}  // namespace tarnholt
