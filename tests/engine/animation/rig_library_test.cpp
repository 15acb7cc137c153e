/*
 * Checks that figures whose JSON documents extend one another come out with the right bones, poses
 * and properties, whichever of them is read first. The fixture writes a small family of documents
 * into a temporary folder and starts an engine on it, and the tests then ask the library's static
 * instance for figures by name. A restart between rounds gives the next reading order a new
 * engine.
 */
#include "engine/animation/rig_library.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/engine.h"
#include "engine/platform/temp_folder.h"
#include "support/content_errors.h"

namespace tarnholt {
namespace {

/// Figures read from a folder of their own, where two of them extend the same document.
class RigLibraryTest : public testing::Test {
protected:
    RigLibraryTest() {
        Write("rigs/walker", R"({"bones": {"body": {"at": [0, -100]}, "head": {"parent": "body", "at": [0, -50]}},
                                 "poses": {"duck": {"body": 20}}, "thumb": {"box": [0, 0, 10, 10]}})");
        Write("rigs/runner", R"({"extends": "rigs/walker", "poses": {"sprint": {"body": 30}}})");
        // Two steps from the walker: the head is only moved, and its parent and the body come from
        // there, so scout still has two bones.
        Write("scout", R"({"extends": "rigs/runner", "bones": {"head": {"at": [0, -60]}}})");
        // A null takes an inherited bone away, which leaves sapper with one, and its duck replaces
        // the walker's 20 with 45.
        Write("sapper", R"({"extends": "rigs/walker", "bones": {"head": null}, "poses": {"duck": {"body": 45}}})");
        Write("medic", R"({"extends": "rigs/runner", "thumb": {"box": [1, 2, 3, 4]}})");
        Write("loop_a", R"({"extends": "loop_b"})");
        Write("loop_b", R"({"extends": "loop_a"})");
        Restart();
    }

    void Restart() {
        // Assigning straight over the old engine would build the new one while the old still
        // exists, both on the same data folder.
        engine.reset();
        engine = std::make_unique<Engine>(EngineOptions{
            .assetsFolder = folder.path, .dataFolder = folder.path / "data", .screen = {.headless = true}});
    }

    void Write(const std::string& name, const std::string& text) const {
        const auto path = folder.path / "figures" / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    static const Rig& Get(std::string_view name) { return RigLibrary::instance->Get(name); }

    // Declared before the engine and so destroyed after it: the engine ends while its folders
    // still exist.
    TempFolder folder;
    std::unique_ptr<Engine> engine;
};

// A figure read after another that shares its documents must not see that one's changes, nor the other way round.
TEST_F(RigLibraryTest, FiguresThatExtendOneDocumentKeepTheirChangesToThemselves) {
    // Each figure is read first, second and last once.
    const std::vector<std::vector<const char*>> orders = {
        {"scout", "sapper", "medic"}, {"sapper", "medic", "scout"}, {"medic", "scout", "sapper"}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order.front());
        for (const char* name : order) Get(name);
        const Rig& scout = Get("scout");
        const Rig& sapper = Get("sapper");
        const Rig& medic = Get("medic");
        EXPECT_EQ(scout.bones.size(), 2);
        EXPECT_EQ(medic.bones.size(), 2);
        EXPECT_EQ(sapper.bones.size(), 1);
        EXPECT_TRUE(scout.poses.contains("sprint"));
        EXPECT_TRUE(medic.poses.contains("sprint"));
        EXPECT_FALSE(sapper.poses.contains("sprint"));
        // Only compared for being different, so the test does not depend on the unit in which
        // angles are kept.
        EXPECT_NE(sapper.poses.at("duck")[0].angle, scout.poses.at("duck")[0].angle);
        EXPECT_EQ(scout.poses.at("duck")[0].angle, medic.poses.at("duck")[0].angle);
        EXPECT_EQ(medic.properties["thumb"]["box"][0].AsInt(), 1);
        EXPECT_EQ(scout.properties["thumb"]["box"][0].AsInt(), 0);
        Restart();
    }
}

TEST_F(RigLibraryTest, FilesThatExtendEachOtherInACircleAreReportedEachTime) {
    // The second attempt shows that a failed read leaves nothing behind that would be handed out
    // instead of the error.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(ContentErrorOf([] { Get("loop_a"); }), testing::HasSubstr("extend each other in a circle"));
    }
    EXPECT_EQ(Get("scout").bones.size(), 2);
}

}  // namespace
}  // namespace tarnholt
