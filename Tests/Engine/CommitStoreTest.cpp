/*
 * Checks that several files, saved together as one commit, come back whole after the saving was
 * cut off. Child processes play the launches, since they can be killed in mid-write while the test
 * goes on and reads what they left on disk. Hooks on the disk steps and syncs count the work,
 * refuse it or end it. A store here adopts a record, or an empty one, before it commits. Later
 * tests plant crafted records, links and obstacles in the data folder and look at what becomes of
 * them.
 */
#include "Engine/Storage/CommitStore.h"
#include "Engine/Storage/CommitWriter.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Settings.h"
#include "Tests/Support/Sandbox.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>

using namespace Engine;
using namespace testing;
namespace fs = std::filesystem;
using Files3 = std::map<std::string, std::string>;

namespace {

const std::set<std::string> NAMES{"A.csv", "B.csv", "C.csv"};

// The files of the n-th state of a run of deeds: one of them changes at each.
Files3 stateAt(int n) {
    // Each file keeps the last deed that fell to it: state 4 holds "deed 4" in A.csv, "deed 2" in
    // B.csv and "deed 3" in C.csv.
    Files3 files{{"A.csv", "a0"}, {"B.csv", "b0"}, {"C.csv", "c0"}};
    for (int deed = 1; deed <= n; ++deed)
        files[deed % 3 == 1 ? "A.csv" : deed % 3 == 2 ? "B.csv" : "C.csv"] = "deed " + std::to_string(deed);
    return files;
}

// The files of a commit, if it is whole.
std::optional<Files3> wholeFiles(const CommitStore::Found& commit) {
    return commit.isWhole() ? std::optional(Files3(commit.files.begin(), commit.files.end())) : std::nullopt;
}

class Commits : public SandboxTest {
protected:
    // What a launch does: the newest whole commit is adopted, and its files are given.
    static Files3 launch(CommitStore& store) {
        // The scan lists the newest first, so the first whole commit is the one to go on with; an
        // older one is reached just when those before it are not whole.
        for (const auto& commit : store.scan())
            if (commit.isWhole()) {
                store.adopt(commit.record);
                return wholeFiles(commit).value();
            }
        store.adopt({});
        return {};
    }

    // Makes the commits of the states up to n, each in a process of its own, as launches would.
    void commitUpTo(int n) {
        // Counting starts at state 0, so reaching state n takes n + 1 commits, and a fresh folder
        // ends with the number n + 1.
        for (int state = 0; state <= n; ++state)
            inOwnProcess([&] {
                CommitStore store(NAMES);
                launch(store);
                ASSERT_TRUE(store.commit(stateAt(state), "v"));
            });
    }

    // The steps that change the disk, and the syncs, of what the body does.
    static std::pair<int, int> countOf(const std::function<void()>& body) {
        int steps = 0, syncs = 0;
        // The hook's answer decides whether the step goes ahead; the count is above zero here, so
        // it does.
        Files::setStepHook([&](auto, auto) { return ++steps > 0; });
        Files::setSyncHook([&](auto&) { ++syncs; });
        body();
        // The hooks refer to this function's locals and must be gone before it returns.
        Files::setStepHook({});
        Files::setSyncHook({});
        return {steps, syncs};
    }

    // Lets the given number of disk steps pass and ends the process at the next: 0 dies at the
    // first step, 2 at the third. The countdown lives in the hook's own copy, hence mutable.
    void dieAtStep(int step) {
        Files::setStepHook([this, step](auto, auto) mutable { return step-- > 0 || (kill(), false); });
    }
};

} // namespace

