/*
 * Draws the penguin and its tuna by the shared FrontWall rules, so that this close-up agrees with
 * ExtinguisherView.
 */
#include "ObjectLayers/Front/Chair.h"

#include "ObjectLayers/Front/FrontWall.h"
#include "ObjectLayers/Front/Ice.h"
#include "ObjectLayers/Front/IceDish.h"

void Chair::setupObjects() {
    opens<Ice>(ObjectName::ICE);
    opens<IceDish>(ObjectName::FISH);
    if (isBonusStage())
        setBonusGameItem(LocationType::PENGUIN, widget(ObjectName::OBJ));
}

void Chair::loadLayer() {
    FrontWall::seatPenguin(node(ObjectName::OBJ), node(ObjectName::HAND), node(FrontWall::PEEKER));
    showIf(numbered(1), FrontWall::isTunaWhole());
    showIf(numbered(2), FrontWall::isTunaCut());
    showIf(ObjectName::ITEM, !isGet(ItemType::EXTINGUISHER));
}

// Hands the catch to ObjectLayer, with a callback that fades the waving flipper, which is a
// separate node from the penguin.
void Chair::setBonusGameItem(LocationType location, Widget* penguin) {
    ObjectLayer::setBonusGameItem(location, penguin, [this] { animate(ObjectName::HAND, fadeOut(0.2f)); });
}
