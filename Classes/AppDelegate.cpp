/*
 * Sets the game up at launch and carries it through its trips to the background. Launch runs in a
 * fixed order, with the search paths before the tables and the textures, and the title scene last,
 * when both managers are there. Going to the background stops the frames, saves the tables, leaves
 * a hint with NativeLauncher outside the bonus stage and may line up an advert. Coming back starts
 * the frames and the music again.
 */
#include "AppDelegate.h"

#include "Constants/Constants.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Storage/Files.h"
#include "Engine/UI/Font.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Shorthand.h"
#include "Manager/TextureManager.h"
#include "Native/AdManager.h"
#include "Native/NativeLauncher.h"

using Constants::Screen::HEIGHT, Constants::Screen::WIDTH;
using Engine::Director;

namespace {

// It plays out when the game comes back, as nothing advances meanwhile.
void queueInterstitial() {
    auto& adverts = AdManager::getInstance();
    const bool inTheRoom = SceneManager::getInstance().getSceneType() == SceneManager::SceneType::GAME &&
                           !GameManager::getInstance().isMenuLayer();
    // A flag still up from an earlier trip keeps a second advert from being queued.
    if (!inTheRoom || adverts.getFlg() || MemoManager::getInstance().movieRequested)
        return;
    adverts.showIntersAd(1234, true); // any chance from 100 up is a certainty
    adverts.setFlg(true);
    // Lowers the flag again, as the check above refuses further adverts while it is up.
    SceneManager::after(10, [] { AdManager::getInstance().setFlg(false); });
}

} // namespace

AppDelegate::AppDelegate() {
    Engine::Log::debug("Latchroom is starting");
}

void AppDelegate::chooseContextAttributes() {
    Director::get().display().context = {
        .red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::didFinishLaunching() {
    Engine::Display& display = Director::get().display();
    // A view that is already set is kept, so the window can be chosen before launch; the design
    // size is the same either way.
    if (!display.view)
        display.view = {.title = "Latchroom", .frame = {0, 0, WIDTH, HEIGHT}, .zoom = 1};
    display.designSize = {WIDTH, HEIGHT};
    display.keepScreenOn = false;
    display.frameInterval = 1.0 / 60;

    // The paths go in before the tables are made, since shipped tables are looked up by bare file
    // name.
    for (const char* path : Constants::SearchPath::LIST) {
        Engine::Log::debug("%s", path);
        Engine::Files::addSearchPath(path);
    }
    Engine::Font::setFallbacks({Constants::Font::JAPANESE, Constants::Font::OTHER});
    // Checks the installed tables before anything reads or finishes a save.
    CsvManager::getInstance();
    TextureManager::getInstance();
    Director::get().runScene(SceneManager::getInstance().scene(SceneManager::SceneType::TITLE));
    return true;
}

void AppDelegate::didEnterBackground() {
    Director::get().stopAnimation();
    // Comes ahead of the push below, so it cannot take back the new hint.
    NativeLauncher::cancel();
    CsvManager::getInstance().saveAll();
    // The system may end a program in the background without a word, so its save is on the disk first.
    Director::get().atEventEnd([] { CsvManager::getInstance().finishSaves(); });
    if (!isBonusStage())
        NativeLauncher::push(0, ProgressManager::getInstance().getHint().getHintText(), 0);
    queueInterstitial();
    Engine::Audio::pauseMusic();
}

void AppDelegate::willEnterForeground() {
    Director::get().startAnimation();
    NativeLauncher::cancel();
    Engine::Audio::resumeMusic();
}
