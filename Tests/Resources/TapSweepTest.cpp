#include "Engine/Scene/Canvas.h"
#include "Engine/Scene/Director.h"
#include "Manager/SceneManager.h"
#include "Scene/GameScene.h"
#include "Tests/Support/GameTest.h"
#include "Tools/Playtest/Explorer.h"
#include "Tools/Playtest/Walkthrough.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

using namespace Engine;
using enum ConditionType;
using enum ItemType;

namespace {

// The pixels of a picture that count as drawn, and how many of them a tap area may take before it counts:
// soft edges, and the wavy stripe of one key that spills into the next along their edge.
constexpr uint8_t SOLID = 96;
constexpr int SPILL = 144, SPILL_WIDTH = 24;

constexpr float ROOM_TOP = Constants::Screen::ROOM_BOTTOM + Constants::Screen::ROOM_HEIGHT;
constexpr int WIDTH = 640, HEIGHT = static_cast<int>(Constants::Screen::ROOM_HEIGHT);

// A moment of the game to sweep: a save, or so many hints of the walkthrough from a first launch.
struct Moment {
    const char* name;
    int hints = -1;
    Save save;
    bool hunt = false;
};

// The states that change what the views draw, in both stages. The walkthrough's moments pass through most of
// them; the saves add those that last only until the next wall turn, or that play can leave in either order.
const std::vector<Moment> MOMENTS{
    {.name = "FirstLaunch", .hints = 0},
    {.name = "Hints8", .hints = 8},
    {.name = "Hints16", .hints = 16},
    {.name = "Hints24", .hints = 24},
    {.name = "Hints32", .hints = 32},
    {.name = "Hints40", .hints = 40},
    {.name = "Hints48", .hints = 48},
    {.name = "Hints56", .hints = 56},
    {.name = "Hints64", .hints = 64},
    {.name = "Hints72", .hints = 72},
    {.name = "Hints80", .hints = 80},
    // The bear out at the flag, and the tuna on its dish before and after the penguin has eaten.
    {.name = "BearOut", .save = {.held = {MAGURO}, .used = {GOLF_CLUB}}},
    {.name = "TunaServed", .save = {.used = {GOLF_CLUB, MAGURO}}},
    {.name = "TunaEaten",
     .save = {.complete = {MAGURO_SERVED, CABINET_CODE_SOLVED, CABINET_OPEN_SHOWN},
              .used = {GOLF_CLUB, MAGURO}}},
    // The toast marked, the faucet's board off and the binoculars unlocked; the whale awake outside and at
    // the exit's panel; the mammoth freed with the medicine on its head.
    {.name = "ToastFaucetBinoculars",
     .save = {.complete = {BREAD_TOASTED, BINOCULARS_SOLVED}, .used = {BREAD, SPANNER}}},
    {.name = "WhaleAwake",
     .save = {.complete = {CLOCK_SOLVED, WHALE_AWAKE, DOOR_ICE_BROKEN}, .held = {PICKEL}, .used = {KETTLE}}},
    {.name = "MammothFreed",
     .save = {.complete = {SWEATER_DOOR_UNLOCKED, MAMMOTH_ICE_BROKEN}, .used = {SPRING, KEY_DOOR, BANANA}}},
    // The hunt's penguin peeking at its tuna, then seated on its chair; the mammoth waiting behind its door
    // and dancing; the whale singing.
    {.name = "PenguinPeeking", .save = {.used = {MAGURO_2}}, .hunt = true},
    {.name = "PenguinSeated", .save = {.complete = {BONUS_MAGURO_SERVED}, .used = {MAGURO_2}}, .hunt = true},
    {.name = "HuntMusic", .save = {.complete = {RECORDER_PLAYED}, .used = {LEVER_2}}, .hunt = true},
};

// Where a hotspot takes the taps on another thing's picture because a tap there means what it means on the
// hotspot: the thing sits on it, or is part of what it opens. By view, hotspot and the thing's name.
const std::set<std::tuple<std::string, std::string, std::string>> ANSWERS_FOR{
    // The penguin and its flipper sit on the chair, which "fish" opens, and the flipper is the penguin's.
    {"ExtinguisherView", "fish", "obj"},
    {"ExtinguisherView", "fish", "hand"},
    {"Chair", "obj", "hand"},
    // The bear holds the flag whose close-up it is.
    {"Golf", "flag", "beer"},
    // Once the panel is solved, its flags are the front of the drawer, which opens at a tap.
    {"RedDrawerTopInputView", "open", "touch1"},
    {"RedDrawerTopInputView", "open", "touch2"},
    {"RedDrawerTopInputView", "open", "touch3"},
    // The mammoth stands behind the door that opens on it, or leaves its trace under it.
    {"SweaterDoor", "open", "obj"},
    {"SweaterDoor", "open", "image"},
    {"SweaterDoor", "open", "dancing"},
    {"SweaterDoor", "open", "bonus"},
    // The two frames of its dance, either of which catches it; the whale sings where it slept.
    {"Mammoth", "2", "1"},
    {"Whale", "action_", "whale"},
    {"HomeLayer", "whale", "whale2"},
    // Across the room a tap on an animal comes closer to it: the penguin in the corner, the bears at the golf
    // flag, in bed and fishing, the dolphin in its hole, the whale at the window over the sink, the mammoth
    // under its door.
    {"HomeLayer", "left", "1"},
    {"HomeLayer", "left", "peek"},
    {"HomeLayer", "left", "whale"},
    {"HomeLayer", "right", "beer"},
    {"HomeLayer", "right", "beer2"},
    {"HomeLayer", "right", "1"},
    {"HomeLayer", "right", "hand"},
    {"HomeLayer", "center", "beer"},
    {"HomeLayer", "door", "bonus"},
    // The bear lies in the bed that these open; the fishing bear's tap area, and the dolphin's, keep to them
    // in the hunt too.
    {"BedView", "bed", "beer"},
    {"BedView", "bed", "action_"},
    {"Bed", "obj", "beer"},
    {"Bed", "obj", "action_"},
    {"BeerFishingView", "beer", "image"},
    {"BeerFishingView", "beer", "beer2"},
    {"BeerFishingView", "obj", "screw"},
    // The clock's hands turn on its face, which stops them.
    {"Clock", "obj", "long"},
    {"Clock", "obj", "short"},
};

// The animals and characters that views draw as pictures of their own, by view and name. The hotspots and
// what they draw are things too.
const std::set<std::pair<std::string, std::string>> CHARACTERS{
    {"ExtinguisherView", "obj"},
    {"ExtinguisherView", "hand"},
    {"Chair", "obj"},
    {"Chair", "hand"},
    {"Flag", "beer"},
    {"Flag", "frozen"},
    {"Golf", "beer"},
    {"SweaterDoor", "bonus"},
    {"SweaterDoor", "dancing"},
    {"SweaterDoor", "image"},
    {"SweaterDoor", "obj"},
    {"Bed", "beer"},
    {"Bed", "action_"},
    {"BedView", "beer"},
    {"BedView", "action_"},
    {"KamakuraView", "bonus"},
    {"BeerFishing", "obj"},
    {"BeerFishingView", "image"},
    {"BeerFishingView", "beer2"},
    {"BeerFishingView", "screw"},
    {"Whale", "whale"},
    {"HomeLayer", "whale"},
    {"HomeLayer", "whale2"},
    {"HomeLayer", "peek"},
    {"HomeLayer", "1"},
    {"HomeLayer", "beer"},
    {"HomeLayer", "beer2"},
    {"HomeLayer", "bonus"},
    {"HomeLayer", "hand"},
};

// What each pixel of the room's band shows in front: the node whose picture is drawn there last.
class Owners : private Canvas {
public:
    explicit Owners(Node& view) : owners_(WIDTH * HEIGHT, nullptr) {
        std::vector<Stroke> strokes;
        collect(view, view.getParent() ? view.getParent()->toWorld() : Transform{}, 1, strokes);
        std::ranges::stable_sort(strokes, {}, [](const Stroke& stroke) { return stroke.node->getGlobalZ(); });
        for (const Stroke& stroke : strokes) {
            drawing_ = stroke.node;
            state = {
                stroke.toWorld, stroke.opacity, {0, Constants::Screen::ROOM_BOTTOM, WIDTH, float(HEIGHT)}};
            (stroke.node->*stroke.draw)(*this);
        }
    }