// Each round rebuilds the folder, commits one more deed and dies at a chosen step. The recovery
// from that is then cut short at each of its steps in turn, and a last launch must find the old
// state or the new one, with its predecessor whole beside it.
TEST_F(Commits, AKillAtAnyStepOfACommitOrOfTheLaunchAfterItLeavesTheLastStateOrTheNewAndTheOneBeforeWhole) {
    int kills = 0;
    for (const int deed : {1, 2, 3, 4}) {
        // No bound is needed: once step exceeds the steps of the commit, the process lives to its
        // end and committed is true.
        for (int step = 0;; ++step) {
            fs::remove_all(dataDir());
            fs::create_directories(dataDir());
            commitUpTo(deed - 1);
            const bool committed = inOwnProcess([&] {
                CommitStore store(NAMES);
                launch(store);
                // Set after the launch, so that the steps counted are the commit's own.
                dieAtStep(step);
                store.commit(stateAt(deed), "v");
            });
            // The launch after it is killed too, at each of its own steps, and then launched again.
            std::string recovered;
            for (int again = 0;; ++again) {
                // Each recovery works on a fresh copy, as the leftovers of this one kill must
                // serve for all the trials. Taking regular files alone keeps the folder of copies
                // out of itself.
                const std::string copy = dataDir() + "again/";
                fs::remove_all(copy);
                fs::create_directories(copy);
                for (const auto& file : fs::directory_iterator(dataDir()))
                    if (file.is_regular_file())
                        fs::copy(file, copy);
                Files::setWritableDirectory(copy);
                const bool launched = inOwnProcess([&] {
                    CommitStore store(NAMES);
                    dieAtStep(again);
                    store.commit(launch(store), "v");
                });
                inOwnProcess([&] {
                    CommitStore store(NAMES);
                    const Files3 files = launch(store);
                    EXPECT_THAT(files, AnyOf(stateAt(deed - 1), stateAt(deed)))
                        << "killed at step " << step << " of deed " << deed << ", then at " << again;
                    // The child's memory is its own, so the outcome goes back to the test in a
                    // file.
                    writeFile("recovered", files == stateAt(deed) ? "new" : "old");
                    const int last = files == stateAt(deed) ? deed : deed - 1;
                    const auto commits = store.scan();
                    if (last > 0) {
                        ASSERT_GE(commits.size(), 2u);
                        EXPECT_EQ(wholeFiles(commits[1]), stateAt(last - 1))
                            << "the commit before the last is no longer whole";
                    }
                });
                // Wherever the recovery is cut, it must settle on the same state, not on the old
                // one at one step and the new one at another.
                EXPECT_TRUE(recovered.empty() || readFile("again/recovered") == recovered)
                    << "killed at step " << step << " of deed " << deed << ", then at " << again;
                recovered = readFile("again/recovered");
                Files::setWritableDirectory(dataDir());
                if (launched || HasFailure())
                    break;
            }
            ++kills;
            if (committed || HasFailure())
                break;
        }
    }
    // Guards against the loops ending early and proving little. The count takes in the run of each
    // deed that was not killed.
    EXPECT_GT(kills, 20);
}

TEST_F(Commits, FinishingACommitNeverMovesALeftoverStagedCopyOverTheOneBefore) {
    commitUpTo(3);
    // What a commit that died before its record leaves: copies staged, one of them as the file already is.
    writeFile("A.csv.new", stateAt(3).at("A.csv"));
    // C.csv changed last, so state 2 depends on the copy kept aside with "c0". Treating this twin
    // as unfinished work, and moving C.csv aside for it, would lose that.
    writeFile("C.csv.new", stateAt(3).at("C.csv"));
    writeFile("B.csv.new", "deed 5");
    inOwnProcess([&] {
        CommitStore store(NAMES);
        EXPECT_EQ(launch(store), stateAt(3));
    });
    CommitStore store(NAMES);
    EXPECT_EQ(launch(store), stateAt(3));
    const auto commits = store.scan();
    ASSERT_EQ(commits.size(), 2u);
    EXPECT_EQ(wholeFiles(commits[1]), stateAt(2));
    // And the next commit is made on the last and keeps it whole beside it.
    ASSERT_TRUE(store.commit(stateAt(4), "v"));
    EXPECT_EQ(wholeFiles(store.scan()[1]), stateAt(3));
}

