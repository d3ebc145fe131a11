#include "Manager/MemoManager.h"

#include "Common/Language.h"
#include "Constants/Constants.h"
#include "Layer/FrameLayer.h"
#include "Layer/MemoLayer.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Native/AdManager.h"

namespace {

const char* offerText() {
    if (isKorean())
        return "동영상을보고 메모를 사용합니까?";
    return localized("動画を見てメモを使う？", "Do you watch videos and take notes?");
}

} // namespace

void MemoManager::show() {
    memoLayer = SceneManager::currentScene
                    ? SceneManager::currentScene->findChild<MemoLayer>(MemoLayer::NODE_NAME)
                    : nullptr;
    if (!memoEnabled || !SceneManager::currentScene)
        return;
    if (!DataManager::getInstance().isMemoUnlocked()) {
        // Under the hint panel the offer could not be answered, and its lock would keep the panel open.
        if (!GameManager::isTouch && !GameManager::getInstance().isHintViewLayer())
            showFrameLayer();
        return;
    }
    if (memoLayer) {
        memoLayer->show();
        return;
    }
    const auto pad = MemoLayer::create();
    memoLayer = pad.get();
    SceneManager::addOverlay(pad, Constants::ZOrder::MEMO);
}

void MemoManager::showFrameLayer() {
    // Keeps the rest of the swipe from opening a second offer.
    GameManager::isTouch = true;

    const auto dialog =
        FrameLayer::createWithText(FrameLayer::FrameType::YES_NO, offerText(), FrameLayer::fileName::HINT);
    dialog->setMessage(offerText());
    dialog->setTouchEvent([this] {
        movieRequested = true;
        AdManager::getInstance().showMovie();
        GameManager::isTouch = false;
    });
    dialog->setTouchEventNo([offer = dialog.get()] {
        offer->close();
        GameManager::isTouch = false;
    });
}
