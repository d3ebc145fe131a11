// Measures the game against its targets, and fails if it misses one. It needs a display; xvfb-run will do.

#include "Engine/Audio/Audio.h"
#include "Engine/Backend/System.h"
#include "Engine/Backend/Window.h"
#include "Engine/Scene/DrawNode.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Settings.h"
#include "Manager/CsvManager.h"
#include "Manager/SceneManager.h"
#include "Scene/GameScene.h"
#include "Tools/Playtest/Explorer.h"
#include "Tools/Playtest/Walkthrough.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

using namespace Engine;

namespace {

// The length of a frame in milliseconds, the unit of the other timings here. Frame work is
// reported as a share of it.
constexpr double FRAME_MS = 1000 * Playtest::FRAME;
constexpr int FRAMES_PER_DRAW = 20; // or a playthrough would take as long as it takes a person
constexpr int STEPS_PER_EXPLORATION = 6;

// Set before any fork, so the children inherit the same path and can leave files for the parent.
// The process id keeps two benchmarks that run at once apart.
const std::string scratch =
    std::filesystem::temp_directory_path() / ("latchroom-bench-" + std::to_string(getpid()));
// A forked child changes only its own copy, so a miss travels back to the parent as the child's
// exit status.
bool missed = false;

double milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Sorts its own copy and rounds the index down: of 15 values the median is index 7, and of 100 the
// 99th percentile is index 98. An empty list throws, because size() - 1 wraps round to an index
// that at() refuses.
double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(share * (values.size() - 1));
}

// A line of /proc/self/status.
double memoryMiB(const std::string& field) {
    // Skips word by word to the field's name and reads the number after it, which the kernel gives
    // in KiB. If the field is absent, the stream has already failed and the result stays 0.
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word && word != field + ":";) {
    }
    status >> kibibytes;
    return kibibytes / 1024;
}

void report(const std::string& what, double value, double limit, const char* unit) {
    // A value equal to its limit passes, which is how a limit of 0 can be met.
    missed = missed || value > limit;
    std::printf("%-66s %7.3f %-3s  (at most %.4g)%s\n", what.c_str(), value, unit, limit,
                value > limit ? "  MISSED" : "");
    // The children leave through _exit, which does not flush stdio, so a line still in the buffer
    // would be lost. A buffer left full at a fork would also be copied into the child.
    std::fflush(stdout);
}

// A process can hold one game, so each measurement gets its own, with a new game in it.
void withNewGame(const std::function<void(Player&)>& measure) {
    // The child empties the saves folder before the launch, measures, and leaves that folder
    // behind. Later measurements that need a save rely on this.
    if (fork() == 0) {
        try {
            std::filesystem::remove_all(scratch + "/saves");
            Player player;
            player.launch({.dataDir = scratch + "/saves"});
            measure(player);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "latchroom-bench: %s\n", error.what());
            missed = true;
        }
        // Ends the child here, without running the exit handlers it inherited, and keeps it from
        // going on with the parent's list of measurements.
        _exit(missed);
    }
    int status = 0;
    wait(&status);
    // Any non-zero status counts, so a child killed by a signal is a miss as well as one that
    // reported it.
    missed = missed || status != 0;
}

// Both times run from the same start, just before the fork; the memory is the peak of that one
// process.
struct Launch {
    double milliseconds, exitMilliseconds, peakMiB;
};

