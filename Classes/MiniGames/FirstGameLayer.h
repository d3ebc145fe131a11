#pragma once

#include "MiniGames/MiniGame.h"

// The curling game: keep the stone in play with the brush until it has struck each of five balls of ice
// three times, and freed the bear cubs inside.
class FirstGameLayer : public MiniGame {
public:
    static constexpr auto LAYER_NAME = "FirstGameLayer.csb";
    static constexpr auto MESSAGE_EN = "Hit by tapping!";
    // The prompt that Japanese players see is the layout's.
    static constexpr auto MESSAGE_JP = "タップして松ぼっくりを分けてあげよう！";
    static constexpr std::array<float, 0> SCROLL_SPEED{};
    static constexpr auto PLAYER_1 = "", PLAYER_2 = "";

    // The brush, an unbroken target, the stone and a board. The stone meets the others; they meet only it.
    struct Category {
        static constexpr uint32_t Me = 1, Enemy = 2, Ball = 4, Block = 8;
    };
    struct Collision {
        static constexpr uint32_t Me = Category::Ball, Enemy = Category::Ball, Block = Category::Ball;
        static constexpr uint32_t Ball = Category::Me | Category::Enemy | Category::Block;
    };
    using Contact = Collision;

    static Ref<FirstGameLayer> create() { return build<FirstGameLayer>(); }
    FirstGameLayer();

    void touch(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void update(float seconds) override;
    bool onContactBegin(Engine::PhysicsContact& contact) override;
    void onContactPostSolve(Engine::PhysicsContact& contact) override;

private:
    Ref<Engine::PhysicsBody> makeBody(Size size, uint32_t category) const override;
    void localize() override;
    void start() override;
    void setup() override;
    void clearAnimation() override;

    // Puts the stone and the brush back for the next shot.
    void reset();
    void shoot();
    bool steersBrush(Vec2 point) const;
    // Breaks a target and lets its cub wave.
    void changeTexture(Widget* target);
    // The game is won in the first moment that every target is transparent.
    void checkClear();
    bool isClear() const;
    Vec2& stoneVelocity() { return stone->getPhysicsBody()->velocity; }

    // Each one's tag counts its hits.
    std::vector<Widget*> targets;
    Node *stone, *brush;
    Text* prompt;
    bool windingUp = false, launched = false;
    float slowSeconds = 0;
};
