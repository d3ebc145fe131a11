/*
 * Plays the phone and its two games by way of a Player, with touches, waits and looks at the node
 * tree. clearGame() runs the whole course: it gets past the tutorial, sees which game has come up,
 * plays it until the closing picture moves, and waits for the view to go. The games are played
 * with a delay and with errors drawn from a seed, and playUntilWon() keeps their time by counting
 * frames.
 */
#include "Tools/Playtest/MiniGamePlayers.h"

#include "Engine/UI/Text.h"

#include <algorithm>
#include <deque>
#include <random>

using Engine::Node, Engine::Vec2;

namespace {

constexpr double REACTION_SECONDS = 0.25, PATIENCE_SECONDS = 600;
constexpr Vec2 MID_ROOM{320, 560};

Vec2 centreOf(const Node& node) {
    return node.getWorldBox().centre();
}

// Evenly from low to high. The standard distributions differ between libraries.
float between(std::mt19937& random, float low, float high) {
    // The remainder runs from 0 to 1000, so both ends can occur. The product is already a float,
    // so the division keeps its fraction.
    return low + (high - low) * (random() % 1001) / 1000;
}

// Runs turns until the game's closing picture starts on its way, and gives the seconds that passed.
double playUntilWon(Player& player, const std::string& game, const std::function<void()>& turn) {
    const Node& closingPicture = player.node(game + "/clear");
    double seconds = 0;
    const auto observer = player.onFrame;
    // Counting in the callback also catches the frames that pass inside a turn's own waits. The
    // former observer still gets each frame.
    player.onFrame = [&] {
        seconds += Player::FRAME;
        if (observer)
            observer();
    };
    // Time here is game time, so a turn has to run frames: without them neither condition would
    // ever change.
    while (closingPicture.runningActionCount() == 0 && seconds < PATIENCE_SECONDS)
        turn();
    player.onFrame = observer;
    if (seconds >= PATIENCE_SECONDS)
        throw Player::Error("gave up on " + game);
    return seconds;
}

} // namespace

// The dots are node tags, and there must be at least one.
void Phone::trace(Player& player, const std::vector<int>& dots) {
    constexpr int MOVES_PER_LEG = 8;
    const auto placeOf = [&](int tag) {
        return centreOf(player.node("PassCodeDisplay/#" + std::to_string(tag)));
    };
    player.settle();
    Vec2 finger = placeOf(dots.front());
    player.down(finger);
    for (auto dot = dots.begin() + 1; dot != dots.end(); ++dot) {
        // Measured from where the finger is now, so rounding does not add up from leg to leg. A
        // leg of 80 units becomes eight moves of 10.
        const Vec2 stride = (placeOf(*dot) - finger) / MOVES_PER_LEG;
        for (int step = 0; step < MOVES_PER_LEG; ++step)
            player.move(finger += stride);
    }
    player.up(finger);
}

void Phone::unlock(Player& player) {
    trace(player, {3, 5, 1, 7, 2, 6, 4});
    player.waitUntil([&] { return !player.findNode("PassCodeDisplay"); });
    player.settle();
}

void Phone::dial(Player& player, std::string_view code) {
    player.settle();
    for (size_t index = 0; index < code.size(); ++index) {
        const std::string key = "StoreInput/" + std::to_string(index + 1);
        const int shown = std::stoi(player.node<Engine::Text>(key + "/title").getText());
        // A press raises the digit by one, and 9 is followed by 0. From 7 to 2 takes (2 - 7 + 10)
        // % 10 = 5 presses; without the 10 the count would be negative and the key left alone.
        for (int presses = (code[index] - '0' - shown + 10) % 10; presses > 0; --presses)
            player.press(key);
    }
}

void Phone::startGame(Player& player) {
    player.tap("GameLayer/start");
    for (const std::string page : {"1", "2", "3"}) {
        // A page is tapped away only once it has faded in fully.
        player.waitUntil([&] { return player.node("GameLayer/tutorial_" + page).getOpacity() == 255; });
        player.tap("GameLayer/black");
    }
    player.waitUntil([&] { return player.state().blocked; });
    player.settle();
}

// Keeps a finger down, under where the stone was a moment ago, and taps whenever the stone lies still.
double Phone::winCurling(Player& player, uint32_t seed) {
    constexpr float FINGER_Y = 260, AIM_ERROR = 30;
    const Node& stone = player.node("FirstGameLayer/ball");
    std::mt19937 random(seed);
    // Holds one reaction time of positions. Each turn adds one and drops one, so the front is what
    // the player sees and the back is where the stone is.
    std::deque<Vec2> seen(std::lround(REACTION_SECONDS / Player::FRAME), centreOf(stone));
    Vec2 finger{MID_ROOM.x, FINGER_Y};
    float error = 0;

    player.down(finger);
    const double seconds = playUntilWon(player, "FirstGameLayer", [&] {
        seen.push_back(centreOf(stone));
        seen.pop_front();
        // Redrawn each turn while the stone is seen beyond the middle, then kept, so one approach
        // has one steady error.
        if (seen.front().y > MID_ROOM.y)
            error = between(random, -AIM_ERROR, AIM_ERROR);
        if (seen.front() == seen.back() && !player.state().blocked) {
            player.up(finger);
            player.down(finger = {MID_ROOM.x, FINGER_Y});
        } else {
            player.move(finger = {seen.front().x + (seen.front().y > MID_ROOM.y ? 0 : error), FINGER_Y});
        }
    });
    player.up(finger);
    return seconds;
}

// Decides to jump when the part has come within some distance of the snowman: now too early, now too late.
double Phone::winSnowman(Player& player, uint32_t seed) {
    std::mt19937 random(seed);
    const auto nextLead = [&] { return between(random, -20, 260); };
    float lead = nextLead();
    const Node& field = player.node("SecondGameLayer/snow");
    const auto isComing = [&](const Engine::Ref<Node>& part) {
        const Vec2 offset = centreOf(*part) - centreOf(field);
        // With a lead of 100 the part counts while offset.x is between -105 and -95. A negative
        // lead waits until it has passed the centre.
        return part->getOpacity() == 255 && offset.y > 0 && std::abs(offset.x + lead) < 5;
    };

    return playUntilWon(player, "SecondGameLayer", [&] {
        player.frame();
        if (player.state().blocked || std::ranges::none_of(field.getChildren(), isComing))
            return;
        player.wait(REACTION_SECONDS);
        player.tapAt(MID_ROOM);
        lead = nextLead();
    });
}

void Phone::clearGame(Player& player, uint32_t seed) {
    startGame(player);
    // Asked after startGame(), when the game is on the screen.
    if (player.findNode("FirstGameLayer"))
        winCurling(player, seed);
    else
        winSnowman(player, seed);
    player.waitUntil([&] { return player.topView() != "GameLayer"; });
    player.settle();
}
