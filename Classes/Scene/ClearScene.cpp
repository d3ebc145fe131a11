/*
 * Plays the ending and saves the escape. The constructor picks one of two endings by allAnimals,
 * builds it from the layout, and leaves the music and the camera to timers. When the closing text
 * has faded in, its taps lead through onTextTapped() to showNextLayer(), which either opens the
 * whole panel to taps or brings up a dialog and then the buttons. The ways out meet in
 * sceneTransition().
 */
#include "Scene/ClearScene.h"

#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Layer/BonusListLayer.h"
#include "Layer/FrameLayer.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Shorthand.h"
#include "Manager/SoundManager.h"
#include "Native/AdManager.h"
#include "Native/NativeLauncher.h"

namespace Name = Constants::ClearScene;
namespace Message = MessageConstants::FrameLayer;

namespace {

struct ReviewTexts {
    const char *request, *decline, *accept;
};
constexpr ReviewTexts ENGLISH_REVIEW{Message::EN_REVIEW, FrameLayer::BORING, FrameLayer::EN_YES};
constexpr ReviewTexts KOREAN_REVIEW{
    "이 게임을 즐길 수셨습니까?\n\n꼭이 게임의 평가를 부탁드립니다.\n\n향후 개발에 도움이됩니다.", "시시하기",
    "네"};

} // namespace

ClearScene::ClearScene() : allAnimals(BonusListLayer::getGingerCount() == BonusListLayer::maxGingerCount) {
    createButtons();
    NativeLauncher::hideBanners();
    SoundManager::getInstance().stopMusic();

    // Both changes come before saveAll(), so that the save is made with the escape recorded and
    // the hunt emptied.
    complate(ConditionType::GAME_CLEARED);
    ProgressManager::getInstance().resetGingerBread();
    CsvManager::getInstance().saveAll();
    after(2,
          [] { SoundManager::getInstance().play(Sound::BGM_STAGE_CLEAR, SoundManager::BGM_CLEAR_VOLUME); });
}

// The review and title buttons are looked up in whichever panel was chosen, so both panels of the
// layout need a pair under the same names.
void ClearScene::createButtons() {
    const auto root = loadLayout(Name::NAME);
    addChild(root);
    background = root->child(Name::BACKGROUND);
    panel = root->child<Widget>(allAnimals ? Name::REVIEW : Name::FRAME);
    // The other ending's panel is no part of this one.
    root->child(allAnimals ? Name::FRAME : Name::REVIEW)->setVisible(false);
    text = root->child<Widget>(allAnimals ? Name::GINGER : Name::SENTENCE);
    reviewButton = panel->child<Button>(Name::REVIEW);
    titleButton = panel->child<Button>(Name::TITLE);

    setWidgetEvent(text, [this] { onTextTapped(); });
    setWidgetEvent(panel, [this] { sceneTransition(); });
    setWidgetEvent(titleButton, [this] { sceneTransition(); });
    setWidgetEvent(reviewButton, [this] {
        // Turned off at the first tap, so the page is opened once during the second before the
        // scene leaves.
        reviewButton->setTouchEnabled(false);
        NativeLauncher::jumpUrl(NativeLauncher::Url::QUILLMOOR);
        after(1, [this] { sceneTransition(); });
    });

    if (!isJapanese())
        localize();
    runAnimation();
}

void ClearScene::setWidgetEvent(Widget* widget, Callback callback) {
    // The volume is settled when the handler is made, not when it runs, so text must be assigned
    // before the first call.
    onTouchEnd(widget, [callback = std::move(callback), volume = widget == text ? 0 : 0.7f] {
        callback();
        playSound(Sound::YES_BTN, volume);
    });
}

void ClearScene::localize() {
    Text* label = panel->findChild<Text>(Name::LABEL);
    if (!label || !allAnimals)
        return;
    // The names bind in the order of the fields of ReviewTexts; reordering those would put the
    // words on the wrong widgets.
    const auto& [request, decline, accept] = isKorean() ? KOREAN_REVIEW : ENGLISH_REVIEW;
    for (const auto& [line, words] :
         {std::pair{label, request}, {titleButton->title(), decline}, {reviewButton->title(), accept}}) {
        line->setFontName(GameManager::getInstance().getFontName());
        line->setText(words);
    }
}

void ClearScene::runAnimation() {
    const Action closeIn =
        allAnimals ? spawn(moveTo(0.2f, {792, 1896}), scaleTo(0.2f, 1.96f)) : scaleTo(0.2f, 1.38f);
    // The camera draws back from 2 s to 10 s and has closed in by 10.2 s. The text below starts to
    // fade in at 12 s and takes taps from 13 s, after the picture has come to rest.
    background->runAction(sequence(delay(2), scaleTo(8, 0.5f), closeIn));
    text->runAction(sequence(delay(12), fadeIn(1), [this] { text->setTouchEnabled(true); }));
}

// The first tap asks the host for its review prompt; the second goes on.
void ClearScene::onTextTapped() {
    auto& data = DataManager::getInstance();
    if (data.isReview()) {
        showNextLayer();
        return;
    }
    data.saveReviewFlg();
    NativeLauncher::showReviewAlart();
}

// By now a review has been asked for, so the hunt's panel, which would ask again, is only a tap area.
void ClearScene::showNextLayer() {
    // Off at once, so another tap cannot start a second fade while this one runs.
    text->setTouchEnabled(false);
    panel->runAction(sequence(fadeTo(1, allAnimals ? 0 : 255), delay(1), [this] {
        // Both endings shut the buttons here. Without all the animals they come back with the
        // dialog; with them they stay off and the panel takes the tap.
        setButtonsEnabled(false);
        panel->setTouchEnabled(allAnimals);
        if (!allAnimals)
            showFrameLayer();
    }));
}

// The invitation to the hunt.
void ClearScene::showFrameLayer() {
    // As long as the wait below, so that no tap gets in before the dialog is up.
    ignoreInput(2);
    after(2, [this] {
        FrameLayer::warn(localized(Message::GINGER, Message::EN_GINGER));
        setButtonsEnabled(true);
    });
}

void ClearScene::setButtonsEnabled(bool enabled) {
    reviewButton->setTouchEnabled(enabled);
    titleButton->setTouchEnabled(enabled);
}

void ClearScene::sceneTransition() {
    // Several paths can arrive here: a tap on the review button starts a one-second timer, and the
    // title button may be tapped before it ends. The exchange lets the first through and turns the
    // rest away.
    if (std::exchange(leaving, true))
        return;
    titleButton->setTouchEnabled(false);
    panel->setTouchEnabled(false);
    SoundManager::getInstance().stopMusic();
    SceneManager::getInstance().sceneWithFade(SceneManager::SceneType::TITLE);
    after(1, [] { AdManager::getInstance().showIntersAd(AdManager::ALWAYS, false); });
}
