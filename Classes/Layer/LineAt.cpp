/*
 * Pops in an invitation whose picture opens a web page and whose close button pops it out again.
 * Constructing it already starts the entrance and records it through DataManager, so create one
 * only to show it.
 */
#include "Layer/LineAt.h"

#include "Constants/Constants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Shorthand.h"
#include "Native/NativeLauncher.h"

LineAt::LineAt() {
    const auto root = loadLayout(LAYER_NAME);
    addChild(root);
    frame = root->child(Constants::FrameLayer::FRAME);
    frame->setOpacity(0);
    closeButton = frame->child<Widget>(ObjectConstants::ObjectName::CLOSE);
    setWidgetEvent(closeButton, [this] { runAnimation(false); });
    setWidgetEvent(frame->child<Widget>(Constants::FrameLayer::IMAGE),
                   [] { NativeLauncher::jumpUrl(NativeLauncher::Url::MESSENGER_PAGE); });

    runAnimation(true);
    DataManager::getInstance().saveLineAt();
}

void LineAt::runAnimation(bool show) {
    const auto swell = [](float seconds, float scale) { return easeInOut(scaleTo(seconds, scale)); };
    // Off during the exit, so a second tap cannot start it twice.
    closeButton->setTouchEnabled(show);
    if (show) {
        blockTouches(0.5f);
        frame->setScale(0);
        // The swell takes 0.4 and 0.1 seconds, matching the fade of 0.5.
        frame->runAction(spawn(easeInOut(fadeIn(0.5f)), sequence(swell(0.4f, 1.2f), swell(0.1f, 1))));
        return;
    }
    blockTouches(0.7f);
    frame->runAction(sequence(swell(0.1f, 1.2f), swell(0.4f, 0)));
    // Ends with the shrinking, after 0.5 seconds. Removal comes last because it may destroy this
    // layer.
    frame->runAction(sequence(easeInOut(fadeOut(0.5f)), [this] {
        NativeLauncher::setupNotification();
        removeFromParent();
    }));
}

void LineAt::show() {
    SceneManager::addOverlay(this, Constants::ZOrder::DIALOG);
}
