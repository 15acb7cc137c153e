/*
 * Checks that choosing a crowd size or a kind of unit builds the crowd anew instead of adding to
 * it.
 */
#include "services/diagnostics/performance_test_ctrl.h"
#include "services_test.h"

namespace tarnholt {
namespace {

using PerformanceSceneTest = ServicesTest;

TEST_F(PerformanceSceneTest, EachButtonReplacesTheCrowd) {
    const auto bare = [](GameObject& root) -> GameObject& { return root; };
    AddPerformanceTest(Root(), {{"Skeletal", bare}, {"Sheet", bare}});
    Step(2);
    // A reference to the live list, so the checks below see the new crowd without another lookup.
    const auto& crowd = Root().Find("Container")->Children();
    EXPECT_EQ(crowd.size(), 1u);

    TapOn("ItemButton100");
    // Changing the kind keeps the chosen size of 100.
    TapOn("SpriteSheetButton");
    EXPECT_EQ(crowd.size(), 100u);
    for (const auto& unit : crowd) {
        EXPECT_TRUE(unit->name == "Sheet" && std::abs(unit->position.x) <= 7 && std::abs(unit->position.y) <= 4);
    }
}

}  // namespace
}  // namespace tarnholt
