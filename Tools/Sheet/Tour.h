#pragma once

#include "Tools/Playtest/Player.h"

// What the screen is showing.
struct Sight {
    std::string name;
    const Engine::Node* node = nullptr;
    bool isRoomView = false; // it keeps to the room's part of the screen
    size_t state = 0;        // changes with what is shown in it, though not with where
};

// Plays a newly launched game to its second ending, with detours through the overlays, the items and every
// view within reach. Calls back whenever the screen holds still, most often in a copy of the process.
void tour(Player& player, const std::function<void(const Sight&)>& onSight);
