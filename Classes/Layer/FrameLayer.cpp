/*
 * Builds a dialog, puts it on the scene at once and takes it off again after a fade.
 * createWithText loads the layout, sets the text and buttons and shows the result, so callers only
 * need to add what Yes or No should do. Both fades go through fadeFrame, which also switches the
 * buttons. The advert view is hidden on creation and brought back when the dialog goes.
 */
#include "Layer/FrameLayer.h"

#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Shorthand.h"
#include "Native/AdManager.h"

namespace Name = Constants::FrameLayer;

namespace {

constexpr float FADE_SECONDS = 0.5f;

// A dialog's button fires once, and works while the modal lock is on.
void onOnlyPress(Widget* button, Callback action) {
    onTouchEnd(button, [button, action = std::move(action)] {
        action();
        // The button is used after the action has run, so an action must not destroy the dialog on
        // the spot. close() keeps to this by removing it only after the fade.
        button->setTouchEnabled(false);
    });
}

} // namespace

Ref<FrameLayer> FrameLayer::createWithText(FrameType type, const std::string& message, const char* iconFile) {
    AdManager::getInstance().hideNativeMovie();
    auto dialog = make<FrameLayer>();
    dialog->initWithText(type, message, iconFile);
    return dialog;
}

void FrameLayer::warn(const std::string& message) {
    // The returned reference can be dropped, since show() has already put the dialog on the scene.
    createWithText(FrameType::OK, message, fileName::WARNING);
}

void FrameLayer::ask(const std::string& question, const char* iconFile, Callback onYes) {
    createWithText(FrameType::YES_NO, question, iconFile)->setTouchEvent(std::move(onYes));
}

FrameLayer::~FrameLayer() {
    // Also covers a dialog that goes without close(), for example together with its scene.
    AdManager::getInstance().showPanelView();
}

void FrameLayer::initWithText(FrameType type, const std::string& message, const char* iconFile) {
    const auto layout = loadLayout(Name::NAME);
    frame = layout->child(Name::FRAME);
    text = frame->child<Text>(Name::TEXT);
    yesButton = frame->child<Button>(Name::YES);
    noButton = frame->child<Button>(Name::NO);
    frame->child<Sprite>(Name::IMAGE)->loadPicture(iconFile);
    addChild(frame);

    text->setText(message);
    if (message == MessageConstants::FrameLayer::GINGER || message == MessageConstants::FrameLayer::EN_GINGER)
        text->setScale(1.2f);
    // Has to come before arrange(): localize() titles the first button "Yes", and arrange() then
    // changes that to "OK" for an OK dialog. The other way round, "Yes" would win.
    if (!isJapanese())
        localize();
    arrange(type);

    // Gives Yes a handler that just closes, for callers that never set one.
    setTouchEvent([] {});
    onOnlyPress(noButton, [this] {
        close();
        playSound(Sound::NO_BTN, 0.8f);
    });

    frame->setOpacity(0);
    fadeFrame(true);
    show();
}

void FrameLayer::localize() {
    const char* font = GameManager::getInstance().getFontName();
    text->setFontName(font);
    text->setFontSize(28);
    for (const auto& [button, title] : {std::pair{yesButton, EN_YES}, {noButton, EN_NO}}) {
        button->title()->setText(title);
        button->title()->setFontName(font);
    }
}

void FrameLayer::arrange(FrameType type) {
    const Vec2 middle = frame->getSize().centre();
    yesButton->setVisible(type != FrameType::NO_BUTTON);
    noButton->setVisible(type == FrameType::YES_NO);
    if (type == FrameType::NO_BUTTON)
        text->setPositionY(middle.y);
    if (type == FrameType::OK) {
        yesButton->setPositionX(middle.x);
        yesButton->title()->setText(EN_OK);
    }
}

void FrameLayer::setTouchEvent(Callback onYes) {
    onOnlyPress(yesButton, [this, onYes = std::move(onYes)] {
        playSound(Sound::YES_BTN, 0.5f);
        onYes();
        close();
    });
}

void FrameLayer::setTouchEventNo(Callback onNo) {
    // Replaces the closing handler from initWithText, so the dialog stays up until onNo calls
    // close() itself.
    onOnlyPress(noButton, [onNo = std::move(onNo)] {
        playSound(Sound::NO_BTN);
        onNo();
    });
}

void FrameLayer::setMessage(const std::string& message) {
    text->setText(message);
    // The width as a share of the screen's. At 1.2 the scale becomes 2 - 1.26 = 0.74, which brings
    // the text to about 0.89 of the screen; at 1 or less the scale is left alone.
    const float overflow = text->getTextSize().width / Constants::Screen::WIDTH;
    if (overflow > 1)
        text->setScale(2 - overflow * 1.05f);
}

void FrameLayer::show() {
    // initWithText has already called this once, so a further call by the owner must not add the
    // dialog again.
    if (!getParent())
        SceneManager::addOverlay(this, Constants::ZOrder::DIALOG);
}

void FrameLayer::close() {
    fadeFrame(false);
    after(FADE_SECONDS, [this] {
        AdManager::getInstance().showPanelView();
        removeFromParent();
    });
}

void FrameLayer::fadeFrame(bool in) {
    blockTouches(FADE_SECONDS);
    yesButton->setTouchEnabled(in);
    noButton->setTouchEnabled(in);
    frame->runAction(fadeTo(FADE_SECONDS, in ? 255 : 0));
}
