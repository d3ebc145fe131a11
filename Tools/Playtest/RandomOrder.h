#pragma once
#include "Tools/Playtest/Player.h"
class RandomOrder { public: RandomOrder(Player&, uint32_t) {} bool step() { return false; } };
