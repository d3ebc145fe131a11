#pragma once

#include "MiniGames/MiniGame.h"

// The snowman game: he rolls round his little world, and a tap makes him jump for the thing that his speech
// bubble ("fukidashi") shows, until he has all four back.
class SecondGameLayer : public MiniGame {
public:
    static constexpr auto LAYER_NAME = "SecondGameLayer.csb";

    // The snowman and a lost part. They pass through each other, and only report it.
    struct Category {
        static constexpr uint32_t ME = 1, ENEMY = 2;
    };
    struct Collision {
        static constexpr uint32_t ME = 0, ENEMY = 0;
    };
    struct Contact {
        static constexpr uint32_t ME = Category::ENEMY, ENEMY = Category::ME;
    };

    // The names of a throwing game, which this one does not use.
    static constexpr auto SHURIKEN = "game_PineCones.png";
    static constexpr auto PLAYER_THROW = "game_player_throw.png", PLAYER_NORMAL = "game_player.png";
    static constexpr auto PLAYER_1 = "game_player1.png", PLAYER_2 = "game_player2.png";
    static constexpr auto MESSAGE_JP = "タップしてくまさんを助けよう！";
    static constexpr auto MESSAGE_EN = "Tap to help the bear!";

    static Ref<SecondGameLayer> create() { return build<SecondGameLayer>(); }
    SecondGameLayer();

    void touch(Vec2 point) override;
    void update(float seconds) override;
    bool onContactBegin(Engine::PhysicsContact& contact) override;

private:
    static constexpr int PART_COUNT = 4;
    using Parts = std::array<Ref<Node>, PART_COUNT>;

    Ref<Engine::PhysicsBody> makeBody(Size size, uint32_t category) const override;
    void start() override;
    void finishTutorial() override;
    void setup() override;
    void clearAnimation() override;

    Parts partsOf(Name parent) const;
    void hideParts();
    // Puts on the part just caught, if any, and offers the next.
    void changeNextParts();
    void wear(Node* part);
    void offerPart();

    Node* snowman;
    Parts fieldParts, wantedParts, wornParts;
    // The part on offer: -1 before play, PART_COUNT when all have been caught.
    int partIndex = -1;
};
