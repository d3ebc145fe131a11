#pragma once

#include "Engine/Scene/Texture.h"

namespace Engine {

class Node;

enum class Blend { Normal, Additive };

// What nodes draw on, in their own coordinates. It applies the node's opacity to every colour.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void drawTexture(Texture& texture, const Rect& box, Color tint, Blend blend = Blend::Normal) = 0;
    virtual void fillRect(const Rect& box, Color color) = 0;

    // Narrows the clip to a box in the node's coordinates, for the rest of its drawing.
    void clipTo(const Rect& box) { state.clip = state.clip.intersection(state.toWorld.apply(box)); }

    struct State {
        Transform toWorld;
        float opacity = 1;
        Rect clip; // in world coordinates
    } state;
};

// Draws a node and all that is visible below it, within the window.
void drawTree(Node& root, Canvas& canvas, Size window);

} // namespace Engine
