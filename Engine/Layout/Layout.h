#pragma once

#include "Engine/Scene/Node.h"

namespace Engine {

// Builds the nodes of a ".csb" file that the exporter made (see docs/drawing.md), or throws a ResourceError.
// The root is named after the file. The kinds become: image and panel, Widget; node and sprite, Sprite;
// button, Button; text, Text; slider, Slider; bar, LoadingBar; list, ListView; particles, ParticleSystem.
Ref<Node> loadLayout(std::string_view name);

} // namespace Engine
