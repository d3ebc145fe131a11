#pragma once

#include "Constants/Constants.h"
#include "Layer/BaseLayer.h"
#include "Layer/NamedNodes.h"
#include "Manager/Shorthand.h"
#include "Native/AdPanel.h"

namespace Engine {
struct PhysicsContact;
}

// Base of everything on the game scene's view stack: the hub, the close-ups, the locks and the phone.
// A view has one or more panels ("points"), and knows the children of the first by name. Views derive from
// it through RoomView.
class ObjectLayer : public BaseLayer, protected NamedNodes {
public:
    enum class Direction { RIGHT = 1, LEFT = 3 };

    // The seconds that a view takes to come, to go, or to turn to another wall.
    static constexpr float duration = 0.1f;
    static constexpr Rect ROOM{0, 0, Constants::Screen::WIDTH, Constants::Screen::ROOM_HEIGHT};

    // A view with nothing in it.
    static Ref<ObjectLayer> create(Rect rect);
    // A view of one picture, which fades in or grows from a widget.
    static Ref<ObjectLayer> createDummyObjectLayer(const std::string& fileName);
    static Ref<ObjectLayer> createDummyObjectLayer(const std::string& fileName, const Node* from);

    // Brings the view into line with the saved progress. It runs when the view is made, and again whenever
    // the view above it is popped.
    virtual void loadLayer() {}
    // Slides over to the next or the previous point.
    virtual void switchThePoint(Direction direction);
    // Fades out and calls back. This is the game scene's part of a pop; a view that wants to go calls
    // leave().
    virtual void close(Callback done);
    // Pops the top view.
    static void leave();
    int getCurrentPoint() const { return currentPoint; }

    // What else the top view is asked and told.
    virtual AdPanel adPanel() const { return AdPanel::NONE; }
    virtual bool onContactBegin(Engine::PhysicsContact&) { return false; }
    virtual void onContactSolve(Engine::PhysicsContact&) {}
    void touch(Vec2 point) override { rememberTouch(point); }
    void touchMoved(Vec2 point) override { rememberTouch(point); }
    void touchEnded(Vec2 point) override { rememberTouch(point); }

protected:
    void initWithRect(Rect rect);
    // Adds the layout, whose children of these names become the points.
    void loadPoints(const char* layoutFile, std::initializer_list<Name> names);
    // Wires the hotspots and starts what moves by itself. It runs once, before the first loadLayer().
    virtual void setupObjects() {}
    // Fades the current point in.
    void show();
    // Grows the current point out of a position.
    void open(Vec2 from);
    void setupSnowParticle() {}

    // The first point. Wire it for a tap anywhere in the view.
    Widget* front() const { return points.front(); }

    void onTap(Name name, Callback callback) { setWidgetEvent(widget(name), std::move(callback)); }
    // A tap that counts only while one of these items is selected.
    static void onUse(Widget* target, std::vector<ItemType> items, Callback callback);
    // A hotspot that leads to another view.
    template <class View, class... Args>
    void opens(Widget* hotspot, Args... args) {
        setWidgetEvent(hotspot, [=] { showNextLayer(View::create(args...)); });
    }
    template <class View, class... Args>
    void opens(Name name, Args... args) {
        opens<View>(widget(name), args...);
    }
    static void showNextLayer(Ref<ObjectLayer> view);

    // Makes the widget the item's pick-up, shown unless the item has been got. With `needed`, it works only
    // while that item is selected, and `beforeAdding` may make room in the bar.
    void setItemEvent(ItemType item, Widget* pickUp, ItemType needed = ItemType::NONE,
                      Callback beforeAdding = {});
    // Makes the widget a hidden animal, shown during the hunt until it is tapped. `alongside` runs at the
    // tap.
    void setBonusGameItem(LocationType location, Widget* animal, Callback alongside = {});
    // Fades the animal out and counts it. `counted` runs once the find is saved.
    static void catchAnimal(LocationType location, Widget* animal, Callback counted = {});

    // Uses up the selected item, whose picture fades in where it has been put.
    void putSelectedItem(Name picture);
    // Shows the player what has become of an item that stays in the bar. It happens that much later even if
    // the view has been left by then.
    static void handBack(ItemType item, float wait);

    // For loadLayer(): the first time that `ready` holds, completes `opened` and, a moment later, plays the
    // opening.
    void openOnce(bool ready, ConditionType opened, Callback opening, float wait = 1);
    // Fades in "action_1", "action_2" and so on, two seconds apart, with input held off until the end.
    void runActions(float wait, bool fadeOutAtEnd);
    // A blocker that ends on time even if the view does not last that long.
    static void touchBlock(float seconds) { blockTouches(seconds); }

    // For a view's own use. The locks keep the seconds since the last key press here.
    float counter = 0;
    // The last touch, in the room's coordinates.
    Vec2 touchPos;
    int currentPoint = 0;
    std::vector<Ref<Widget>> points;

private:
    void rememberTouch(Vec2 point) { touchPos = point - Vec2{0, Constants::Screen::ROOM_BOTTOM}; }
    void completeUnwatchedSteps();
};