    // Rows from the top of the band.
    const Node* at(int x, int row) const { return owners_[row * WIDTH + x]; }

private:
    struct Stroke {
        Node* node;
        void (Node::*draw)(Canvas&);
        Transform toWorld;
        float opacity;
    };

    // In the order in which the engine draws them.
    static void collect(Node& node, const Transform& parent, float opacity, std::vector<Stroke>& strokes) {
        if (!node.isVisible())
            return;
        const Transform toWorld = parent * node.toParent();
        const float own = opacity * node.getOpacity() / 255;
        const float inner = node.cascadesOpacity() ? own : opacity;
        const auto& children = node.getChildren();
        auto child = children.begin();
        for (; child != children.end() && (*child)->getLocalZ() < 0; ++child)
            collect(**child, toWorld, inner, strokes);
        if (own > 0)
            strokes.push_back({&node, &Node::draw, toWorld, own});
        for (; child != children.end(); ++child)
            collect(**child, toWorld, inner, strokes);
        if (!children.empty() && own > 0)
            strokes.push_back({&node, &Node::drawOver, toWorld, own});
    }

    static const std::vector<uint8_t>& alphasOf(Texture& texture) {
        static std::map<const Texture*, std::vector<uint8_t>> decoded;
        auto& alphas = decoded[&texture];
        if (alphas.empty()) {
            const int width = static_cast<int>(texture.size().width);
            alphas.assign(width * static_cast<int>(texture.size().height) + 1, 0);
            texture.decode([&](const Image& strip, int top) {
                for (int y = 0; y < strip.height; ++y)
                    for (int x = 0; x < strip.width && x < width; ++x)
                        if (const size_t at = size_t(top + y) * width + x; at + 1 < alphas.size())
                            alphas[at] = strip.pixels[y * strip.width + x].a;
            });
        }
        return alphas;
    }

