/*
 * Hides the banners and runs one chain on the emblem: two seconds of fading in, one of rest, then
 * the change to the title.
 */
#include "Scene/SplashScene.h"

#include "Constants/Constants.h"
#include "Manager/SceneManager.h"
#include "Native/NativeLauncher.h"

namespace Name = Constants::SplashScene;

SplashScene::SplashScene() {
    NativeLauncher::hideBanners();
    const auto root = loadLayout(Name::NAME);
    addChild(root);
    root->child(Name::SPLASH)->runAction(sequence(fadeIn(2), delay(1), [] {
        SceneManager::getInstance().sceneWithFade(SceneManager::SceneType::TITLE);
    }));
}
