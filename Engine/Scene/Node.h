#pragma once

#include "Engine/Action/Scheduler.h"
#include "Engine/Input/Touch.h"

#include <string>
#include <string_view>

namespace Engine {

class Canvas;
class PhysicsBody;
class Scene;

// An element of the scene graph. A parent holds references to its children; a node that is removed during
// a frame or a touch lives until the end of it, so a callback may remove its own node and carry on.
class Node : public RefCounted {
public:
    Node();
    ~Node() override;

    const std::string& getName() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // The tree. Adding a node that has a parent moves it, with its actions still running.
    void addChild(Ref<Node> child);
    void addChild(Ref<Node> child, int localZ);
    // Ends the actions and timers of the node and of all below it.
    void removeFromParent();
    Node* getParent() const { return parent_; }
    // In drawing order. Copy the list before adding or removing children while walking it.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    Scene* getScene();
    bool isRunning() const { return running_; }

    // A direct child by name or tag: null if there is none, or if it is not a T.
    template <class T = Node>
    T* findChild(std::string_view name) const {
        return dynamic_cast<T*>(firstChild(name));
    }
    template <class T = Node>
    T* findChild(int tag) const {
        return dynamic_cast<T*>(firstChild(tag));
    }
    // The same for a child that must be there: throws a ResourceError naming the layout and the child.
    template <class T = Node>
    T* child(const auto& nameOrTag) const {
        T* found = findChild<T>(nameOrTag);
        if (!found)
            reportMissing(nameOrTag);
        return found;
    }

    // Placement: the anchor, a fraction of the size, lies at the position, which counts from the parent's
    // bottom-left corner. The node turns (in degrees, clockwise) and scales about its anchor.
    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    Size getSize() const { return size_; }
    virtual void setSize(Size size) { size_ = size; }
    Vec2 getAnchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    // Makes the position that of the unscaled bottom-left corner, as for layers.
    void setPlacedByCorner(bool byCorner) { placedByCorner_ = byCorner; }
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }

    Transform toParent() const;
    Transform toWorld() const;
    // (0, 0) and its size, in its own coordinates.
    Rect getLocalBox() const { return {0, 0, size_.width, size_.height}; }
    // In the parent's coordinates.
    Rect getBoundingBox() const { return toParent().apply(getLocalBox()); }
    Rect getWorldBox() const { return toWorld().apply(getLocalBox()); }
    bool containsWorldPoint(Vec2 point) const;

    // Drawing order: global z (not inherited), then the tree by local z, then the order of adding.
    int getLocalZ() const { return localZ_; }
    void setLocalZ(int z);
    float getGlobalZ() const { return globalZ_; }
    void setGlobalZ(float z) { globalZ_ = z; }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // Itself and all its ancestors.
    bool isVisibleInTree() const;
    // Its own value, 0 to 255.
    int getOpacity() const { return opacity_; }
    void setOpacity(int opacity);
    // Whether its opacity multiplies into its children. On for nodes from a layout, otherwise off.
    bool cascadesOpacity() const { return cascade_; }
    void setCascadeOpacity(bool cascade) { cascade_ = cascade; }
    // Multiplies its own picture only.
    Color getColor() const { return color_; }
    void setColor(Color color) { color_ = {color.r, color.g, color.b}; }
    bool clipsChildren() const { return clips_; }
    void setClipsChildren(bool clips) { clips_ = clips; }

    // Actions and timers advance only while the node is in a running scene.
    TaskId runAction(Action action);
    TaskId after(float seconds, std::function<void()> callback);
    void stopAllActions();
    int runningActionCount() const;
    // Timers are not actions: the two members above leave them out.
    TaskId every(float seconds, std::function<void()> callback);
    // Ends an action or a timer, if it is still there.
    void stop(TaskId id);
    // Calls update() every frame; asking twice does not call it twice.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    // The node keeps the listener until it is removed or the node is destroyed.
    void addTouchListener(Ref<TouchListener> listener);
    void removeTouchListener(TouchListener* listener);
    const std::vector<Ref<TouchListener>>& getTouchListeners() const { return listeners_; }

    // Replaces any body that it had. The body is centred on the node and ignores its scale.
    void setPhysicsBody(const Ref<PhysicsBody>& body);
    PhysicsBody* getPhysicsBody() const;

    // Draws the node itself, in its own coordinates, under and over its children.
    virtual void draw(Canvas&) {}
    virtual void drawOver(Canvas&) {}

protected:
    // The node has joined or left a running scene. Overrides need not call these.
    virtual void onEnter() {}
    virtual void onExit() {}
    // Its scene has taken the screen: after the fade if there was one, otherwise right after onEnter.
    virtual void onSceneShown() {}

private:
    friend class Director;

    Node* firstChild(std::string_view name) const;
    Node* firstChild(int tag) const;
    [[noreturn]] void reportMissing(std::string_view name) const;
    [[noreturn]] void reportMissing(int tag) const;
    void insertChild(Ref<Node> child);
    void detach();
    void setRunning(bool running);
    void announceShown();
    void endAllTasks();
    TaskId startTask(Task::Kind kind, Action action);
    void stopTasks(const std::function<bool(const Task&)>& which);

    std::string name_;
    int tag_ = -1;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    Vec2 position_, anchor_, scale_{1, 1};
    Size size_;
    float rotation_ = 0, globalZ_ = 0;
    int localZ_ = 0, opacity_ = 255;
    Color color_ = WHITE;
    bool visible_ = true, cascade_ = false, clips_ = false, placedByCorner_ = false, running_ = false;
    std::vector<std::shared_ptr<Task>> tasks_;
    std::vector<Ref<TouchListener>> listeners_;
    Ref<RefCounted> body_; // a PhysicsBody
};

} // namespace Engine
