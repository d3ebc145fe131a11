#pragma once

#include "MiniGames/MiniGame.h"
#include "ObjectLayers/RoomView.h"

// The phone's screen while a game runs. It is the game's place on the view stack, and hands it the touches
// and the physics contacts.
class GameLayer : public RoomView<GameLayer> {
public:
    static constexpr auto LAYER_NAME = "GameLayer.csb";

    // MINI_GAME_2 is the snowman game, anything else the curling game.
    static Ref<GameLayer> createWithItemType(ItemType type) { return create(type); }
    explicit GameLayer(ItemType type) : gameNumber(type) {}

    void touch(Vec2 point) override;
    void touchMoved(Vec2 point) override { game->touchMoved(point); }
    void touchEnded(Vec2 point) override { game->touchEnded(point); }
    bool onContactBegin(Engine::PhysicsContact& contact) override { return game->onContactBegin(contact); }
    void onContactSolve(Engine::PhysicsContact& contact) override { game->onContactPostSolve(contact); }
    void close(Callback done) override;
    void stopGame() { game->stopGame(); }

private:
    void setupObjects() override { initWithItemType(gameNumber); }
    void initWithItemType(ItemType type);

    ItemType gameNumber;
    Ref<MiniGame> game;
};
