/*
 * Turns the game's state into requests to NativeLauncher for panels, interstitials and rewarded
 * videos. showPanelView picks a panel from the top layer, and showNativeMovie puts it in place of
 * the one in currentPanel, which is how hideNativeMovie knows the panel to take down.
 * Interstitials must first pass a roll of chance; a rewarded video plays only if the host has one
 * loaded. The delegate methods stop the game when a video starts and set it going again when it
 * ends or fails.
 */
#include "Native/AdManager.h"

#include "Constants/MessageConstants.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Director.h"
#include "Layer/FrameLayer.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Shorthand.h"
#include "Manager/SoundManager.h"
#include "Native/NativeLauncher.h"
#include "Scene/GameScene.h"

namespace Log = Engine::Log;

namespace {

constexpr auto WAITING = "広告が表示されます。\n\nしばらくお待ちください...";
constexpr auto EN_WAITING = "The advertisement is displayed.\n\nPlease wait...";

void resumeGame() {
    Engine::Director::get().resume();
    Engine::Director::get().startAnimation();
}

} // namespace

void AdManager::showPanelView() {
    const auto& game = GameManager::getInstance();
    GameScene* scene = SceneManager::getGameScene();
    if (!scene || game.isItemViewLayer())
        return;

    const ObjectLayer* top = scene->getTopLayer();
    scene->setBtnVisble(top);
    if (game.isHintViewLayer())
        hideAllPanelView();
    else
        showNativeMovie(game.isMenuLayer() ? AdPanel::MENU : top->adPanel());
}

// Hides the old panel before any test, so at most one is up, and a language other than Japanese or
// a NONE panel leaves none.
void AdManager::showNativeMovie(AdPanel panel) {
    hideNativeMovie();
    if (!isJapanese() || panel == AdPanel::NONE)
        return;
    currentPanel = panel;
    NativeLauncher::showPanelView(static_cast<int>(panel));
}

void AdManager::hideNativeMovie() {
    const int index = static_cast<int>(currentPanel);
    Log::debug("%d", index);
    if (currentPanel != AdPanel::NONE) {
        NativeLauncher::usePersonalizedAds();
        NativeLauncher::hidePanelView(index);
    }
    NativeLauncher::hideNativeAdvance();
    currentPanel = AdPanel::NONE;
}

void AdManager::showIntersAd(int percent, bool withMessage) {
    // With percent 30, a roll of 30 or more gives up and a roll of 29 goes on.
    if (Engine::Random::below(100) >= percent)
        return;
    hideAllPanelView();
    // The chance has been taken above, so ALWAYS gets the advert past the second roll in
    // NativeLauncher::showIntersAd.
    SceneManager::after(withMessage ? 2 : 0, [] { NativeLauncher::showIntersAd(ALWAYS); });
    if (!withMessage)
        return;
    const auto dialog = FrameLayer::createWithText(
        FrameLayer::FrameType::NO_BUTTON, localized(WAITING, EN_WAITING), FrameLayer::fileName::HINT);
    // The dialog has no button, so it is closed from here, 0.2 s after the advert is asked for.
    dialog->after(2.2f, [waiting = dialog.get()] { waiting->close(); });
}

void AdManager::showMovie() {
    if (NativeLauncher::isLoadedRewardedVideoAd()) {
        NativeLauncher::showRewardedVideoAd();
        SoundManager::getInstance().pauseMusic();
        blockTouches(1);
        return;
    }
    showErrorMessage();
    loadAdmobMovieRewardAd();
    // The next reward is not to be taken for the memo's.
    MemoManager::getInstance().movieRequested = false;
}

void AdManager::showErrorMessage() {
    // Outlasts the 1.2 s wait, so that no touch gets in before the warning is up.
    blockTouches(1.5f);
    SceneManager::after(1.2f, [] {
        namespace Message = MessageConstants::FrameLayer;
        FrameLayer::warn(localized(Message::NOT_HINT_MOVIE, Message::EN_NOT_HINT_MOVIE));
    });
}

void AdManager::loadAdmobMovieRewardAd() {
    NativeLauncher::requestRewardAd(MOVIE_REWARD_ADMOB_ID);
}

void AdManager::prepareSuccess(const char* appId) {
    Log::debug("prepareSuccess %s", appId);
}

void AdManager::prepareFailure(const char* appId, int code) {
    Log::debug("prepareFailure %s %d", appId, code);
}

void AdManager::startPlaying(const char* appId, const char* network) {
    Log::debug("startPlaying %s %s", appId, network);
    Engine::Director::get().pause();
    Engine::Director::get().stopAnimation();
}

void AdManager::finishedPlaying(const char* appId) {
    Log::debug("finishedPlaying %s", appId);
    resumeGame();
}

void AdManager::failedPlaying(const char* appId) {
    Log::debug("failedPlaying %s", appId);
    resumeGame();
    SoundManager::getInstance().resumptionMusci();
}

// Brings back only the music; the frames restart in finishedPlaying or failedPlaying.
void AdManager::adClose(const char* appId) {
    Log::debug("adClose %s", appId);
    Engine::Audio::resumeMusic();
}
