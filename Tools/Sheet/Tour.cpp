#include "Tools/Sheet/Tour.h"

#include "Engine/Scene/Director.h"
#include "Engine/UI/Text.h"
#include "Layer/ItemViewLayer.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "ObjectLayers/LockLayer.h"
#include "Scene/GameScene.h"
#include "Tools/Playtest/Explorer.h"
#include "Tools/Playtest/Walkthrough.h"

namespace {

// The room is explored after every so many hints.
constexpr int STEPS_BETWEEN_CHECKPOINTS = 5;
// A state that lasts this long is no step of a fade; in the room it must outlast a turn to another wall too.
constexpr int STILL_FRAMES = 3, STILL_FRAMES_IN_ROOM = 8;

// Frontmost first.
constexpr std::array OVERLAYS{"FrameLayer", "HintViewLayer", "SettingLayer", "MenuLayer",
                              "MemoLayer",  "TutorialLayer", "LineAt"};
constexpr std::array MINI_GAMES{"FirstGameLayer", "SecondGameLayer"};
constexpr std::array WALLS{"front", "right", "back", "left"};

void describeShown(const Node& node, std::string& text) {
    if (!node.isVisible() || (node.getOpacity() == 0 && node.cascadesOpacity()))
        return;
    const Engine::Color tint = node.getColor();
    text += node.getName();
    text += {char(node.getOpacity()), char(tint.r), char(tint.g), char(tint.b)};
    if (const auto* sprite = dynamic_cast<const Engine::Sprite*>(&node))
        text += sprite->getPictureName();
    if (const auto* label = dynamic_cast<const Engine::Text*>(&node))
        text += label->getText();
    for (const auto& child : node.getChildren())
        describeShown(*child, text);
}

Sight frontmost(const Player& player) {
    for (const char* overlay : OVERLAYS)
        if (const Node* node = player.findNode(overlay))
            return {overlay, node};
    if (const ItemViewLayer* zoomed = ItemViewLayer::frontmost())
        return {"Item" + std::to_string(static_cast<int>(zoomed->getItemType())), zoomed, true};
    for (const char* game : MINI_GAMES)
        if (const Node* node = player.findNode(game))
            return {game, node, true};
    const auto state = player.state();
    const GameScene* scene = SceneManager::getGameScene();
    if (!scene)
        return {state.scene, Engine::Director::get().runningScene()};
    const bool inHub = state.views.size() == 1;
    return {state.views.back() + (inHub ? std::string("-") + WALLS[state.wall] : ""), scene->getTopLayer(),
            true};
}

Sight look(const Player& player) {
    Sight sight = frontmost(player);
    // The way there counts: one view shows all the gauges.
    std::string text = sight.name;
    if (sight.name == "Meter")
        for (const auto& view : player.state().views)
            text += view;
    describeShown(*sight.node, text);
    sight.state = std::hash<std::string>{}(text);
    return sight;
}

void visitOverlays(Player& player) {
    const auto visit = [&](std::initializer_list<const char*> taps) {
        inCopyOfGame([&] {
            for (const char* path : taps) {
                player.waitUntil([&] { return player.canReach(path); });
                player.press(path);
                player.wait(2);
            }
            player.wait(10);
        });
    };
    visit({"ItemListLayer/menu", "MenuLayer/setting"});
    visit({"ItemListLayer/menu", "MenuLayer/retry"});
    visit({"ItemListLayer/menu", "MenuLayer/hint", "FrameLayer/Yes"});
    inCopyOfGame([&] {
        player.drag({630, 560}, {430, 560});
        player.wait(2);
        player.press("FrameLayer/Yes");
        player.wait(10);
    });
}

std::string slotOf(ItemType item) {
    return "ItemListLayer/#" + std::to_string(static_cast<int>(item));
}

void visitItems(Player& player) {
    for (const ItemType item : player.state().items)
        inCopyOfGame([&] {
            // An item that has been put down keeps its slot, hidden.
            if (item == ItemType::NONE || !player.canReach(slotOf(item)))
                return;
            player.examine(item);
            player.wait(1);
        });
}

// The clues that take more than a look, each seen when the hint points to it.
void visitClue(Player& player, Walkthrough& walkthrough, int hint, const Callback& glance) {
    using enum Player::Wall;
    switch (hint) {
    case 3032: // the music box's slides
        player.go(LEFT, {"obj", "obj"});
        for (int turn = 0; turn < 4; ++turn) {
            player.tap("Recorder/front");
            player.wait(1);
        }
        // The frosted pane is seen only by those who unlock the binoculars before the window.
        for (const int later : {3034, 3036, 3037, 3039})
            walkthrough.followOutOfTurn(later);
        player.go(BACK, {"left", "binoculars"});
        break;
    case 3048: // the dolphin's rings
        player.select(ItemType::GOGGLES);
        player.go(BACK, {"right", "obj"});
        player.wait(1);
        player.tap("BeerFishingView/front/obj");
        break;
    case 3074: // the kettle's steam
        if (!player.canReach(slotOf(ItemType::KETTLE))) {
            player.go(BACK, {"center", "fire", "kettle"});
            player.take("IhKettle/front/kettle");
        }
        player.examine(ItemType::KETTLE);
        player.tap("Kettle");
        break;
    case 3058: // the floats
        player.go(LEFT, {"left", "window", "obj"});
        break;
    default:
        return;
    }
    for (int moment = 0; moment < 6; ++moment) {
        player.wait(1);
        glance();
    }
}

// Each lock within reach is left with its first key pressed once, and each view on the way back to the room
// is seen with that entry: the pictures of a lock further off must show it too.
void visitEntries(Player& player, const Callback& glance) {
    const Explorer explorer{.onRest = [&] {
        if (!dynamic_cast<const LockLayer*>(SceneManager::getGameScene()->getTopLayer()))
            return;
        const std::string firstKey = player.topView() + "/front/1";
        if (!player.canReach(firstKey))
            return;
        player.press(firstKey);
        // An entry that this makes right is accepted, and the lock leaves by itself.
        player.wait(4);
        player.settle();
        while (player.state().views.size() > 1) {
            player.back();
            player.settle();
            player.wait(1);
            glance();
        }
    }};
    explorer.explore(player);
}

} // namespace

void tour(Player& player, const std::function<void(const Sight&)>& onSight) {
    size_t lastState = 0;
    int stillFrames = 0;
    player.onFrame = [&] {
        if (Engine::Director::get().isSwitching())
            return;
        const Sight sight = look(player);
        stillFrames = sight.state == std::exchange(lastState, sight.state) ? stillFrames + 1 : 0;
        if (stillFrames == (sight.isRoomView ? STILL_FRAMES_IN_ROOM : STILL_FRAMES))
            onSight(sight);
    };
    const Callback glance = [&] { onSight(look(player)); };
    const Explorer explorer{.onRest = glance};

    Walkthrough walkthrough(player);
    walkthrough.returnToHub();
    visitOverlays(player);
    int steps = 0;
    do {
        walkthrough.returnToHub();
        visitItems(player);
        const int hint = ProgressManager::getInstance().getHint().getHintId();
        inCopyOfGame([&] { visitClue(player, walkthrough, hint, glance); });
        if (steps++ % STEPS_BETWEEN_CHECKPOINTS == 0) {
            explorer.explore(player);
            visitEntries(player, glance);
        }
    } while (walkthrough.step());
    player.onFrame = {};
}