TEST_F(Commits, ARecordThatNamesAnythingButTheStoresFilesOrHasNumbersNoCommitLeavesIsDamaged) {
    struct Case {
        std::string name;
        uint64_t number, after;
    };
    // With ".new" the name has 254 characters and fits the usual limit of 255 for a file name, but
    // with ".previous" it has 259.
    const std::string tooLong(250, 'x');
    // Five cases have plausible numbers and a name outside the store's set; three name A.csv but
    // have a number with no successor, or one not above the commit it claims to follow.
    for (const Case& crafted : std::initializer_list<Case>{{"..", 3, 1},
                                                           {".", 3, 1},
                                                           {tooLong, 3, 1},
                                                           {"Settings.json", 3, 1},
                                                           {"Other.csv", 3, 1},
                                                           {"A.csv", UINT64_MAX, 1},
                                                           {"A.csv", 3, 3},
                                                           {"A.csv", 3, 7}}) {
        SCOPED_TRACE(crafted.name.substr(0, 20) + " in commit " + std::to_string(crafted.number) + " after " +
                     std::to_string(crafted.after));
        fs::remove_all(dataDir());
        fs::create_directories(dataDir());
        commitUpTo(1);
        const std::string settings = "{\"se\": 40}";
        writeFile("Settings.json", settings);
        // Staged, as if a kill had cut its commit short, with what makes its entry whole.
        const std::string bytes = "crafted";
        // Size and checksum match the staged bytes, so it must be the name or the numbers that get
        // the record refused.
        const CommitStore::Record record{.number = crafted.number,
                                         .after = crafted.after,
                                         .version = "v",
                                         .entries = {{crafted.name, bytes.size(), checksum(bytes)}}};
        writeFile(crafted.name + ".new", bytes);
        writeFile("Save.record.new", record.text());
        inOwnProcess([&] {
            CommitStore store(NAMES);
            const auto commits = store.scan();
            EXPECT_THAT(store.damagedRecords(), ElementsAre(dataDir() + "Save.record.new"));
            ASSERT_EQ(commits.size(), 2u);
            EXPECT_EQ(commits[0].record.number, 2u);
            EXPECT_TRUE(store.adopt(commits[0].record));
            ASSERT_TRUE(store.commit(stateAt(2), "v")) << std::strerror(errno);
            ASSERT_TRUE(store.commit(stateAt(3), "v")) << std::strerror(errno);
        });
        CommitStore store(NAMES);
        EXPECT_EQ(launch(store), stateAt(3));
        EXPECT_EQ(store.adopted().number, 4u);
        EXPECT_EQ(readFile("Settings.json"), settings);
        // Deeds 2 and 3 change B.csv and C.csv, so the planted copy stays as it was even when it
        // is A.csv.new.
        EXPECT_EQ(readFile(crafted.name + ".new"), bytes);
        EXPECT_THAT(takeErrors(), IsEmpty());
    }
}

TEST_F(Commits, SavesOnlyTheFilesThatChangedWithASyncEachAndTwoMoreAndNothingWhenNothingChanged) {
    commitUpTo(0);
    CommitStore store(NAMES);
    int steps = 0, syncs = 0;
    std::tie(steps, syncs) = countOf([&] { launch(store); });
    EXPECT_EQ(syncs, 0);
    EXPECT_EQ(steps, 0);
    std::tie(steps, syncs) = countOf([&] { ASSERT_TRUE(store.commit(stateAt(0), "v")); });
    EXPECT_EQ(syncs, 0);
    EXPECT_EQ(steps, 0);
    std::tie(steps, syncs) = countOf([&] { ASSERT_TRUE(store.commit(stateAt(1), "v")); });
    // One changed file and two more make 3; below, three files make 5, and a new version alone
    // makes 2.
    EXPECT_EQ(syncs, 3);
    // An unchanged file stays in its place for both commits.
    EXPECT_TRUE(fs::exists(dataDir() + "A.csv.previous"));
    EXPECT_FALSE(fs::exists(dataDir() + "B.csv.previous"));
    Files3 all = stateAt(1);
    for (auto& [name, bytes] : all)
        bytes += " again";
    std::tie(steps, syncs) = countOf([&] { ASSERT_TRUE(store.commit(all, "v")); });
    EXPECT_EQ(syncs, 5);
    // Another version's commit is made anew even with the same files.
    std::tie(steps, syncs) = countOf([&] { ASSERT_TRUE(store.commit(all, "w")); });
    EXPECT_EQ(syncs, 2);
    EXPECT_EQ(CommitStore(NAMES).scan().front().record.version, "w");
}

