/*
 * Writes, damages and reopens a real database file in a temporary folder, to prove what a player's
 * save survives. SaveCoins lays down a known state, and KillWhileBuying leaves the file as a
 * sudden death of the process would. Most checks open a second Preferences on the same path,
 * because only that shows what reached the disk rather than what the first object remembers.
 */
#include "engine/storage/preferences.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <climits>
#include <csignal>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/temp_folder.h"
#include "engine/storage/database.h"
#include "support/bad_disks.h"
#include "support/content_errors.h"

namespace tarnholt {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public testing::Test {
protected:
    // A failed ASSERT in a helper leaves only the helper, so the calling test goes on.
    void SaveCoins(int coins) const {
        Preferences save(path);
        save.SetInt("coins", coins);
        save.SetString("padding", std::string(20000, 'x'));
        ASSERT_TRUE(save.Commit());
    }

    /// Buys goods in a child process, and kills that some time after its first purchase.
    void KillWhileBuying(int microseconds) const {
        // The child sends one byte through this pipe after its first commit. The parent waits for
        // it, so at least one purchase is on record before the kill.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            Preferences save(path);
            for (bool isFirst = true;; isFirst = false) {
                // Coins fall by one and goods rise by one in the same commit. Starting from no
                // file, coins must therefore equal minus goods after any whole commit.
                save.SetInt("coins", save.GetInt("coins") - 1);
                save.SetString("padding", std::string(20000, static_cast<char>('a' + save.GetInt("goods") % 26)));
                save.SetInt("goods", save.GetInt("goods") + 1);
                // _exit skips the exit handlers and buffers that the child inherited from the test
                // process.
                if (!save.Commit() || (isFirst && write(ready[1], "!", 1) != 1)) _exit(1);
            }
        }
        // With this end left open, the read below would wait forever if the child died without
        // writing, as the parent itself would still count as a writer.
        close(ready[1]);
        char byte = 0;
        EXPECT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        usleep(microseconds);
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that it can't touch the file when the test
        // reopens it.
        waitpid(child, nullptr, 0);
    }

    LogStream log{false};
    TempFolder folder;
    fs::path path = folder.path / "preferences.db";
};

TEST_F(PreferencesTest, KeepsWhatWasCommittedAndNothingElse) {
    // `?`, `#` and `%` have a meaning in URIs, so a path put into one unescaped would name another
    // file.
    path = folder.path / "odd ?#% name.db";
    SaveCoins(5);
    // Four bytes: the digit, a NUL and the two of é. Code that stops at the NUL would keep only
    // "7".
    const std::string text("7\0é", 4);
    {
        Preferences save(path);
        save.SetString("name", text);
        save.SetString("empty", "");
        save.DeleteKey("padding");
        ASSERT_TRUE(save.Commit());
        // Visible in this object but not committed, so the next one must read 5 again.
        save.SetInt("coins", 0);
        EXPECT_EQ(save.GetInt("coins", -1), 0);
    }
    {
        Preferences save(path);
        EXPECT_EQ(save.All(), (PreferenceMap{{"coins", 5}, {"empty", ""}, {"name", text}}));
        save.DeleteAll();
        save.SetInt("fresh", 1);
        ASSERT_TRUE(save.Commit());
    }
    EXPECT_EQ(Preferences(path).All(), (PreferenceMap{{"fresh", 1}}));
}

TEST_F(PreferencesTest, ValuesOfTheWrongTypeGiveTheFallback) {
    SaveCoins(5);
    // Puts in rows that the setters can't produce. Text "12" is not converted and 1.5 is not
    // rounded, while 1<<40 is an integer and is cut to INT_MAX. None of them counts as damage.
    Database(path, "mode=rw")
        .Run("INSERT INTO preferences VALUES('text','12'),('real',1.5),('blob',x'00'),('wide',1<<40),(NULL,NULL)");
    const Preferences save(path);
    for (const char* key : {"text", "real", "blob"}) EXPECT_EQ(save.GetInt(key, -1), -1) << key;
    EXPECT_EQ(save.GetString("coins", "none"), "none");
    EXPECT_EQ(save.GetInt("wide"), INT_MAX);
    EXPECT_EQ(save.Notice(), "");
}

