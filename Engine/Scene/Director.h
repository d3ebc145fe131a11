#pragma once

#include "Engine/Scene/Scene.h"

#include <deque>

namespace Engine {

struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 0, depth = 0, stencil = 0;
};

struct View {
    std::string title;
    Rect frame;
    float zoom = 1;
};

// What the application asks of the display. The host makes its window to match.
struct Display {
    ContextAttributes context;
    std::optional<View> view;
    Size designSize{640, 1136}; // always shown whole, letterboxed as needed
    bool keepScreenOn = true;
    double frameInterval = 1.0 / 60;
};

// Runs the scenes: the host hands it time and touches, and asks it to draw.
class Director {
public:
    static Director& get();

    Display& display() { return display_; }
    Size windowSize() const { return display_.designSize; }

    // Switches at the start of the next frame, or when the fade in progress has ended. During a fade through
    // a colour both scenes run, and neither gets touches.
    void runScene(Ref<Scene> scene, float fadeSeconds = 0, Color through = WHITE);
    // During a fade, the scene that is coming in.
    Scene* runningScene() const { return scene_.get(); }
    // The same, except in the first half of a fade.
    Scene* shownScene() const { return leaving_ && fadeElapsed_ < fade_.seconds / 2 ? leaving_ : scene_; }
    // A fade is running, or a switch is waiting to start.
    bool isSwitching() const { return leaving_ || !waiting_.empty(); }

    // Stopped: nothing advances and the host does not draw. Paused: nothing advances.
    void stopAnimation();
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // The seconds that have been run.
    double now() const { return now_; }
    Scheduler& scheduler() { return scheduler_; }
    // A node that is always running and never drawn, for actions and timers that belong to no scene.
    Node& clock() { return clock_; }

    // Runs the callback when the frame or the input event being handled ends, or at once if there is none.
    void atEventEnd(std::function<void()> callback);
    bool isHandlingEvent() const { return eventDepth_ > 0; }

    // For hosts. A step that is negative or not a number counts as none. A slow device's frames are taken
    // whole, so that its timers keep time; only a step that no frame could take (a stall, a stay in the
    // background) counts as LONGEST_STEP. The physics runs a long step as several short ones.
    static constexpr double LONGEST_STEP = 0.25;
    void step(double seconds);
    void touch(TouchPhase phase, Vec2 location);
    // A mouse wheel, in points.
    void scroll(Vec2 location, float distance);
    // Runs any other input as one event.
    void handleEvent(const std::function<void()>& handler);
    void draw(Canvas& canvas);
    // Releases every scene.
    void shutDown();

private:
    struct Switch {
        Ref<Scene> scene;
        float seconds = 0;
        Color through;
    };

    Director();
    void advanceSwitch(double seconds);
    void retire(Ref<Scene> scene);

    Display display_;
    Scheduler scheduler_;
    TouchDispatcher touches_;
    Node clock_;
    Ref<Scene> scene_, leaving_;
    std::deque<Switch> waiting_;
    Switch fade_;
    double fadeElapsed_ = 0, now_ = 0;
    bool animating_ = true, paused_ = false;
    int eventDepth_ = 0;
    std::vector<std::function<void()>> atEventEnd_;
};

} // namespace Engine
