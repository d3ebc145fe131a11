/*
 * Builds the menu, ties its buttons to their actions and takes it away again. The constructor
 * loads the layout, fades it in while the background dims, and holds input off for the length of
 * the fade. The menu flag in GameManager goes up in the constructor and down in the destructor, so
 * it follows the life of the object. The layer's tag carries one piece of state from backToTitle
 * to the destructor, which decides there whether the advert panel comes back.
 */
#include "Layer/MenuLayer.h"

#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Engine/Core/Random.h"
#include "Layer/FrameLayer.h"
#include "Layer/SettingLayer.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Shorthand.h"
#include "Manager/SoundManager.h"
#include "Native/AdManager.h"
#include "Native/NativeLauncher.h"

namespace Name = Constants::MenuLayer;
namespace Message = MessageConstants::FrameLayer;

namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr int OPEN_TAG = 100, LEAVING_TAG = -1;
constexpr int INTERSTITIAL_PERCENT = 20;

// A draw of 0 to 19 out of 100 picks the interstitial, so about one opening in five gets it and
// the others get the panel.
void showAdvert() {
    if (Engine::Random::below(100) < INTERSTITIAL_PERCENT)
        AdManager::getInstance().showIntersAd(100, true);
    else
        AdManager::getInstance().showPanelView();
}

// The progress is wiped in the callback, not on the tap, so opening the question loses nothing.
void askForNewGame() {
    ignoreInput(1);
    FrameLayer::ask(localized(Message::NEW_GAME, Message::EN_NEW_GAME), FrameLayer::fileName::WARNING, [] {
        ProgressManager::getInstance().resetAllData();
        SceneManager::getInstance().sceneWithFade(SceneManager::SceneType::TITLE);
        SoundManager::getInstance().stopMusic();
    });
}

} // namespace

MenuLayer::MenuLayer() : root(loadLayout(Name::NAME)) {
    GameManager::getInstance().setMenuLayerFlg(true);
    AdManager::getInstance().hideAllPanelView();
    addChild(root);
    setTag(OPEN_TAG);
    playSound(Sound::YES_BTN, 0.5f);

    root->setOpacity(0);
    root->runAction(fadeIn(FADE_SECONDS));
    runAction(fadeTo(FADE_SECONDS, Constants::Screen::DIMMED));
    ignoreInput(FADE_SECONDS);
    after(0.2f, showAdvert);
    setupButtons();
}

MenuLayer::~MenuLayer() {
    GameManager::getInstance().setMenuLayerFlg(false);
    // Closing leaves the tag at 100, so the panel returns. After backToTitle the tag is -1 and the
    // panel stays hidden.
    if (getTag() != LEAVING_TAG)
        AdManager::getInstance().showPanelView();
}

void MenuLayer::setupButtons() {
    setWidgetEvent(root->child<Widget>(Name::CLOSE), [this] {
        playSound(Sound::NO_BTN, 0.8f);
        close();
        // At 0.2 s the fade of 0.5 s that close() starts is still running.
        after(0.2f, [] { AdManager::getInstance().hideNativeMovie(); });
    });

    // The action comes before the sound, so for BACK the music is stopped first and the click is
    // played after it.
    const auto wire = [this](const char* name, Callback action) {
        setWidgetEvent(root->child<Widget>(name), [action] {
            action();
            playSound(Sound::YES_BTN, 0.5f);
        });
    };
    wire(Name::BACK, [this] { backToTitle(); });
    wire(Name::HINT, [this] { requestHint(); });
    wire(Name::RETRY, askForNewGame);
    wire(Name::SETTING, [] { SceneManager::addOverlay(SettingLayer::create()); });

    const auto link = [&](const char* name, const char* url) {
        wire(name, [url] { NativeLauncher::jumpUrl(url); });
    };
    link(Name::REVIEW, NativeLauncher::Url::QUILLMOOR);
    link(Name::SHARE, NativeLauncher::Url::SOCIAL_PAGE);
    link(Name::OTHER_APP, NativeLauncher::Url::DEVELOPER_PAGE);
    link(Name::ABOUT_AS, NativeLauncher::Url::DEVELOPER_PAGE);
}

void MenuLayer::close() {
    // The shared blocker goes on before the fades, or a second tap on the close button would start
    // them again. The last step that lifts it captures nothing, because the layer has already
    // removed itself by then.
    GameManager::getInstance().beginIgnoringInteractionEvents();
    root->runAction(fadeOut(FADE_SECONDS));
    runAction(sequence(fadeOut(FADE_SECONDS), removeSelf(),
                       [] { GameManager::getInstance().endIgnoringInteractionEvents(); }));
}

void MenuLayer::backToTitle() {
    // A second tap would ask for the scene change twice.
    root->child<Widget>(Name::BACK)->setTouchEnabled(false);
    SoundManager::getInstance().stopMusic();
    SceneManager::getInstance().sceneWithFade(SceneManager::SceneType::TITLE);
    AdManager::getInstance().hideAllPanelView();
    setTag(LEAVING_TAG);
}

void MenuLayer::requestHint() {
    // A memo video that was abandoned leaves its request behind, which would take this reward.
    MemoManager::getInstance().movieRequested = false;

    auto& progress = ProgressManager::getInstance();
    // With the hint already open there is no question and no video.
    if (progress.getHint().isOpen())
        progress.provideIncentive();
    else
        showFrameLayer();
}

void MenuLayer::showFrameLayer() {
    FrameLayer::ask(localized(Message::HINT_MOVIE, Message::EN_HINT_MOVIE), FrameLayer::fileName::HINT,
                    [] { AdManager::getInstance().showMovie(); });
}