// Runs a program that writes "First frame" to standard error, and then exits.
Launch timeLaunch(std::vector<std::string> command) {
    // The command is taken by value because execv wants writable strings. The pointers gathered
    // below stay valid only while no word of it is changed, and the list must end in a null.
    command[0] = System::executableFolder() + command[0];
    std::vector<char*> arguments;
    for (auto& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("cannot make a pipe");

    const double start = milliseconds();
    if (fork() == 0) {
        dup2(ends[1], STDERR_FILENO);
        // execv returns only if it fails. The child then ends without a word, and the parent finds
        // that no frame was shown.
        _exit(execv(arguments[0], arguments.data()));
    }
    // The parent must give up its own writing end, or the read below would wait for ever instead
    // of meeting the end of the file when the child exits.
    close(ends[1]);
    std::optional<double> shown;
    // The text is gathered over all reads, since the words may arrive split between two of them.
    // Reading goes on after they are found, so the child cannot block on a full pipe.
    std::string output;
    char buffer[4096];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;)
        if (output.append(buffer, count).find("First frame") != output.npos && !shown)
            shown = milliseconds() - start;
    close(ends[0]);
    rusage usage{};
    // No other child is alive at this point, so -1 can only mean the one just started. wait4 gives
    // the usage of that child alone, where getrusage would give the largest of all children so
    // far.
    wait4(-1, nullptr, 0, &usage);
    const double exited = milliseconds() - start;
    if (!shown)
        throw std::runtime_error(command[0] + " showed no frame. Is there a display?");
    return {*shown, exited, usage.ru_maxrss / 1024.0};
}

// Gives the bare program's peak memory.
double measureLaunch() {
    // This one game provides both the picture for the bare program and the saves folder that the
    // timed launches open.
    withNewGame([](Player& player) {
        player.wait(4);
        player.shot(scratch + "/title.png");
    });
    std::vector<double> bare, game, bareMemory, bareRun, gameRun;
    // The two programs take turns, so that a slow spell of the machine falls on both. Medians are
    // then compared: 200 ms bare and 215 ms for the game give 1.075, within 1.10.
    for (int round = 0; round < 15; ++round) {
        const Launch yardstick = timeLaunch({"latchroom-bare", scratch + "/title.png"});
        bare.push_back(yardstick.milliseconds);
        bareRun.push_back(yardstick.exitMilliseconds);
        bareMemory.push_back(yardstick.peakMiB);
        const Launch launch =
            timeLaunch({"latchroom", "--verbose", "--frames=1", "--data-dir", scratch + "/saves"});
        game.push_back(launch.milliseconds);
        gameRun.push_back(launch.exitMilliseconds);
    }
    std::printf("The bare SDL program: %.0f ms to its first frame and %.0f ms to its exit, %.1f MiB\n",
                percentile(bare, 0.5), percentile(bareRun, 0.5), percentile(bareMemory, 0.5));
    report("Launch to first frame, against the bare program", percentile(game, 0.5) / percentile(bare, 0.5),
           1.10, "x");
    report("A run of one frame, launch to exit, against the bare program",
           percentile(gameRun, 0.5) / percentile(bareRun, 0.5), 1.25, "x");
    return percentile(bareMemory, 0.5);
}

// Plays in the real window, with sound.
void withWindow(Player& player, const std::function<void(Window&)>& play) {
    Window window;
    Audio::openDevice();
    window.open(Director::get().display(), {});
    play(window);
    // The callback may hold a reference to the window, which dies on return while the player lives
    // on.
    player.onFrame = {};
}

void measurePeakMemory(Player& player, double bareMiB) {
    withWindow(player, [&](Window& window) {
        // The counter lives in the callback itself. The game advances on every frame, but the
        // window is drawn only on frames 20, 40, 60 and so on.
        player.onFrame = [&, frames = 0]() mutable {
            player.takeCalls();
            if (++frames % FRAMES_PER_DRAW == 0)
                window.draw();
        };
        Walkthrough(player).playToTheEnd();
        // VmHWM is the high-water mark of the process, so one reading at the end covers the whole
        // playthrough.
        report("Peak memory over a playthrough, above the bare program", memoryMiB("VmHWM") - bareMiB, 40,
               "MiB");
    });
}

void measureGrowth(Player& player) {
    withWindow(player, [&](Window& window) {
        Walkthrough(player).returnToHub();
        const auto openAndClose = [&](int times) {
            while (times-- > 0) {
                player.go(Player::FRONT, {"left"});
                player.takeCalls();
                window.draw();
            }
            return memoryMiB("VmRSS");
        };
        // The first 20 rounds let whatever is loaded once settle, so that only lasting growth is
        // counted. Over the next 1000, losing 2 KiB a round would come to 1.95 MiB and miss the
        // limit.
        const double warm = openAndClose(20);
        report("Growth over 1000 openings of a view", openAndClose(1000) - warm, 1, "MiB");
    });
}

