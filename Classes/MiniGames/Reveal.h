#pragma once

#include "Layer/NamedNodes.h"

// The glimpse of the cabinet door that a won game has opened. The phone and its store both hold the
// pictures, "action_1" and "action_2", and whichever is refreshed first shows one, once. The status bar, if
// there is one, makes way for it.
void revealReward(const NamedNodes& view, Node* statusBar = nullptr);
