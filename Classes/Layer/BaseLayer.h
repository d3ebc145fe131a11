#pragma once

#include "Common/EngineNames.h"

// Base of every layer of the game: a colour layer that swallows the touches that fall on it.
class BaseLayer : public Engine::ColorLayer {
public:
    static Ref<BaseLayer> create(Color fill = Engine::TRANSPARENT) { return make<BaseLayer>(fill); }
    explicit BaseLayer(Color fill = Engine::TRANSPARENT)
        : ColorLayer(fill), listener(listenForTouches(true)) {}

    // Calls back when a touch on the widget ends, unless the modal lock is on just then.
    static void setWidgetEvent(Widget* widget, Callback callback);
    void setSwallowTouches(bool swallow) {
        if (listener)
            listener->swallows = swallow;
    }

    // The game scene calls these on its top view, in world coordinates, for touches anywhere.
    virtual void touch(Vec2) {}
    virtual void touchMoved(Vec2) {}
    virtual void touchEnded(Vec2) {}
    virtual void touchCanceled(Vec2) {}

    bool onTouchBegan(const Touch& touch) override { return getBoundingBox().contains(touch.location); }

protected:
    // A layer that leaves every touch to its widgets and to what lies under it.
    struct WithoutTouchListener {};
    BaseLayer(Color fill, WithoutTouchListener) : ColorLayer(fill), listener(nullptr) {}

private:
    Engine::TouchListener* listener;
};

// Calls back when a touch on the widget ends, modal lock or not.
void onTouchEnd(Widget* widget, Callback callback);
