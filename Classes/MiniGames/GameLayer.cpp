/*
 * Puts one of two games on the phone's screen and passes input to it, with new touches filtered by
 * height; the game object must exist before the first touch, as nothing here checks for null.
 */
#include "MiniGames/GameLayer.h"

#include "Manager/SoundManager.h"
#include "MiniGames/FirstGameLayer.h"
#include "MiniGames/SecondGameLayer.h"

void GameLayer::initWithItemType(ItemType type) {
    if (type == ItemType::MINI_GAME_2)
        game = SecondGameLayer::create();
    else
        game = FirstGameLayer::create();
    addChild(game);
}

void GameLayer::touch(Vec2 point) {
    // The difference is only for this test: the game receives the point unshifted.
    const float height = point.y - Constants::Screen::ROOM_BOTTOM;
    if (height > 0 && height < ROOM.height)
        game->touch(point);
}

void GameLayer::close(Callback done) {
    ObjectLayer::close(std::move(done));
    game->runAction(fadeOut(0.2f));
    runAction(fadeOut(0.2f));
    // Replaces the track that the game's constructor started.
    SoundManager::getInstance().changeBackGroundMusic(Sound::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
}