    void drawTexture(Texture& texture, const Rect& box, Color tint, Blend) override {
        const auto toLocal = state.toWorld.inverse();
        if (!toLocal || box.empty())
            return;
        const auto& alphas = alphasOf(texture);
        const int texelsWide = static_cast<int>(texture.size().width),
                  texelsHigh = static_cast<int>(texture.size().height);
        const Rect area = state.toWorld.apply(box).intersection(state.clip);
        for (int y = static_cast<int>(area.y); y < area.top(); ++y)
            for (int x = static_cast<int>(area.x); x < area.right(); ++x) {
                const Vec2 local = toLocal->apply(Vec2{x + 0.5f, y + 0.5f});
                const int u = static_cast<int>((local.x - box.x) / box.width * texelsWide),
                          v = static_cast<int>((box.top() - local.y) / box.height * texelsHigh);
                if (u < 0 || v < 0 || u >= texelsWide || v >= texelsHigh)
                    continue;
                if (alphas[v * texelsWide + u] * state.opacity * tint.a / 255 >= SOLID)
                    mark(x, y);
            }
    }

    void fillRect(const Rect& box, Color color) override {
        if (color.a * state.opacity < SOLID)
            return;
        const Rect area = state.toWorld.apply(box).intersection(state.clip);
        for (int y = static_cast<int>(area.y); y < area.top(); ++y)
            for (int x = static_cast<int>(area.x); x < area.right(); ++x)
                mark(x, y);
    }

    void mark(int x, int y) {
        const int row = static_cast<int>(ROOM_TOP) - 1 - y;
        if (x >= 0 && x < WIDTH && row >= 0 && row < HEIGHT)
            owners_[row * WIDTH + x] = drawing_;
    }

    std::vector<const Node*> owners_;
    const Node* drawing_ = nullptr;
};

bool isNamed(const Node& node) {
    return !node.getName().empty() && !node.getName().ends_with(".csb");
}

// One of the view's panels ("front", the hub's walls): a tap there is a tap on no thing.
bool isPanel(const Node& node, const Node& view) {
    return node.getParent() && node.getParent()->getParent() == &view;
}

bool isHotspot(const Node& node, const Node& view) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return widget && widget->isTouchEnabled() && !isPanel(node, view);
}

// The thing whose picture a node is part of: the hotspot that holds it, or else the animal or character that
// the nearest name belongs to. The room, its scenery and the speech bubbles are no thing.
const Node* thingOf(const Node* node, const Node& view) {
    const Node *character = nullptr, *named = nullptr;
    for (; node && node != &view; node = node->getParent()) {
        if (isPanel(*node, view))
            break;
        if (isHotspot(*node, view))
            return node;
        if (!named && isNamed(*node)) {
            named = node;
            if (CHARACTERS.contains({classNameOf(view), node->getName()}))
                character = node;
        }
    }
    return character;
}

// A finger aims at areas: the thing is drawn all round the pixel, not only as a line or an outline.
bool isSolidAround(const Owners& owners, int x, int row, const Node* thing, const Node& view) {
    constexpr int REACH = 3;
    for (const auto& [dx, dy] : {std::pair{REACH, 0}, {-REACH, 0}, {0, REACH}, {0, -REACH}}) {
        const int nx = std::clamp(x + dx, 0, WIDTH - 1), ny = std::clamp(row + dy, 0, HEIGHT - 1);
        if (thingOf(owners.at(nx, ny), view) != thing)
            return false;
    }
    return true;
}

bool isInside(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent())
        if (node == ancestor)
            return true;
    return false;
}

