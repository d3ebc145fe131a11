#pragma once

#include "Layer/BaseLayer.h"

#include <array>

// The phone's lock screen: seven stars to join with one stroke, as they are joined in the picture over the
// bed. A stroke starts with a star's own touch event; the phone passes on the rest of it.
class PassCodeDisplay : public BaseLayer {
public:
    // The dots' tags, in the order of joining.
    using Pattern = std::array<int, 7>;

    static constexpr auto LAYER_NAME = "PassCodeDisplay.csb";
    static constexpr Pattern PASSWORD{3, 5, 1, 7, 2, 6, 4};
    static constexpr Pattern PASSWORD_REVERS{4, 6, 2, 7, 1, 5, 3};
    static constexpr auto DEFAULT_MESSAGE_JP = "パターンを指でなぞってください";
    static constexpr auto DEFAULT_MESSAGE_EN = "Trace the pattern using your finger.";
    static constexpr auto ERROR_MESSAGE_JP = "パターンが一致しません";
    static constexpr auto ERROR_MESSAGE_EN = "not matched.";

    static Ref<PassCodeDisplay> create() { return make<PassCodeDisplay>(); }
    PassCodeDisplay();

    // It is the layout's backing that shields the icons, and only within the room.
    bool onTouchBegan(const Touch&) override { return false; }
    void touchMoved(Vec2 position) override;
    void touchEnded(Vec2 position) override;
    // The layer itself is clear, so it is the layout that fades.
    void fadeAway(float seconds) { layout->runAction(fadeOut(seconds)); }

private:
    void setupButton(Widget* dot);
    void join(Widget* dot);
    void stretchBarTo(Vec2 point);
    void endTrace();
    void unlock();
    void showErrorMessage();
    void showDefaultMessage();
    // The rotation that points a bar at `from` towards `to`.
    static float getAngle(Vec2 from, Vec2 to);
    // The free dot under the finger, or null.
    Widget* getNextButton() const;
    int getPatternCount() const;

    Pattern trace{};
    // A joined dot is one that is not touch-enabled.
    std::vector<Widget*> dots;
    Ref<Node> layout;
    Widget* currentDot = nullptr;
    Text* message;
    // The finger, in the layout's coordinates, while a stroke is under way.
    std::optional<Vec2> tracePoint;
};
