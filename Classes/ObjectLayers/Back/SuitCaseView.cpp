/*
 * Redraws the corner from the saved conditions on each load, and decides at each tap on the
 * binoculars which view they lead to. The first load after the window's lock is solved also fades
 * the window open.
 */
#include "ObjectLayers/Back/SuitCaseView.h"

#include "ObjectLayers/Back/BackWall.h"
#include "ObjectLayers/Back/BinocularsInput.h"
#include "ObjectLayers/Back/HelpBeer.h"
#include "ObjectLayers/Back/SuitCase.h"
#include "ObjectLayers/Back/Window.h"
#include "ObjectLayers/Back/WindowInput.h"

namespace {

constexpr auto OPEN_WINDOW = ObjectName::OPEN, WINDOW_LOCK = ObjectName::OBJ;

} // namespace

void SuitCaseView::setupObjects() {
    opens<SuitCase>(ObjectName::BOX);
    opens<WindowInput>(WINDOW_LOCK);
    // The opacities set in loadLayer() serve as state: unsolved binoculars are transparent and
    // lead to their own lock. A window caught in the middle of its fade can be neither opaque nor
    // transparent, and the tap then opens nothing.
    onTap(ObjectName::BINOCULARS, [this] {
        if (isTransparent(ObjectName::BINOCULARS))
            showNextLayer(BinocularsInput::create());
        else if (isOpaque(OPEN_WINDOW))
            showNextLayer(HelpBeer::create());
        else if (isTransparent(OPEN_WINDOW))
            showNextLayer(Window::create());
    });
}

void SuitCaseView::loadLayer() {
    BackWall::showBinocularsLock(*this);
    opaqueIf(ObjectName::BOX, isUse(ItemType::KEY_SUITCASE));
    BackWall::showSuitcaseSpanner(inside(ObjectName::BOX));
    opaqueIf(ObjectName::BINOCULARS, isComplate(ConditionType::BINOCULARS_SOLVED));
    widget(ObjectName::BINOCULARS)->setTouchEnabled(!isBonusStage());

    const bool solved = isComplate(ConditionType::WINDOW_SOLVED),
               opened = isComplate(ConditionType::WINDOW_OPEN);
    showIf(WINDOW_LOCK, !solved);
    opaqueIf(OPEN_WINDOW, opened);
    opaqueIf(ObjectName::BEER, opened && !isBonusStage());
    openOnce(solved, ConditionType::WINDOW_OPEN, [this] {
        animate(OPEN_WINDOW, fadeIn(1));
        animate(ObjectName::BEER, fadeIn(1));
    });
}
