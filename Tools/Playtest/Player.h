#pragma once

#include "Constants/Constants.h"
#include "Tools/Playtest/Playtest.h"

// Plays as a patient person would: by touch alone, waiting for the screen between touches. Whatever cannot
// be done throws a Playtest::Error.
class Player : public Playtest {
public:
    enum Wall { FRONT, RIGHT, BACK, LEFT };

    // Waits until the condition holds, for at most this long.
    void waitUntil(const std::function<bool()>& condition, double seconds = 30);
    // Waits until input is not blocked.
    void settle();
    // Settles, taps the widget and settles again.
    void tap(std::string_view path);
    // Taps at once and does not wait: for a lock's keys, and for racing the game's timers.
    void press(std::string_view path) { tapAt(find(path)); }
    // A point of the room's band in the coordinates of a view's drawing, 640 × 736 with y down: where a
    // player would touch what the picture shows there.
    static Engine::Vec2 inView(float x, float y) {
        return {x, Constants::Screen::ROOM_BOTTOM + Constants::Screen::ROOM_HEIGHT - y};
    }
    void drag(Engine::Vec2 from, Engine::Vec2 to, int steps = 10);

    // From the title, past the follow-us popup, until the room can be touched.
    void enterRoom();
    std::string topView() const;
    void back() { tap("GameScene/footer/back"); }
    // Goes back to the hub first.
    void turnTo(Wall wall);
    // Turns to the wall, taps its hotspot and then those of each view that opens: go(FRONT, {"center",
    // "clock"}).
    void go(Wall wall, std::initializer_list<std::string_view> hotspots) {
        go(wall, {hotspots.begin(), hotspots.end()});
    }
    void go(Wall wall, const std::vector<std::string_view>& hotspots);

    bool holds(ItemType item) const;
    void select(ItemType item);
    // Opens the item's zoomed view.
    void examine(ItemType item);
    void closeItemView();
    // Taps a pick-up, and closes the zoomed view that follows.
    void take(std::string_view path);
    void use(ItemType item, std::string_view path);
};
