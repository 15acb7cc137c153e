/*
 * Small helpers for scene objects, labels and waiting, which keep no state of their own.
 */
#include "core/utils/scene_utils.h"

#include "core/localization/localization_text.h"
#include "engine/platform/platform.h"
#include "engine/ui/label.h"

namespace tarnholt {

void Utils::ClearAllChildren(GameObject& parent) {
    // Destruction waits for the end of the frame, so the list stays intact during the loop.
    for (const auto& child : parent.Children()) child->Destroy();
}

void Utils::ChangeText(Label* label, std::string_view text) {
    if (!label) return;
    if (auto* adapter = label->Object().Get<LocalizationText>()) {
        adapter->SetText(text);
    } else {
        label->SetText(std::string(text));
    }
}

Sequence Utils::WaitForRealTime(float delay) {
    if (delay > 0) co_await RealSeconds(delay);
}

bool Utils::IsNetworkConnected() { return Platform::IsNetworkReachable(); }

GameObject* Extensions::FindDeepChild(const GameObject& parent, std::string_view name) {
    // All direct children are compared before the deeper search, so a near match beats one nested
    // in an earlier sibling.
    for (const auto& child : parent.Children()) {
        if (child->name == name) return child.get();
    }
    return parent.Find(name);
}

}  // namespace tarnholt
