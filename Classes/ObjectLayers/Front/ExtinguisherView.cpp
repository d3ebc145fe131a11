/*
 * Combines Compartment's door with the penguin, toaster and balloons around it. loadLayer() draws
 * the lasting state, while swingDoor() keeps the glass front in step with each opening and
 * shutting.
 */
#include "ObjectLayers/Front/ExtinguisherView.h"

#include "ObjectLayers/Balloons.h"
#include "ObjectLayers/Front/Chair.h"
#include "ObjectLayers/Front/ExtinguisherInput.h"
#include "ObjectLayers/Front/FrontWall.h"
#include "ObjectLayers/Front/Toaster.h"

namespace {

constexpr int MAX_BALLOONS = 6;
constexpr auto PEEKING_HEAD = "head";
constexpr int BAND_COUNT = ExtinguisherInput::DEFAULT_COLORS.size();

} // namespace

void ExtinguisherView::setupObjects() {
    opens<Chair>(ObjectName::FISH);
    // The hunt's penguin peeks over the chair's back.
    opens<Chair>(inside(FrontWall::PEEKER).widget(PEEKING_HEAD));
    opens<ExtinguisherInput>(ObjectName::INPUT);
    opens<Toaster>(ObjectName::IMAGE);
    opens<Balloon1Red>(ObjectName::WINDOW);
    // No shutting sound is named, so Sounds uses the opening one for both.
    setupDoor({.opening = Sound::LOCKER, .factor = 0.4f}, {{ObjectName::ITEM, ItemType::EXTINGUISHER}});

    // Balloons are found by tag from 1 to 6, and a tag without a node is skipped.
    for (int tag = 1; tag <= MAX_BALLOONS; ++tag)
        if (Node* balloon = front()->findChild(tag))
            startFloating(balloon, 30, 200);
}

void ExtinguisherView::loadLayer() {
    FrontWall::seatPenguin(node(ObjectName::OBJ), node(ObjectName::HAND), node(FrontWall::PEEKER));
    showIf(numbered(ObjectName::OBJ, 1), FrontWall::isTunaWhole());
    showIf(numbered(ObjectName::OBJ, 2), FrontWall::isTunaCut());
    opaqueIf(ObjectName::IMAGE, FrontWall::isToastMarked());
    opaqueIf(ObjectName::BREAD, FrontWall::isToastWaiting());

    const bool solved = isComplate(ExtinguisherInput::CONDITION);
    showIf(ObjectName::INPUT, !solved);
    // Has to run before the "close" picture is set: on the first solved visit it swings the door
    // open, and isShut() then gives false.
    loadDoor(solved, ConditionType::CABINET_OPEN_SHOWN);
    // "close" is the extinguisher seen through the glass.
    showIf(ObjectName::CLOSE, !isGet(ItemType::EXTINGUISHER) && isShut());
    ExtinguisherInput::drawOn(*this);
}

// The base class moves the door and its contents. The seven bands and the extinguisher behind the
// glass belong to the shut door, so they go when it opens and return when it shuts, the
// extinguisher only if it has not been taken.
void ExtinguisherView::swingDoor(bool opened) {
    Compartment::swingDoor(opened);
    showIf(ObjectName::CLOSE, !isGet(ItemType::EXTINGUISHER) && !opened);
    for (int band = 1; band <= BAND_COUNT; ++band)
        showIf(numbered(band), !opened);
}
