#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace tarnholt {

class HealthBarPrefabCtrl;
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
    /// An empty icon name shows no icon.
    void ShowRaisingText(std::string text, Color color, std::string_view iconName, float seconds, bool big = false);
    void OnUnitKilled();

private:
    template <typename Overlay>
    Overlay& _Attach(Vec3 position);

    SceneItemBaseCtrl* _parent = nullptr;
    Handle<HealthBarPrefabCtrl> _healthBar;
};

}  // namespace tarnholt
