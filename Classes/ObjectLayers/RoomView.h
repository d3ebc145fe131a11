#pragma once

#include "Common/UntilNewGame.h"
#include "ObjectLayers/Animations.h"
#include "ObjectLayers/ObjectLayer.h"

// How every close-up is made. View names its layout in LAYER_NAME, whose panel "front" is its one point,
// and overrides setupObjects() and loadLayer() if it is more than a picture. See "Adding a view" in
// docs/drawing.md.
template <class View, class Base = ObjectLayer>
class RoomView : public Base {
public:
    // A view may declare its own of these.
    static constexpr AdPanel AD_PANEL = AdPanel::NONE;
    static constexpr bool FADES_IN = true;

    // The arguments go to the view's constructor, which runs before its layout is there.
    template <class... Args>
    static Ref<View> create(Args... args) {
        Ref<View> view = make<View>(args...);
        static_cast<RoomView&>(*view).build();
        return view;
    }

    AdPanel adPanel() const final { return View::AD_PANEL; }

private:
    void build() {
        this->initWithRect(ObjectLayer::ROOM);
        this->loadPoints(View::LAYER_NAME, {ObjectName::FRONT});
        this->setupObjects();
        this->loadLayer();
        if (View::FADES_IN)
            this->show();
    }
};