// A knob on a door, a key on a dialog: a hotspot that lies wholly within another's box is what a tap there
// means.
bool isKnobOn(const Node& taker, const Node& thing, const Node& view) {
    if (!isHotspot(thing, view))
        return false;
    const Rect knob = taker.getWorldBox(), door = thing.getWorldBox();
    constexpr float RIM = 12;
    return knob.x >= door.x - RIM && knob.y >= door.y - RIM && knob.right() <= door.right() + RIM &&
           knob.top() <= door.top() + RIM;
}

std::string nameOf(const Node& node) {
    return isNamed(node) ? node.getName() : "#" + std::to_string(node.getTag());
}

// Each tap area of the top view that takes the taps on a visible part of another thing's picture.
std::vector<std::string> tapsTakenFromOthers() {
    Node& scene = *Director::get().runningScene();
    ObjectLayer& view = *SceneManager::getGameScene()->getTopLayer();
    const std::string viewName = classNameOf(view);
    const Owners owners(view);
    const auto listeners = listenersFrontToBack(scene);

    struct Taken {
        int samples = 0, left = WIDTH, top = HEIGHT, right = 0, bottom = 0;
    };
    std::map<std::pair<const Node*, const Node*>, Taken> taken;
    for (int row = 0; row < HEIGHT; row += 2)
        for (int x = 0; x < WIDTH; x += 2) {
            const Node* thing = thingOf(owners.at(x, row), view);
            if (!thing || !isSolidAround(owners, x, row, thing, view))
                continue;
            const Node* taker = swallowerAt(listeners, {x + 0.5f, ROOM_TOP - row - 0.5f});
            // A door inside the picture of its cabinet is what a tap there means, as a knob on it is.
            if (!taker || !isInside(taker, &view) || !isHotspot(*taker, view) || isInside(thing, taker) ||
                isInside(taker, thing) || isKnobOn(*taker, *thing, view))
                continue;
            Taken& where = taken[{taker, thing}];
            ++where.samples;
            where.left = std::min(where.left, x), where.right = std::max(where.right, x + 2);
            where.top = std::min(where.top, row), where.bottom = std::max(where.bottom, row + 2);
        }

    std::vector<std::string> faults;
    for (const auto& [pair, where] : taken) {
        const auto& [taker, thing] = pair;
        const bool spills = std::min(where.right - where.left, where.bottom - where.top) <= SPILL_WIDTH;
        if (where.samples * 4 > SPILL && !spills &&
            !ANSWERS_FOR.contains({viewName, nameOf(*taker), nameOf(*thing)}))
            faults.push_back(viewName + ": \"" + nameOf(*taker) + "\" takes the taps on about " +
                             std::to_string(where.samples * 4) + " pixels of \"" + nameOf(*thing) + "\" in " +
                             std::to_string(where.right - where.left) + " × " +
                             std::to_string(where.bottom - where.top) + " at (" + std::to_string(where.left) +
                             ", " + std::to_string(where.top) + ")");
    }
    return faults;
}

class TapSweep : public GameTest, public testing::WithParamInterface<Moment> {};

} // namespace

// No tap area reaches over what the player sees as another thing: in every view that can be opened, at every
// moment of the table, with its doors as a tap leaves them.
TEST_P(TapSweep, NoTapAreaTakesTheTapsOnAnotherThingsPicture) {
    const Moment& moment = GetParam();
    if (moment.hints >= 0) {
        launch();
        Walkthrough walkthrough(*this);
        for (int hint = 0; hint < moment.hints; ++hint)
            ASSERT_TRUE(walkthrough.step());
        walkthrough.returnToHub();
    } else if (moment.hunt) {
        startHunt(moment.save);
    } else {
        start(moment.save);
    }

    const std::string faults = dataDir() + "faults", seen = dataDir() + "seen";
    Explorer{.onRest = [&] {
        std::ofstream(seen, std::ios::app) << topView() << '\n';
        std::ofstream out(faults, std::ios::app);
        for (const std::string& fault : tapsTakenFromOthers())
            out << fault << '\n';
    }}.explore(*this);

    std::set<std::string> lines;
    std::istringstream all(readFile("faults"));
    for (std::string line; std::getline(all, line);)
        lines.insert(line);
    EXPECT_THAT(lines, testing::IsEmpty());
    EXPECT_THAT(readFile("seen"), testing::HasSubstr("HomeLayer"));
}

INSTANTIATE_TEST_SUITE_P(, TapSweep, testing::ValuesIn(MOMENTS),
                         [](const testing::TestParamInfo<Moment>& info) { return info.param.name; });