void reportFrameWork(const std::string& where, const std::vector<double>& frames) {
    // For a frame of 16 ms, a percentile of 0.4 ms would be reported as 2.5 %, within the limit of
    // 3 %.
    report("Frame work, 99th percentile of " + std::to_string(frames.size()) + ": " + where,
           100 * percentile(frames, 0.99) / FRAME_MS, 3, "%");
}

void measureFrameWork(Player& player) {
    std::map<std::string, std::vector<double>> frames;
    // Both games show the same top view, so the node's name tells them apart. Frames under other
    // views are not counted. If a playthrough never reaches one of the three, its list stays empty
    // and percentile throws.
    player.onFrame = [&] {
        for (const char* game : {"FirstGameLayer", "SecondGameLayer"})
            if (player.topView() == "GameLayer" && player.findNode(game))
                frames[game].push_back(1000 * player.lastFrameWork());
        if (player.topView() == "HomeLayer")
            frames["HomeLayer"].push_back(1000 * player.lastFrameWork());
    };
    Walkthrough(player).playToTheEnd();
    reportFrameWork("the hub", frames["HomeLayer"]);
    reportFrameWork("curling", frames["FirstGameLayer"]);
    reportFrameWork("the snowman", frames["SecondGameLayer"]);
}

void measureMemo(Player& player) {
    Settings::setBool("Memo", true);
    Walkthrough(player).returnToHub();
    player.drag({630, 560}, {430, 560});
    player.wait(1);
    // The strokes cross the sheet like a fan: the start moves right as the end moves left, and
    // stroke 25 runs straight up at 315. Stroke 49 goes from 579 to 51, still within the width of
    // 640.
    const auto scribble = [&](int strokes) {
        for (int stroke = 0; stroke < strokes; ++stroke)
            player.drag({40.f + stroke * 11, 300}, {590.f - stroke * 11, 900}, 101);
    };
    scribble(50);
    const auto& sheet = player.node("MemoLayer/back").getChildren();
    const auto isFull = [](const Ref<Node>& node) {
        const auto* ink = dynamic_cast<DrawNode*>(node.get());
        return ink && ink->getSegments().size() >= 5000;
    };
    // Without this check, a drag that missed the pad would leave an almost empty sheet and a
    // flatteringly low time.
    if (std::ranges::none_of(sheet, isFull))
        throw std::runtime_error("the memo did not take 5000 segments");
    std::vector<double> frames;
    // Hooked up only now, so that the 50 strokes which filled the sheet are not among the timed
    // frames.
    player.onFrame = [&] { frames.push_back(1000 * player.lastFrameWork()); };
    scribble(20);
    reportFrameWork("the memo past 5000 segments", frames);
}

// Does all of drawing that comes before the graphics card: decoding the pictures and setting the text.
class LoadingCanvas : public Canvas {
public:
    void drawTexture(Texture& texture, const Rect& box, Color, Blend) override {
        // Visibility is tested first, so a texture outside the clip is neither decoded nor marked
        // as loaded. A texture drawn several times is decoded once for each canvas.
        if (!state.toWorld.apply(box).intersection(state.clip).empty() && loaded_.insert(&texture).second)
            texture.decode([](const Image&, int) {});
    }
    void fillRect(const Rect&, Color) override {}

private:
    std::set<Texture*> loaded_;
};

