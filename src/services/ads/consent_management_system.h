#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tarnholt {

/// Asks for the player's consent to ads, once per installation, and then switches on the objects that waited for it.
/// Whatever the answer, and after any error, the game goes on.
class ConsentManagementSystem : public Component {
public:
    static constexpr std::string_view ConsentGivenKey = "ConsentGiven";

    static bool CanRequestAds();
    /// The next run shows the form again.
    static void ResetConsent();

    std::vector<Handle<GameObject>> gameObjects;

private:
    using Step = void (ConsentManagementSystem::*)();

    void OnStart() override;
    void _LoadForm();
    void _ShowForm();
    void _OnFormDismissed();
    void _ActivateObjects();
    /// A callback that goes on to the next step, or logs the error and ends the consent step.
    std::function<void(const std::optional<std::string>&)> _Then(Step next, const char* errorPrefix);
};

}  // namespace tarnholt
