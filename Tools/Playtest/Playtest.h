#pragma once

#include "Constants/Ids.h"
#include "Engine/UI/Widget.h"
#include "Hosts/Common/RunningGame.h"
#include "Hosts/Desktop/DesktopBridge.h"

#include <array>
#include <stdexcept>

// The real game without a window or a sound card, on a clock that moves only when told. It can change the
// game's progress only by touching the screen. docs/playtest.md describes it, and the paths that name nodes.
class Playtest {
public:
    static constexpr double FRAME = 1.0 / 60;

    // A path that leads nowhere, or a widget that cannot be reached.
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    struct State {
        std::string scene;
        std::vector<std::string> views; // bottom first
        int wall = 0;
        std::array<ItemType, 6> items{};
        ItemType selected = ItemType::NONE;
        bool blocked = false;
    };

    struct Calls {
        std::vector<Engine::HostCall> host;
        std::vector<std::string> sounds;
    };

    Playtest() = default;
    ~Playtest();
    // Launches the game and runs its first frame.
    void launch(const LaunchOptions& options);
    bool isLaunched() const { return game_.has_value(); }
    // Ends the game as a kill would, without saving.
    void quit() { game_.reset(); }

    void frame();
    void wait(double seconds);
    // One touch event, then one frame.
    void down(Engine::Vec2 point) { touch(Engine::TouchPhase::Began, point); }
    void move(Engine::Vec2 point) { touch(Engine::TouchPhase::Moved, point); }
    void up(Engine::Vec2 point) { touch(Engine::TouchPhase::Ended, point); }
    void tapAt(Engine::Vec2 point);
    // Types into the open edit box and ends the editing.
    void type(std::string_view text);
    void shot(const std::string& file);

    // Null if the path leads nowhere.
    Engine::Node* findNode(std::string_view path) const;
    template <class T = Engine::Node>
    T& node(std::string_view path) const {
        T* found = dynamic_cast<T*>(findNode(path));
        if (!found)
            throw Error("there is no " + std::string(path) + (findNode(path) ? " of that type" : ""));
        return *found;
    }
    // A point where a touch would reach that widget now. The error names what is in the way.
    Engine::Vec2 find(std::string_view path) const;
    Engine::Vec2 find(const Engine::Widget& widget) const;
    bool canReach(std::string_view path) const;
    State state() const;
    // Since they were last taken.
    Calls takeCalls() { return std::exchange(calls_, {}); }

    void setVideoReady(bool ready) { bridge_.videoReady = ready; }
    void background() { game_->application().didEnterBackground(); }
    void foreground() { game_->application().willEnterForeground(); }

    // Runs after every frame.
    std::function<void()> onFrame;
    // The real seconds that the last frame took, with the touch that led to it.
    double lastFrameWork() const { return lastFrameWork_; }

private:
    void touch(Engine::TouchPhase phase, Engine::Vec2 point);

    double touchWork_ = 0, lastFrameWork_ = 0;
    Calls calls_;
    DesktopBridge bridge_;
    std::optional<RunningGame> game_;
};

// The node that would swallow a touch there, of the scene's listeners front to back
// (`Engine::listenersFrontToBack`). A layer swallows what falls in its box.
const Engine::Node* swallowerAt(const std::vector<Engine::Ref<Engine::TouchListener>>& listeners,
                                Engine::Vec2 point);
// Without its namespace.
std::string classNameOf(const Engine::Node& node);
// Its layer's class and the names below it. Siblings that share a name share a path.
std::string pathOf(const Engine::Node& node);

class Player;
// Runs one line of the playtest program's input, and gives its one line of JSON.
std::string runCommand(Player& game, const std::string& line);
