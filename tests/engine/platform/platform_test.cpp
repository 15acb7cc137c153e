/*
 * Checks the ground the engine stands on: the lock on its data folder, which addresses it opens,
 * how asset files are found, and how work from other threads reaches the main one. Files are real
 * ones in temporary folders. Queued work and log entries are seen only when the test calls Update,
 * which lets it fix their order.
 */
#include "engine/platform/platform.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/main_thread.h"
#include "engine/platform/temp_folder.h"
#include "support/content_errors.h"

namespace tarnholt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Platform, HoldsItsDataFolderAgainstASecondCopy) {
    const TempFolder folder;
    const PlatformOptions options{folder.path / "new" / "data", true};
    std::string deviceId;
    {
        // The inner scope ends this copy and frees the folder; otherwise the one built after it
        // would be refused as well.
        Platform first(options);
        deviceId = first.DeviceId();
        EXPECT_THAT(ContentErrorOf([&] { Platform second(options); }), HasSubstr("already running"));
    }
    // The same id again, so it belongs to the data folder and not to the object.
    EXPECT_EQ(Platform(options).DeviceId(), deviceId);
}

TEST(Platform, OpensOnlyWebAndMailAddresses) {
    const TempFolder folder;
    Platform platform({folder.path, true});
    // A scheme may be in capitals and a space may stand within the address, but a leading space, a
    // line break or a missing host rules it out.
    for (const char* address : {"", "file:///etc/passwd", "HTTPS://example.org/a b", "--help", "javascript:x",
                                "http://", "http://example.org\nx", " http://example.org", "mailto:a@example.org"}) {
        platform.OpenAddress(address);
    }
    EXPECT_THAT(platform.OpenedAddresses(), ElementsAre("HTTPS://example.org/a b", "mailto:a@example.org"));
}

TEST(Assets, ListsThroughLinksAndNamesTheFileAtFault) {
    const TempFolder folder;
    for (const char* file : {"real/ui/b.svg", "real/a.svg", "real/notes.txt"}) {
        ASSERT_TRUE(WriteFile(folder.path / file, "{"));
    }
    // A relative target is resolved from the folder that holds the link, so "art" leads to the
    // "real" beside it.
    std::filesystem::create_directory_symlink("real", folder.path / "art");

    const Assets assets(folder.path);
    // Names are relative to the listed folder, without their extension; notes.txt has another one
    // and is left out.
    EXPECT_THAT(assets.List("art", ".svg"), ElementsAre("a", "ui/b"));
    // A folder that does not exist lists as empty and is no error.
    EXPECT_THAT(assets.List("stages", ".json"), ElementsAre());
    // This is a folder, so it cannot be read as text; the file below holds a lone brace, which is
    // not valid JSON.
    EXPECT_THAT(ContentErrorOf([&] { assets.ReadText("art/ui"); }), HasSubstr("art/ui"));
    EXPECT_THAT(ContentErrorOf([&] { assets.ReadJson("art/a.svg"); }), HasSubstr("art/a.svg"));
}

TEST(Assets, AFolderWithoutWhatTheBuildMakesTakesTheProgramsOwn) {
    const TempFolder authored;
    const Assets assets(authored.path);
    // Stays in the given folder although it is missing there, unlike the fonts and sheets below.
    EXPECT_EQ(assets.Path("definitions.json"), authored.path / "definitions.json");
    EXPECT_EQ(assets.Path("fonts/RobotoSlab-Bold.otf"), Assets::DefaultFolder() / "fonts/RobotoSlab-Bold.otf");
    EXPECT_EQ(assets.Path("sheets"), Assets::DefaultFolder() / "sheets");

    // One that has any of them is taken as complete, and names what it lacks.
    std::filesystem::create_directory(authored.path / "sounds");
    const Assets made(authored.path);
    EXPECT_EQ(made.Path("fonts/RobotoSlab-Bold.otf"), authored.path / "fonts/RobotoSlab-Bold.otf");
}

TEST(MainThread, WorkAndLogEntriesOfOtherThreadsArriveInUpdate) {
    std::vector<std::string> seen;
    LogStream log(false);
    log.OnEntry.Connect(&log, [&](const LogEntry& entry) { seen.push_back(entry.text); });
    auto queue = std::make_unique<MainThreadQueue>();
    auto owner = std::make_unique<Tracked>();
    const MainThreadPoster poster = queue->GetPoster();

    // The handle is made here, before the thread starts and while the owner still exists.
    std::thread([&, handle = Handle<Tracked>(owner.get())] {
        Log::Info("line {}", 1);
        poster.Post(handle, [&] { seen.emplace_back("orphan"); });
        poster.Post([&] {
            seen.emplace_back("work");
            poster.Post([&] { seen.emplace_back("next frame"); });
        });
    }).join();
    // The thread has ended by now, yet nothing is seen until the updates below.
    EXPECT_THAT(seen, ElementsAre());

    // The owner goes before the queue is updated, so the work tied to it is dropped.
    owner.reset();
    // Work posted by running work waits for the next Update; the queue is destroyed before one
    // comes, so "next frame" is never seen.
    queue->Update();
    log.Update();
    queue.reset();
    // A poster may outlive its queue, and what it posts then is dropped.
    poster.Post([&] { seen.emplace_back("too late"); });
    // The queue was updated before the log, so "work" comes first although the line was logged
    // earlier.
    EXPECT_THAT(seen, ElementsAre("work", "line 1"));
}

}  // namespace
}  // namespace tarnholt