TEST_F(PreferencesTest, ADamagedSaveIsSetAsideUntouched) {
    SaveCoins(5);
    const std::string whole = ReadFile(path).value();
    const std::string damaged[] = {"", "not a database", whole.substr(0, 100), whole.substr(0, whole.size() / 2)};
    int number = 0;
    for (const std::string& bytes : damaged) {
        ASSERT_TRUE(WriteFile(path, bytes));
        // The number goes up each round, since a file set aside earlier must not be overwritten.
        const std::string aside = fmt::format("preferences.damaged-{}.db", ++number);
        EXPECT_THAT(Preferences(path).Notice(), testing::HasSubstr(aside));
        SaveCoins(number);
        EXPECT_EQ(Preferences(path).GetInt("coins"), number);
        EXPECT_EQ(ReadFile(folder.path / aside), bytes);
    }
}

TEST_F(PreferencesTest, AFailedWriteIsReportedOnceKeptAndRetried) {
    SaveCoins(5);
    Preferences save(path);
    save.SetInt("coins", 6);
    ASSERT_TRUE(save.Commit());
    std::string events;
    save.OnWriteFailed.Connect(&save, [&](const std::string&) { events += "failed "; });
    save.OnWriteRecovered.Connect(&save, [&] { events += "recovered"; });

    int successes = 0;
    {
        const FullDisk fullDisk;
        // The value is 6 already, so there is nothing to write and Commit succeeds even on a full
        // disk.
        save.SetInt("coins", 6);
        if (save.Commit()) events += "unchanged ";
        save.SetInt("coins", 1);
        // 150 failed commits may raise only one "failed" event.
        for (int frame = 0; frame < 150; ++frame) successes += save.Commit();
    }
    EXPECT_EQ(successes, 0);
    EXPECT_NE(save.WriteError(), "");

    save.SetInt("goods", 1);
    // Allows 60 commits for the retry, which need not come with the first. Coins set during the
    // failure and goods set after it must both arrive.
    for (int frame = 0; frame < 60; ++frame) save.Commit();
    EXPECT_EQ(events, "unchanged failed recovered");
    EXPECT_EQ(Preferences(path).All(), save.All());
}

TEST_F(PreferencesTest, OpensWhereNothingCanBeWritten) {
    // Returns 99 if the commit went through and otherwise the coins it read, so a result of 5
    // proves both that the save was readable and that nothing was written.
    const auto play = [&] {
        Preferences save(path);
        const int coins = save.GetInt("coins");
        save.SetInt("coins", 99);
        return save.Commit() ? 99 : coins;
    };
    const auto playOnFullDisk = [&] {
        const FullDisk fullDisk;
        return play();
    };
    SaveCoins(5);
    {
        const ReadOnlyFolder readOnly(folder.path);
        EXPECT_EQ(play(), 5);
    }
    EXPECT_EQ(playOnFullDisk(), 5);

    // After a crash, the latest purchases are only in the log.
    KillWhileBuying(0);
    const int coins = playOnFullDisk();
    // At least one purchase was committed after the 5 coins were saved. The normal opening that
    // follows must find the same number.
    EXPECT_LT(coins, 5);
    EXPECT_EQ(coins, Preferences(path).GetInt("coins"));
}

TEST_F(PreferencesTest, ADamagedSaveThatCannotBeSetAsideStopsTheGame) {
    ASSERT_TRUE(WriteFile(path, "not a database"));
    // The file can't be renamed in a read-only folder, so opening must fail and leave its bytes
    // alone.
    const ReadOnlyFolder readOnly(folder.path);
    EXPECT_THAT(ContentErrorOf([&] { Preferences save(path); }), testing::HasSubstr("preferences.db"));
    EXPECT_EQ(ReadFile(path), "not a database");
}

TEST_F(PreferencesTest, AProcessKilledInMidWriteLeavesWholeFrames) {
    int goods = 0;
    for (int round = 0; round < 25; ++round) {
        // Delays run from 0 to 3288 microseconds, so the kills fall at different points of a
        // commit. Each round commits at least once, hence the strict growth of goods.
        KillWhileBuying(round * 137);
        const Preferences save(path);
        ASSERT_EQ(save.Notice(), "");
        ASSERT_GT(save.GetInt("goods"), goods);
        goods = save.GetInt("goods");
        ASSERT_EQ(save.GetInt("coins"), -goods);
    }
}

}  // namespace
}  // namespace tarnholt
