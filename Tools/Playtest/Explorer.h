#pragma once

#include "Tools/Playtest/Player.h"

// Visits every view that can be opened from the game as it stands, by tapping hotspots.
// Each tap is tried in a copy of the process, so the game is undisturbed. The callbacks run in those copies,
// one at a time: they report through a file or shared memory.
struct Explorer {
    using Visitor = std::function<void(const std::string& path)>;

    // Just before each tap. Most taps open nothing.
    Visitor beforeTap;
    // The tap, which takes two frames, has opened a view. It has not faded in yet.
    Visitor onOpened;
    // The screen has come to rest on a wall of the hub, on a view just opened, or after a tap that has
    // uncovered other hotspots (a door, say).
    std::function<void()> onRest;

    // The room must be on the screen, with no overlay. Throws a Playtest::Error if a visit fails.
    void explore(Player& player) const;
};

// Runs the body in a copy of this process, with a copy of the saves, and waits for it. Throws a
// Playtest::Error if the body throws or crashes.
void inCopyOfGame(const std::function<void()>& body);
