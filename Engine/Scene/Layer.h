#pragma once

#include "Engine/Scene/Node.h"

namespace Engine {

// A node the size of the window, placed by its bottom-left corner. It scales about its centre.
class Layer : public Node {
public:
    Layer();

    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

protected:
    // Adds a listener that calls the four handlers above.
    TouchListener* listenForTouches(bool swallow);
};

// A layer filled with its colour at its opacity, which never reaches its children.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color fill = TRANSPARENT) { setFill(fill); }

    // Sets the colour, and the opacity from its alpha.
    void setFill(Color fill);
    void draw(Canvas& canvas) override;
};

} // namespace Engine