void measureCloseUps(Player& player) {
    const std::string file = scratch + "/openings";
    const Explorer explorer{.onOpened = [&](const std::string&) {
        // Read before the wait, whose frames would replace it. The fade itself is left out of the
        // sum: a tap of 3 ms and 8 ms of decoding make 11 ms.
        const double tap = 1000 * player.lastFrameWork();
        player.wait(0.25); // until it has faded in, or there would be nothing to draw
        const double start = milliseconds();
        LoadingCanvas canvas;
        drawTree(*SceneManager::getGameScene()->getTopLayer(), canvas, Director::get().windowSize());
        const double taken = tap + milliseconds() - start;
        // The temporary stream closes at the end of the statement, so each line is in the file at
        // once. The file is read back when the walk is over.
        std::ofstream(file, std::ios::app) << player.topView() << ' ' << taken << '\n';
    }};
    Walkthrough walkthrough(player);
    // The step is taken before the test, so the rooms are explored after the 1st step, the 7th,
    // the 13th and so on.
    for (int step = 0; walkthrough.step(); ++step)
        if (step % STEPS_PER_EXPLORATION == 0) {
            walkthrough.returnToHub();
            explorer.explore(player);
        }

    std::map<std::string, std::vector<double>> openings;
    std::ifstream lines(file);
    std::string view;
    for (double taken; lines >> view >> taken;)
        openings[view].push_back(taken);
    // A view is judged by the median of its openings, so that one slow opening does not decide
    // which is the slowest.
    const auto typical = [](const auto& entry) { return percentile(entry.second, 0.5); };
    const auto& slowest = *std::ranges::max_element(openings, {}, typical);
    report("Tap to ready, slowest of " + std::to_string(openings.size()) + " close-ups: " + slowest.first,
           typical(slowest), FRAME_MS, "ms");
}

// The saves of a playthrough, counted as they reach the disk, on whichever thread writes them.
class SaveCounter {
public:
    SaveCounter() {
        // The sleep comes before the lock, so a slowed sync does not hold up another thread that
        // only wants to count.
        Files::setSyncHook([this](const std::string&) {
            if (slowness_.count() > 0)
                std::this_thread::sleep_for(slowness_);
            const std::lock_guard lock(mutex_);
            ++syncs_;
            // The settings are written on the drawing thread, the saves on their own.
            if (std::this_thread::get_id() != drawing_)
                ++commitSyncs_;
        });
        Files::setStepHook([this](std::string_view step, const std::string& path) {
            const std::lock_guard lock(mutex_);
            if (step == "create" && path.ends_with(".new"))
                ++changed_;
            // The last step of a commit puts its record in its place.
            if (step == "rename" && path.ends_with("/Save.record")) {
                // A commit that changes 2 tables with 4 syncs is 2 beyond, just within the limit
                // that measureDeeds sets. The counts then start afresh for the next commit.
                mostBeyondChanged_ = std::max(mostBeyondChanged_, commitSyncs_ - changed_);
                ++commits_;
                commitSyncs_ = changed_ = 0;
            }
            return true;
        });
    }
    // The hooks hold a pointer to this object, so they must be gone before it is.
    ~SaveCounter() {
        Files::setSyncHook({});
        Files::setStepHook({});
    }
    void slowEverySync(std::chrono::milliseconds by) { slowness_ = by; }
    int syncs() {
        const std::lock_guard lock(mutex_);
        return syncs_;
    }
    int commits() {
        const std::lock_guard lock(mutex_);
        return commits_;
    }
    int mostBeyondChanged() {
        const std::lock_guard lock(mutex_);
        return mostBeyondChanged_;
    }

private:
    std::mutex mutex_;
    // Taken from the thread that makes the counter, which must therefore be the drawing thread.
    const std::thread::id drawing_ = std::this_thread::get_id();
    std::chrono::milliseconds slowness_{0};
    int syncs_ = 0, commits_ = 0, commitSyncs_ = 0, changed_ = 0, mostBeyondChanged_ = 0;
};

std::string progressBytes() {
    std::string bytes;
    for (const char* table : {"Item.csv", "Condition.csv", "Hint.csv"})
        bytes += CsvManager::getInstance().getCsvData(table).toFileBytes();
    return bytes;
}

