#pragma once

#include "Common/EngineNames.h"

// The movements that recur all over the room.

// Fades in, stays and fades out, once.
Action flash(float fadeInSeconds, float staySeconds, float fadeOutSeconds);

// For ever: shown and hidden by turns, this long each.
Action blinking(float seconds);

enum class StartBy { FADING_IN, FADING_OUT };
// One fade each way, this long each.
Action pulse(float seconds, StartBy start = StartBy::FADING_IN);
// For ever: fades one way and the other, 0.3 s each, as the dancing animals do.
Action pulsing(StartBy start = StartBy::FADING_IN);
// For ever: two quick pulses, then half a second still.
Action twinkling(StartBy start = StartBy::FADING_IN);

// A balloon that sways, rises by `distance` over `seconds`, fades, and starts again from below.
void startFloating(Node* balloon, float seconds, float distance);
// The same for those of the children prefix + "1" to prefix + "6" that exist.
void floatDecorations(const Node* parent, std::string_view prefix, float seconds, float distance);

// What the group of notes is called, wherever the music box's tune is heard.
inline constexpr auto NOTES = "music1";
// Shows a group of three notes, "Sprite_1" to "Sprite_3", and rocks them to the beat, unless they already do.
void danceNotes(Node* group);
