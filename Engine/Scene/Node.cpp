/*
 * Keeps the scene tree and what hangs on each node: tasks, touch listeners and a physics body.
 * Children are held by reference and sorted by local z, while the pointers back to the parent are
 * bare and must be cleared whenever a link ends. Joining or leaving a running scene spreads down
 * through setRunning(), which calls onEnter() or onExit(). Callbacks may change the tree at many
 * points, so walks go over copies and removed nodes are held until the event ends.
 */
#include "Engine/Scene/Node.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Director.h"

#include <algorithm>

namespace Engine {

Node::Node() = default;

Node::~Node() {
    stopTasks([](const Task&) { return true; });
    for (const auto& listener : listeners_)
        listener->node_ = nullptr;
    // Children and listeners may outlive this node through other references, so their bare
    // pointers back to it are cleared.
    for (const auto& child : children_)
        child->parent_ = nullptr;
    setPhysicsBody(nullptr);
}

void Node::addChild(Ref<Node> child) {
    const int z = child ? child->localZ_ : 0;
    addChild(std::move(child), z);
}

void Node::addChild(Ref<Node> child, int localZ) {
    if (!child) {
        Log::error("A null child was added to \"%s\"", name_.c_str());
        return;
    }
    // Only the link is cut here, without ending tasks. A move between two running parents
    // therefore calls neither onExit() nor onEnter(), as setRunning() below finds nothing to
    // change.
    child->detach();
    child->localZ_ = localZ;
    insertChild(child);
    child->setRunning(running_);
}

void Node::insertChild(Ref<Node> child) {
    child->parent_ = this;
    // The upper bound puts a node after those of equal z: adding z 0 to 0, 0, 5 places it third.
    const auto place = std::ranges::upper_bound(children_, child->localZ_, {}, &Node::localZ_);
    children_.insert(place, std::move(child));
}

// The caller holds a reference.
void Node::detach() {
    if (!parent_)
        return;
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    // From the back, where the nodes that come and go are.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

void Node::removeFromParent() {
    if (!parent_)
        return;
    // The parent's reference may be the last one. This one, captured by the empty callback below,
    // keeps the node alive until the event ends.
    const Ref<Node> self = this;
    // onExit() runs while the parent is still linked. Tasks are ended after it, so those it starts
    // go too.
    setRunning(false);
    endAllTasks();
    detach();
    Director::get().atEventEnd([self] {});
}

void Node::setLocalZ(int z) {
    if (z == localZ_)
        return;
    localZ_ = z;
    if (Node* parent = parent_) {
        // Detaching drops the parent's reference, which could destroy the node before it is put
        // back. It lands behind its new equals in z.
        const Ref<Node> self = this;
        detach();
        parent->insertChild(self);
    }
}

void Node::setRunning(bool running) {
    if (running == running_)
        return;
    running_ = running;
    if (Scene* scene = running && body_ ? getScene() : nullptr)
        scene->getPhysicsWorld().add(*getPhysicsBody());
    // Handlers may add or remove children during the walk, hence the copy; the parent check passes
    // over those that have left. Children are told before the node itself, the reverse of
    // announceShown().
    for (const auto& child : std::vector(children_))
        if (child->parent_ == this)
            child->setRunning(running_);
    running ? onEnter() : onExit();
}

void Node::announceShown() {
    onSceneShown();
    for (const auto& child : std::vector(children_))
        if (child->running_)
            child->announceShown();
}

Scene* Node::getScene() {
    return parent_ ? parent_->getScene() : dynamic_cast<Scene*>(this);
}

Node* Node::firstChild(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::firstChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::reportMissing(std::string_view name) const {
    std::string path;
    // Builds the path upwards, skipping unnamed nodes and stopping at the layout's root, as in
    // "menu.csb/panel/ok".
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->name_.empty())
            path = node->name_ + (path.empty() ? "" : "/") + path;
        if (node->name_.ends_with(".csb"))
            break;
    }
    throw ResourceError(path + " has no child \"" + std::string(name) + "\"" +
                        (firstChild(name) ? " of the kind needed" : ""));
}

void Node::reportMissing(int tag) const {
    reportMissing("#" + std::to_string(tag));
}

Transform Node::toParent() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
    if (rotation_ != 0) {
        const float sine = std::sin(rotation_ / DEGREES_PER_RADIAN);
        const float cosine = std::cos(rotation_ / DEGREES_PER_RADIAN);
        // These are the images of the x and y axes. At 90 degrees x points to (0, -1), which is
        // clockwise with y upwards.
        transform = {Vec2{cosine, -sine} * scale_.x, Vec2{sine, cosine} * scale_.y, {}};
    }
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // Chosen so that the pivot lands where it should. With width 100, anchor 0.5, scale 2 and
    // position 300, the origin is 300 - 100 = 200 and the node spans 200 to 400. Placed by its
    // corner it is 300 + 50 - 100 = 250.
    transform.origin = position_ + (placedByCorner_ ? pivot : Vec2{}) - transform.apply(pivot);
    return transform;
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

bool Node::containsWorldPoint(Vec2 point) const {
    // A node scaled to nothing has no inverse, and so contains no point.
    const auto toLocal = toWorld().inverse();
    return toLocal && !getLocalBox().empty() && getLocalBox().contains(toLocal->apply(point));
}

bool Node::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, 255);
}

