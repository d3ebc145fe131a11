/*
 * Drives the running game one frame at a time and looks into its node tree. A touch goes to the
 * Director and is followed by a frame, so its effects can be seen as soon as the call returns.
 * Before a widget is touched by path, findNode looks it up and find searches for a point where no
 * other listener would swallow the touch. Host calls and sounds are gathered on the way until they
 * are taken.
 */
#include "Tools/Playtest/Playtest.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Backend/ImageFile.h"
#include "Engine/Backend/Screenshot.h"
#include "Engine/Scene/Director.h"
#include "Engine/UI/EditBox.h"
#include "Layer/ItemListLayer.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Scene/GameScene.h"

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <typeindex>

using Engine::Director;

namespace {

double timed(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Goes through the children from last to first and tries them before the node itself, so the later
// sibling wins, and a nested node wins over an ancestor of the same class.
Node* frontmostOfClass(Node& node, std::string_view className) {
    const auto& children = node.getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Node* found = frontmostOfClass(**child, className))
            return found;
    return classNameOf(node) == className ? &node : nullptr;
}

// Searches level by level, so a match near the root hides a deeper one. A step such as "#2"
// matches the tag 2 as well as a name; the root itself is not tested.
Node* shallowestBelow(Node& root, std::string_view step) {
    for (std::deque<Node*> queue{&root}; !queue.empty(); queue.pop_front())
        for (const auto& child : queue.front()->getChildren()) {
            if (child->getName() == step || "#" + std::to_string(child->getTag()) == step)
                return child;
            queue.push_back(child);
        }
    return nullptr;
}

// A grid over a box, from its centre outwards, as shares of its size.
std::vector<Vec2> samplePoints() {
    // Gives 21 × 21 points. The shares run from -10/21 to 10/21, so they stay inside the box,
    // whose edges lie at one half.
    constexpr int REACH = 10;
    std::vector<Vec2> points;
    for (int y = -REACH; y <= REACH; ++y)
        for (int x = -REACH; x <= REACH; ++x)
            points.push_back(Vec2{float(x), float(y)} / (2 * REACH + 1));
    // The centre comes first, so find touches the middle of a widget whenever it is free.
    std::ranges::stable_sort(points, {}, &Vec2::length);
    return points;
}

} // namespace

// The order of the listeners decides: the first that swallows and is hit wins. A widget is asked
// by its own test, other nodes by their bounding box.
const Node* swallowerAt(const std::vector<Ref<Engine::TouchListener>>& listeners, Vec2 point) {
    for (const auto& listener : listeners) {
        const Node* node = listener->node();
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (listener->swallows &&
            (widget ? widget->acceptsTouchAt(point) : node->getBoundingBox().contains(point)))
            return node;
    }
    return nullptr;
}

std::string classNameOf(const Node& node) {
    static std::map<std::type_index, std::string> names;
    std::string& name = names[typeid(node)];
    if (name.empty()) {
        const std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        name = demangled.get();
        // Cuts "Engine::Widget" down to "Widget". Without a colon rfind gives npos, and npos + 1
        // is 0, so nothing is erased.
        name.erase(0, name.rfind(':') + 1);
    }
    return name;
}

std::string pathOf(const Node& node) {
    // The climb ends at the nearest layer, or at the root. Nodes without a name, or named after a
    // .csb file, are left out, which findNode can bear because it looks for each step at any
    // depth.
    if (dynamic_cast<const Engine::Layer*>(&node) || !node.getParent())
        return classNameOf(node);
    const bool named = !node.getName().empty() && !node.getName().ends_with(".csb");
    return pathOf(*node.getParent()) + (named ? "/" + node.getName() : "");
}

Playtest::~Playtest() {
    // The observer set by launch holds this object, so it must not outlive it.
    Engine::Audio::setObserver({});
}

void Playtest::launch(const LaunchOptions& options) {
    // Both recorders are in place before the game is made, so that what it calls while starting is
    // recorded too.
    bridge_.onCall = [this](const Engine::HostCall& call) { calls_.host.push_back(call); };
    Engine::Audio::setObserver([this](std::string_view name) { calls_.sounds.emplace_back(name); });
    game_.emplace(options, bridge_);
    frame();
}

