/*
 * Adds the services and windows to the battle scene and lets tests find and tap objects by name.
 * Shown does the searching for both TextOf and Click, so what is inactive or being destroyed
 * counts as absent.
 */
#include "support/ui_test.h"

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "services/services.h"
#include "ui/ui_scene.h"

namespace tarnholt {
namespace {

// Searches depth first and from the last child to the first, so later siblings win. With
// "ActionButton/Face/Text", a match on ActionButton leaves "Face/Text" to be found at any depth
// below it; if that fails, the search goes on among the siblings.
GameObject* FindActive(GameObject& object, std::string_view path) {
    if (!object.IsActiveSelf() || object.IsBeingDestroyed()) return nullptr;
    const std::string_view step = path.substr(0, path.find('/'));
    if (object.name == step) {
        if (step == path) return &object;
        path.remove_prefix(step.size() + 1);
    }
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        if (GameObject* found = FindActive(**child, path)) return found;
    }
    return nullptr;
}

}  // namespace

void UiTest::SetUp() {
    BattleTest::SetUp();
    Settle();
}

void UiTest::OnSceneBuilt() {
    AddLastingServices(Root());
    AddMainSceneServices(Root());
    AddUi(Root());
}

GameObject* UiTest::Shown(std::string_view name) { return FindActive(Engine::instance->Root(), name); }

std::string UiTest::TextOf(std::string_view name) {
    const GameObject* object = Shown(name);
    const Label* label = object ? object->GetInChildren<Label>() : nullptr;
    return label ? label->Text() : "";
}

void UiTest::Click(std::string_view name) {
    const GameObject* control = Shown(name);
    // A failed ASSERT leaves this method but not the calling test, whose next lines still run.
    ASSERT_TRUE(control) << name << " does not show";
    Tap(Canvas::ToScreen(control->WorldRect().Center()));
    Settle();
}

void UiTest::SetWins(int wins) {
    store->SetWins(Data::LocationType::LOCATION_1, wins);
    Ui().RefreshMainMenu();
    Step();
}

}  // namespace tarnholt
