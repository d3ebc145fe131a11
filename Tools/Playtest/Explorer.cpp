#include "Tools/Playtest/Explorer.h"

#include "Engine/Storage/Files.h"
#include "Manager/CsvManager.h"
#include "Manager/SceneManager.h"
#include "ObjectLayers/LockLayer.h"
#include "Scene/GameScene.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace {

// Long enough for a door that opens by itself, a second after its view.
constexpr double REST_SECONDS = 2;
// How many taps in a row may uncover hotspots within one view.
constexpr int MAX_UNCOVERINGS = 2;

struct Hotspot {
    Ref<Widget> widget;
    Vec2 point;
    int opacity; // a door that has been opened is worth another tap
};
using Hotspots = std::vector<Hotspot>;

void collectHotspots(const Player& player, Node& node, Hotspots& found) {
    if (!node.isVisible())
        return;
    if (auto* widget = dynamic_cast<Widget*>(&node); widget && widget->isTouchEnabled()) {
        try {
            found.push_back({Ref<Widget>(widget), player.find(*widget), widget->getOpacity()});
        } catch (const Playtest::Error&) {
            // It is covered, or off the screen.
        }
    }
    for (const auto& child : node.getChildren())
        collectHotspots(player, *child, found);
}

// A copy of a process shares its place in each file that is being read (the fonts), and moves it.
class ReadingPlaces {
public:
    ReadingPlaces() {
        for (int file = 0; file < MAX_FILES; ++file)
            if ((::fcntl(file, F_GETFL) & O_ACCMODE) == O_RDONLY)
                places_.emplace_back(file, ::lseek(file, 0, SEEK_CUR));
    }
    ~ReadingPlaces() {
        for (const auto& [file, place] : places_)
            ::lseek(file, place, SEEK_SET);
    }

private:
    static constexpr int MAX_FILES = 128;
    std::vector<std::pair<int, off_t>> places_;
};

struct Expedition {
    const Explorer& explorer;
    Player& player;

    void rest() const {
        player.settle();
        player.wait(REST_SECONDS);
        player.settle();
    }

    // Tries those hotspots of the top view that have not been tried.
    void search(const Hotspots& tried = {}, int uncoverings = 0) const {
        ObjectLayer* view = SceneManager::getGameScene()->getTopLayer();
        Hotspots all, fresh;
        collectHotspots(player, *view, all);
        std::ranges::copy_if(all, std::back_inserter(fresh), [&](const Hotspot& hotspot) {
            return std::ranges::none_of(tried, [&](const Hotspot& old) {
                return old.widget == hotspot.widget && old.opacity == hotspot.opacity;
            });
        });
        // The visitor may leave the view.
        const bool isLock = dynamic_cast<LockLayer*>(view);
        if (explorer.onRest && (uncoverings == 0 || !fresh.empty()))
            explorer.onRest();
        if (isLock) // its keys lead nowhere
            return;
        all.insert(all.end(), tried.begin(), tried.end());
        for (const Hotspot& hotspot : fresh)
            inCopyOfGame([&] { follow(hotspot, all, uncoverings); });
    }

    void follow(const Hotspot& hotspot, const Hotspots& tried, int uncoverings) const {
        const std::string path = pathOf(*hotspot.widget);
        const auto before = player.state().views;
        if (explorer.beforeTap)
            explorer.beforeTap(path);
        player.tapAt(hotspot.point);
        if (explorer.onOpened && player.state().views.size() > before.size())
            explorer.onOpened(path);

        rest();
        const auto after = player.state().views;
        if (after.size() > before.size() && std::ranges::count(after, after.back()) == 1)
            search();
        else if (after == before && uncoverings < MAX_UNCOVERINGS)
            search(tried, uncoverings + 1);
    }
};

} // namespace

void Explorer::explore(Player& player) const {
    const Expedition expedition{*this, player};
    for (const auto wall : {Player::FRONT, Player::RIGHT, Player::BACK, Player::LEFT})
        inCopyOfGame([&] {
            player.onFrame = {};
            player.turnTo(wall);
            expedition.rest();
            expedition.search();
        });
}

void inCopyOfGame(const std::function<void()>& body) {
    // In memory where possible: every save waits for the disk.
    const fs::path parent = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : fs::temp_directory_path();
    std::string saves = parent / "latchroom-XXXXXX";
    if (!::mkdtemp(saves.data()))
        throw Playtest::Error("cannot make " + saves);
    // The saves are written beside the frames: the copies of the files and of the process wait for them.
    CsvManager::getInstance().finishSaves();
    fs::copy(Engine::Files::writableDirectory(), saves, fs::copy_options::recursive);

    const ReadingPlaces keptPlaces;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        int status = 0;
        try {
            Engine::Files::setWritableDirectory(saves);
            body();
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            status = 1;
        }
        std::fflush(nullptr);
        ::_exit(status);
    }
    int status = -1;
    if (child > 0)
        ::waitpid(child, &status, 0);
    fs::remove_all(saves);
    if (status != 0)
        throw Playtest::Error("a copy of the game failed, with status " + std::to_string(status));
}