TaskId Node::startTask(Task::Kind kind, Action action) {
    return tasks_.emplace_back(Director::get().scheduler().start(kind, *this, std::move(action)))->id;
}

void Node::stopTasks(const std::function<bool(const Task&)>& which) {
    // What a task has captured may call back into this node as it is destroyed, so that comes last.
    std::vector<std::shared_ptr<Task>> ended;
    for (const auto& task : tasks_)
        if (which(*task))
            ended.emplace_back(task)->stopped = true;
    std::erase_if(tasks_, [](const auto& task) { return task->stopped; });
}

void Node::endAllTasks() {
    stopTasks([](const Task&) { return true; });
    for (const auto& child : std::vector(children_))
        child->endAllTasks();
}

TaskId Node::runAction(Action action) {
    return startTask(Task::Kind::Action, std::move(action));
}

TaskId Node::after(float seconds, std::function<void()> callback) {
    // This counts as an action, so stopAllActions() ends it, unlike the timers of every().
    return runAction(sequence(delay(seconds), std::move(callback)));
}

void Node::stopAllActions() {
    stopTasks([](const Task& task) { return task.kind == Task::Kind::Action; });
}

int Node::runningActionCount() const {
    return std::ranges::count(tasks_, Task::Kind::Action, &Task::kind);
}

TaskId Node::every(float seconds, std::function<void()> callback) {
    return startTask(Task::Kind::Timer, repeatForever(sequence(delay(seconds), std::move(callback))));
}

void Node::stop(TaskId id) {
    stopTasks([=](const Task& task) { return task.id == id; });
}

void Node::scheduleUpdate() {
    if (std::ranges::count(tasks_, Task::Kind::Update, &Task::kind) > 0)
        return;
    // An endless action, so it stays until it is stopped; each step passes the frame's seconds to
    // update().
    startTask(Task::Kind::Update, {INFINITY, [](Action::Run run, double seconds) {
                                       run.node.update(seconds);
                                       return std::nullopt;
                                   }});
}

void Node::unscheduleUpdate() {
    stopTasks([](const Task& task) { return task.kind == Task::Kind::Update; });
}

void Node::addTouchListener(Ref<TouchListener> listener) {
    listener->node_ = this;
    listeners_.push_back(std::move(listener));
}

void Node::removeTouchListener(TouchListener* listener) {
    if (!listener || listener->node_ != this)
        return;
    // Cleared first, since erasing may destroy the listener.
    listener->node_ = nullptr;
    std::erase(listeners_, listener);
}

void Node::setPhysicsBody(const Ref<PhysicsBody>& body) {
    // The old body may live on elsewhere and must not point at this node. Setting the same body
    // again works, as its pointer is restored below.
    if (body_)
        getPhysicsBody()->node_ = nullptr;
    body_ = body;
    if (!body)
        return;
    body->node_ = this;
    if (Scene* scene = running_ ? getScene() : nullptr)
        scene->getPhysicsWorld().add(*body);
}

PhysicsBody* Node::getPhysicsBody() const {
    // The cast needs no check because setPhysicsBody() is the only place that fills body_.
    return static_cast<PhysicsBody*>(body_.get());
}

} // namespace Engine
