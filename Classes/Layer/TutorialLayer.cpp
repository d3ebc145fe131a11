/*
 * Shows the tutorial pages one at a time, a tap fading out the current page and bringing in the
 * next. turnPage starts the fade out, and showNextPage runs at its end and moves pageIndex on.
 * After the last page the layer fades, removes itself and enables the memo.
 */
#include "Layer/TutorialLayer.h"

#include "Constants/Constants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/MemoManager.h"
#include "Manager/Shorthand.h"
#include "Native/AdManager.h"

namespace Name = Constants::TutorialLayer;

namespace {

struct Page {
    const char *name, *englishPicture;
};

// Pages are shown in this order. The constructor fills the vector in the same order, which lets
// localize pair pages[i] with PAGES[i].
constexpr std::array PAGES{
    Page{Name::TAP, TutorialLayer::EN_SINGLE_TOUCH_ICON},        // looking closer
    Page{Name::PRESS_HOLD, TutorialLayer::EN_DOUBLE_TOUCH_ICON}, // choosing and examining items
    Page{Name::SWIPE, TutorialLayer::EN_LONG_TOUCH_ICON},        // turning and going back
    Page{Name::MUSIC, TutorialLayer::EN_MUSIC_ICON},
    Page{Name::MEMO, TutorialLayer::EN_MEMO_ICON},
    Page{Name::HINT, TutorialLayer::EN_HINT_ICON},
};

} // namespace

TutorialLayer::TutorialLayer() {
    const auto root = loadLayout(Name::NAME);
    addChild(root);
    setSize(root->getSize());
    complate(ConditionType::TUTORIAL_SHOWN);

    for (const Page& page : PAGES)
        pages.push_back(root->child<Widget>(page.name));
    if (!isJapanese())
        localize();
    pages.front()->runAction(sequence(delay(1), fadeIn(1)));
    runAction(fadeTo(1, Constants::Screen::DIMMED));
    after(1, [] { AdManager::getInstance().hideAllPanelView(); });

    touchButton = root->child<Widget>(ObjectName::TOUCH);
    setWidgetEvent(touchButton, [this] { turnPage(); });
}

void TutorialLayer::localize() {
    for (size_t i = 0; i < pages.size(); ++i)
        pages[i]->loadPicture(PAGES[i].englishPicture);
}

void TutorialLayer::turnPage() {
    // The index equals the size once the last page has gone, so that test must come first to keep
    // the lookup in range. A tap on a page that is still fading in is dropped.
    if (pageIndex == pages.size() || pages[pageIndex]->getOpacity() < 255)
        return;
    // Two taps during one fade would otherwise run showNextPage twice and skip a page.
    touchButton->setTouchEnabled(false);
    pages[pageIndex]->runAction(sequence(easeInOut(fadeOut(1)), [this] { showNextPage(); }));
}

void TutorialLayer::showNextPage() {
    touchButton->setTouchEnabled(true);
    if (++pageIndex < pages.size())
        pages[pageIndex]->runAction(sequence(delay(0.5f), fadeIn(1)));
    else
        runAction(
            sequence(fadeOut(0.5f), removeSelf(), [] { MemoManager::getInstance().memoEnabled = true; }));
}
