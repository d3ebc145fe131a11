#pragma once

#include "Tools/Playtest/Player.h"

// Works the phone by touch, as an ordinary person would. In the games the player reacts a quarter of a second
// late and aims a little off, in a way that the seed decides.
namespace Phone {

// Draws one stroke through the lock screen's dots with these tags, and lifts the finger.
void trace(Player& player, const std::vector<int>& dots);
// Traces the right pattern, and waits for the home screen.
void unlock(Player& player);
// Turns each dial of the store's open lock to its digit, and does not wait.
void dial(Player& player, std::string_view code);

// From the title of the open game, through its tutorial, until play can begin.
void startGame(Player& player);
// Play a started game until it is won, and give the seconds that it took.
double winCurling(Player& player, uint32_t seed = 1);
double winSnowman(Player& player, uint32_t seed = 1);
// From the title of either game until it has closed itself and its reveal is over.
void clearGame(Player& player, uint32_t seed = 1);

} // namespace Phone