TEST_F(Commits, TheLastSaveDroppedForWantOfItsRecordIsSaidAsAnError) {
    commitUpTo(2);
    for (const auto& [what, putInPlace] :
         std::initializer_list<std::pair<std::string, std::function<void()>>>{
             {"is missing", [] {}},
             {"is not a file", [&] { fs::create_directory(dataDir() + "Save.record"); }}}) {
        fs::remove_all(dataDir() + "Save.record");
        putInPlace();
        CommitStore store(NAMES);
        EXPECT_EQ(launch(store), stateAt(1));
        EXPECT_THAT(takeErrors(),
                    ElementsAre(HasSubstr("The last save's record " + dataDir() + "Save.record " + what)));
    }
}

TEST_F(Commits, TheWriterMakesTheNewestStateInOrderAndTellsEachFailure) {
    // With this off, commits may pile up unfinished, so the checks below come after wait().
    CommitWriter::waitForEachCommit(false);
    commitUpTo(0);
    {
        CommitStore store(NAMES);
        launch(store);
        // Declared after the store, the writer is destroyed first and can still use it for its
        // last commit.
        CommitWriter writer(store);
        for (int state = 1; state <= 30; ++state)
            writer.commit(stateAt(state), "v");
        writer.wait();
        EXPECT_TRUE(writer.isIdle());
        EXPECT_THAT(writer.takeFailures(), IsEmpty());
        // Each disk step is refused but nothing is killed, which the writer reports as a full
        // disk.
        Files::setStepHook([](auto, auto) { return false; });
        writer.commit(stateAt(31), "v");
        writer.wait();
        EXPECT_THAT(writer.takeFailures(), ElementsAre(HasSubstr("No space left")));
        Files::setStepHook({});
        writer.commit(stateAt(32), "v");
        // Leaving waits for the last.
    }
    CommitStore store(NAMES);
    EXPECT_EQ(launch(store), stateAt(32));
}

using Probe = SandboxTest;

TEST_F(Probe, TheTrialOfTheDataFolderNeitherReachesThroughALinkNorStopsAtAnObstacle) {
    const std::string outside = dataDir() + "outside";
    writeFile("outside", "untouched");
    for (const auto& putInPlace : std::initializer_list<std::function<void(const std::string&)>>{
             [&](auto& path) { fs::create_symlink(outside, path); },
             [&](auto& path) { fs::create_hard_link(outside, path); },
             [](auto& path) { fs::create_directories(path + "/in the way"); },
             [](auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }}) {
        const std::string folder = dataDir() + "folder/";
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Opening the name for writing would change the outside file through either link, and
        // would wait on the pipe for a reader.
        putInPlace(folder + ".writable");
        EXPECT_NO_THROW(Files::setWritableDirectory(folder));
        EXPECT_EQ(readFile("outside"), "untouched");
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder + ".writable")));
        // The one entry is the obstacle: the trial has left no file of its own beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    }
}

TEST_F(Commits, NothingItWritesReachesThroughAHardLinkAtAStagedName) {
    commitUpTo(0);
    writeFile("outside", "untouched");
    // A hard link shares its content with the other name, so writing into the existing file would
    // show in "outside"; a new file has to take the name instead.
    for (const char* name : {"A.csv.new", "Save.record.new.tmp", "Save.record.new", "Settings.json.tmp"})
        fs::create_hard_link(dataDir() + "outside", dataDir() + name);
    CommitStore store(NAMES);
    launch(store);
    ASSERT_TRUE(store.commit(stateAt(1), "v"));
    Settings::setInt("se", 40);
    EXPECT_EQ(readFile("outside"), "untouched");
    EXPECT_EQ(launch(store), stateAt(1));
}