// The work of each frame of a playthrough that changed the progress, and so asked for a save, in a file.
void measureDeeds(Player& player, std::chrono::milliseconds slowness, const std::string& file) {
    SaveCounter counter;
    counter.slowEverySync(slowness);
    // This must be closed by the return from here, since the child then ends with _exit, which
    // would drop lines still in the buffer.
    std::ofstream deeds(file);
    std::string progress = progressBytes();
    player.onFrame = [&] {
        // Comparing the bytes finds a deed whichever table it touched. Several changes within one
        // frame make one line.
        if (std::string now = progressBytes(); now != progress) {
            deeds << 1000 * player.lastFrameWork() << '\n';
            progress = std::move(now);
        }
    };
    Walkthrough(player).playToTheEnd();
    player.onFrame = {};
    // Saves are written on another thread, so the counts are read only after this.
    CsvManager::getInstance().finishSaves();
    if (slowness.count() == 0) {
        std::printf("A playthrough made %d saves with %d syncs\n", counter.commits(), counter.syncs());
        report("Syncs of a save beyond one for each table that it changes, most of a playthrough",
               counter.mostBeyondChanged(), 2, "");
    }
}

// Each deed's frame in a playthrough whose every sync takes 5 ms, as on a phone's flash, against the same
// frame where the syncs take what this disk takes: what the syncs cost the frames.
void measureSaves() {
    const auto read = [](const std::string& file) {
        std::vector<double> values;
        std::ifstream lines(file);
        for (double value; lines >> value;)
            values.push_back(value);
        return values;
    };
    withNewGame([](Player& player) { measureDeeds(player, {}, scratch + "/deeds"); });
    withNewGame(
        [](Player& player) { measureDeeds(player, std::chrono::milliseconds(5), scratch + "/slow"); });
    const auto usual = read(scratch + "/deeds"), slow = read(scratch + "/slow");
    // The deeds are paired by their position in the two files, which means nothing unless both
    // playthroughs have the same number.
    if (usual.size() != slow.size() || usual.empty())
        throw std::runtime_error("the two playthroughs did not do the same deeds");
    std::vector<double> added;
    // Taking the difference deed by deed cancels the deed's own cost: 0.9 ms slowed against 0.7 ms
    // usual adds 0.2 ms.
    for (size_t deed = 0; deed < usual.size(); ++deed)
        added.push_back(slow[deed] - usual[deed]);
    std::printf("A deed's frame, 99th percentile: %.3f ms, and %.3f ms with every sync slowed to 5 ms\n",
                percentile(usual, 0.99), percentile(slow, 0.99));
    report("A deed's frame, 99th percentile of " + std::to_string(added.size()) +
               ": what slowing every sync to 5 ms adds",
           100 * percentile(added, 0.99) / FRAME_MS, 3, "%");
}

// On a save that a game left: the launch enters the room, and the game goes to the background and ends.
void measureIdleSyncs() {
    withNewGame([](Player& player) {
        player.enterRoom();
        CsvManager::getInstance().finishSaves();
    });
    // Forked by hand, because withNewGame would delete the save that this launch is meant to find.
    if (fork() == 0) {
        // Stays -1 if anything throws. That would pass the limit of 0 in the report, so the exit
        // status tests for it too.
        int syncs = -1;
        try {
            SaveCounter counter;
            {
                // The player's scope ends inside the counter's, so the syncs of closing the game
                // are counted as well.
                Player player;
                player.launch({.dataDir = scratch + "/saves"});
                player.enterRoom();
                player.wait(1);
                player.background();
            }
            syncs = counter.syncs();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "latchroom-bench: %s\n", error.what());
        }
        report("Syncs of a launch into the room and an exit, with no deed", syncs, 0, "");
        _exit(missed || syncs < 0);
    }
    int status = 0;
    wait(&status);
    missed = missed || status != 0;
}

} // namespace

int main() try {
    std::filesystem::create_directories(scratch);
    // Comes first because its result is the base for the peak memory. A missed target does not
    // stop the measurements that follow.
    const double bareMiB = measureLaunch();
    withNewGame([=](Player& player) { measurePeakMemory(player, bareMiB); });
    for (const auto measure : {measureGrowth, measureFrameWork, measureMemo, measureCloseUps})
        withNewGame(measure);
    measureSaves();
    measureIdleSyncs();
    std::filesystem::remove_all(scratch);
    return missed;
} catch (const std::exception& error) {
    std::fprintf(stderr, "latchroom-bench: %s\n", error.what());
    return 1;
}
