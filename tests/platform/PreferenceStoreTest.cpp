/*
 * Puts the preference store through relaunches, kills, a full disk, damaged files and a second
 * process, and checks that a flush counts wholly or not at all. The store is one per process: Open
 * and Close switch it, Set and DeleteKey change it in memory, and Flush makes the changes last.
 * Opening it again without a flush stands for a relaunch.
 */
#include "platform/PreferenceStore.h"

#include "core/Files.h"
#include "support/Launch.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

using namespace PreferenceStore;

class Store : public LaunchTest {
public:
    // Refers to the fixture's data folder, which the base class has set up before this member is
    // bound.
    const std::filesystem::path& folder = device.info.dataFolder;

    Store() { Open(folder); }
    ~Store() override { Close(); }
};

constexpr int kKeyCount = 200;

// Gives 200 keys the same value, ending in the generation number, in one flush. Two keys that
// differ afterwards prove that a flush was only partly kept.
void SaveGeneration(int generation) {
    for (int i = 0; i < kKeyCount; ++i) Set(std::to_string(i), std::string(500, 'x') + std::to_string(generation));
    Flush();
}

TEST_F(Store, OnlyWhatWasFlushedOutlastsTheLaunch) {
    // The explicit length keeps the zero bytes, where a plain C string would end. The quotes,
    // semicolon and dashes would upset SQL put together from text.
    const std::string awkward("it's \"豆\"; --\0", 16);
    Set("count", -3);
    Set("share", 0.1f);
    Set(awkward, "12");
    Set("gone", 1);
    Flush();
    DeleteKey("gone");
    Flush();
    // Never flushed, so the -3 from before must come back.
    Set("count", 4);

    Open(folder);
    EXPECT_EQ(Get("count"), Value(-3));
    EXPECT_EQ(Get("share"), Value(0.1f));
    EXPECT_EQ(Get(awkward), Value("12"));
    EXPECT_FALSE(HasKey("gone"));
}

TEST_F(Store, AKillDuringAFlushLeavesOneWholeSave) {
    SaveGeneration(0);
    int killsInsideAFlush = 0;
    for (int round = 0; round < 300 && killsInsideAFlush < 15; ++round) {
        // An SQLite connection must not be carried across a fork, so the store is closed first and
        // each process opens its own.
        Close();
        const pid_t child = fork();
        if (child == 0) {
            Open(folder);
            for (int generation = 1;; ++generation) SaveGeneration(generation);
        }
        // The wait grows by 0.7 ms a round, from 8 ms to 15 ms in round 10, so the kills fall at
        // different moments of the child's work.
        usleep(8'000 + round * 700);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // A finished commit can leave the journal behind with its header zeroed, so a first byte
        // of zero means no flush was cut off. The check for existence is needed because a missing
        // file reads as empty text, which does not begin with a zero either.
        killsInsideAFlush += !ReadWholeFile(folder / "prefs.db-journal").value_or("").substr(0, 1).starts_with('\0') &&
                             exists(folder / "prefs.db-journal");

        Open(folder);
        ASSERT_TRUE(HasKey("0"));
        for (int i = 1; i < kKeyCount; ++i) ASSERT_EQ(Get(std::to_string(i)), Get("0"));
    }
    EXPECT_GT(killsInsideAFlush, 0);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(Store, AFullDiskKeepsTheOldSaveAndTheNextFlushMakesUpForIt) {
    const auto limitFilesTo = [](rlim_t bytes) {
        // Only the soft limit is lowered; with the hard one left alone, the process may raise it
        // again later.
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    const auto fillTheDisk = [&] {
        Open(folder);
        // Writing past the limit would otherwise kill the process by signal. Ignored, it becomes a
        // write error that the store can report.
        signal(SIGXFSZ, SIG_IGN);
        limitFilesTo(32'000);
        Set("coins", 2);
        // The 100,000 bytes cannot fit under the limit of 32,000, and the coins share their flush,
        // so neither may be stored.
        Set("diary", std::string(100'000, 'x'));
        EXPECT_FALSE(Flush());
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Could not save")));
    };
    Set("coins", 1);
    Flush();
    Close();

    // The child ends with its flush failed, so the parent finds what a relaunch would. The second
    // call below stays in this process, where the unsaved changes must still be waiting for the
    // next flush.
    InChildProcess(fillTheDisk);
    Open(folder);
    EXPECT_EQ(Get("coins"), Value(1));

    fillTheDisk();
    limitFilesTo(RLIM_INFINITY);
    EXPECT_TRUE(Flush());
    Open(folder);
    EXPECT_EQ(Get("coins"), Value(2));
}

TEST_F(Store, ADamagedFileIsSetAsideAndNeverOverwritten) {
    SaveGeneration(1);
    Close();
    std::string torn = *ReadWholeFile(folder / "prefs.db");
    // Overwrites the second 8 KB and leaves the header whole, so the file still looks like a
    // database from its start.
    torn.replace(8192, 8192, 8192, '?');
    // The first set-aside file takes the plain name, so the second needs a number to avoid
    // replacing it.
    const std::pair<std::string, const char*> cases[] = {{torn, "prefs.db.damaged"},
                                                         {std::string(4000, '!'), "prefs.db.damaged2"}};
    for (const auto& [contents, name] : cases) {
        Close();
        WriteWholeFile(folder / "prefs.db", contents);
        Open(folder);
        EXPECT_FALSE(HasKey("0"));
        EXPECT_EQ(TakeWarnings().size(), 1u);
    }
    for (const auto& [contents, name] : cases) EXPECT_TRUE(ReadWholeFile(folder / name) == contents) << name;
}

TEST_F(Store, ASecondCopyOfTheGameIsTurnedAway) {
    Set("coins", 1);
    Flush();
    // The store is still open here, which is what the other program must notice. The shell returns
    // the status of grep, so 0 means that the message was printed.
    const std::string command =
        fmt::format("'{}/playtest' --data-dir '{}' /dev/null 2>&1 | grep -q 'Another copy of the game'",
                    ProgramFolder().string(), folder.string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    Open(folder);
    EXPECT_EQ(Get("coins"), Value(1));
}

}  // namespace
