#pragma once

#include "ObjectLayers/Animations.h"

// How the phone's locks draw the eye to a message.
namespace Alarm {

inline constexpr Color RED{255, 0, 0};

inline Action blink() {
    return repeat(pulse(0.1f, StartBy::FADING_OUT), 3);
}

} // namespace Alarm
