#pragma once

#include "Engine/Scene/Texture.h"

namespace Engine {

// Draws the director's scene at the design size, in software. It needs no display.
Image takeScreenshot();

} // namespace Engine
