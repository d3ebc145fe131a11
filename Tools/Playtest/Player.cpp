/*
 * Builds patient play out of single touches. A tap is wrapped in waits for free input, and the
 * larger moves, such as turning to a wall or using an item, are chains of such taps. The waits run
 * the game frame by frame, and the game's state is read afresh before a choice is made. What
 * cannot be done ends in an Error that says where play stood or what was missing.
 */
#include "Tools/Playtest/Player.h"

#include <algorithm>

using Engine::Vec2;

namespace {

// Slots are named from 1, so an item at index 2 of the bar gives "ItemListLayer/item3".
std::string slotPath(const Playtest::State& state, ItemType item) {
    const auto slot = std::ranges::find(state.items, item);
    if (slot == state.items.end())
        throw Playtest::Error("item " + std::to_string(static_cast<int>(item)) + " is not in the bar");
    return "ItemListLayer/item" + std::to_string(slot - state.items.begin() + 1);
}

} // namespace

void Player::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    for (double waited = 0; !condition(); waited += FRAME) {
        if (waited >= seconds)
            throw Error("waited in vain for " + std::to_string(seconds) + " s in " + state().scene + " " +
                        topView());
        frame();
    }
}

void Player::settle() {
    // One blocker often hands over to the next a frame later.
    int freeFrames = 0;
    // Three free looks in a row are needed, and a blocked one sets the count back to 0. On a free
    // screen that costs two frames.
    waitUntil([&] { return (freeFrames = state().blocked ? 0 : freeFrames + 1) > 2; });
}

void Player::tap(std::string_view path) {
    settle();
    press(path);
    settle();
}

void Player::drag(Vec2 from, Vec2 to, int steps) {
    down(from);
    for (int step = 1; step <= steps; ++step)
        move(from + (to - from) * step / steps);
    up(to);
}

void Player::enterRoom() {
    waitUntil(
        [&] {
            if (canReach("LineAt/close"))
                press("LineAt/close");
            else if (!findNode("LineAt") && canReach("TitleScene/fade"))
                press("TitleScene/fade");
            else
                wait(0.25);
            return state().scene == "GameScene";
        },
        2);
    settle();
}

std::string Player::topView() const {
    const auto views = state().views;
    return views.empty() ? "" : views.back();
}

void Player::turnTo(Wall wall) {
    for (settle(); state().views.size() > 1;)
        back();
    // Two turns reach any wall. From LEFT (3) to FRONT (0), (3 + 1) % 4 is 0, so one turn to the
    // right does; from FRONT to BACK it goes left twice.
    for (int turns = 0; turns < 2 && state().wall != wall; ++turns)
        tap((state().wall + 1) % 4 == wall ? "GameScene/footer/right" : "GameScene/footer/left");
    if (state().wall != wall)
        throw Error("the hub did not turn");
}

void Player::go(Wall wall, const std::vector<std::string_view>& hotspots) {
    constexpr const char* PANELS[] = {"/front/", "/right/", "/back/", "/left/"};
    turnTo(wall);
    for (const auto hotspot : hotspots)
        tap(topView() + (state().views.size() == 1 ? PANELS[wall] : "/front/") + std::string(hotspot));
}

bool Player::holds(ItemType item) const {
    return std::ranges::count(state().items, item) > 0;
}

void Player::select(ItemType item) {
    // A tap on the slot that is already selected would open the zoomed view, which is how examine
    // works.
    if (state().selected != item)
        tap(slotPath(state(), item));
}

void Player::examine(ItemType item) {
    select(item);
    tap(slotPath(state(), item));
}

void Player::closeItemView() {
    tap("ItemViewLayer/close");
    waitUntil([&] { return !findNode("ItemViewLayer"); });
}

void Player::take(std::string_view path) {
    tap(path);
    waitUntil([&] { return canReach("ItemViewLayer/close"); });
    closeItemView();
}

void Player::use(ItemType item, std::string_view path) {
    select(item);
    tap(path);
}
