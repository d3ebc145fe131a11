#pragma once

#include "Engine/Scene/Sprite.h"

namespace Engine {

// A layout's image, panel or bare hotspot, and the base of the other widgets. It claims and swallows a touch
// inside its box when it is touch-enabled and it and all its ancestors are visible; opacity plays no part.
class Widget : public Sprite {
public:
    using Sprite::Sprite;

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    // Replaces the handler. It hears Ended if the finger lifts inside the widget, and Cancelled otherwise.
    void setTouchHandler(std::function<void(TouchPhase)> handler) { handler_ = std::move(handler); }
    // Whether a touch at this world point would be claimed, were nothing in front.
    bool acceptsTouchAt(Vec2 point) const;

protected:
    // Runs before the handler.
    virtual void onTouch(TouchPhase, const Touch&) {}
    bool isPressed() const { return pressed_; }

private:
    bool isUnder(Vec2 point) const;
    void handle(TouchPhase phase, const Touch& touch);

    std::function<void(TouchPhase)> handler_;
    bool touchEnabled_ = false, listening_ = false, pressed_ = false, takenByList_ = false;
};

} // namespace Engine