void Playtest::frame() {
    if (Director::get().isAnimating())
        bridge_.playVideo(game_->application());
    // The touch's time is taken over and set to zero, so it counts for this one frame and not for
    // the next.
    lastFrameWork_ = std::exchange(touchWork_, 0) + timed([] { Director::get().step(FRAME); });
    if (onFrame)
        onFrame();
}

void Playtest::wait(double seconds) {
    // Rounds to whole frames: 0.25 s is 15 frames, and less than half a frame is none.
    for (long frames = std::lround(seconds / FRAME); frames > 0; --frames)
        frame();
}

void Playtest::touch(TouchPhase phase, Vec2 point) {
    touchWork_ = timed([&] { Director::get().touch(phase, point); });
    frame();
}

void Playtest::tapAt(Vec2 point) {
    down(point);
    up(point);
}

void Playtest::type(std::string_view text) {
    Engine::EditBox* box = Engine::EditBox::active();
    if (!box)
        throw Error("no edit box is open");
    Director::get().handleEvent([&] {
        box->insert(text);
        box->endEditing();
    });
    frame();
}

void Playtest::shot(const std::string& file) {
    if (!Engine::ImageFile::savePng(Engine::takeScreenshot(), file))
        throw Error("cannot write " + file);
}

Node* Playtest::findNode(std::string_view path) const {
    const auto takeStep = [&] {
        const std::string_view step = path.substr(0, path.find('/'));
        // "A/b" gives "A" and leaves "b". The last step has no slash after it, so the cut is held
        // to what is left.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        return step;
    };
    Node* node = Director::get().runningScene();
    if (node)
        node = frontmostOfClass(*node, takeStep());
    while (node && !path.empty())
        node = shallowestBelow(*node, takeStep());
    return node;
}

Vec2 Playtest::find(std::string_view path) const {
    return find(node<Widget>(path));
}

Vec2 Playtest::find(const Widget& widget) const {
    const auto failure = [&](const std::string& why) { return Error(pathOf(widget) + " " + why); };
    if (!widget.isTouchEnabled())
        throw failure("does not take touches");
    if (!widget.isVisibleInTree())
        throw failure("is hidden");
    if (Director::get().isSwitching())
        throw failure("is behind a scene fade");

    // The sorted grid is the same for all widgets, so it is made once and scaled to each box.
    static const std::vector<Vec2> SAMPLES = samplePoints();
    const auto listeners = Engine::listenersFrontToBack(*Director::get().runningScene());
    // Clipping to the scene puts the samples on the part that is on the screen, even if the
    // widget's own centre lies outside.
    const Rect box = widget.getWorldBox().intersection(Director::get().runningScene()->getLocalBox());
    const Node* inTheWay = nullptr;
    for (const Vec2 share : SAMPLES) {
        const Vec2 point = box.centre() + Vec2{share.x * box.width, share.y * box.height};
        if (box.empty() || !widget.acceptsTouchAt(point))
            continue;
        const Node* swallower = swallowerAt(listeners, point);
        if (swallower == &widget)
            return point;
        // Keeps the first obstacle met, the one nearest the centre, for the error.
        inTheWay = inTheWay ? inTheWay : swallower;
    }
    throw failure(inTheWay ? "is behind " + pathOf(*inTheWay) : "is off the screen, clipped or without size");
}

bool Playtest::canReach(std::string_view path) const {
    // A path that leads nowhere and a widget that is covered both throw Error, so both count as
    // out of reach.
    try {
        find(path);
        return true;
    } catch (const Error&) {
        return false;
    }
}

Playtest::State Playtest::state() const {
    State state;
    state.scene = SceneManager::currentScene ? classNameOf(*SceneManager::currentScene) : "";
    state.blocked = GameManager::getInstance().isInputBlocked() || Director::get().isSwitching();
    // Outside a GameScene the views, the wall and the items keep their defaults. The wall is that
    // of the bottom view, whatever is open above it.
    if (const GameScene* scene = SceneManager::getGameScene()) {
        const auto views = scene->getObjectLayers();
        for (const auto& view : views)
            state.views.push_back(classNameOf(*view));
        state.wall = views.front()->getCurrentPoint();
        state.items = scene->getItemListLayer()->getSlotItems();
        state.selected = scene->getItemListLayer()->getCurrentItemType();
    }
    return state;
}
