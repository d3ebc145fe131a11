/*
 * Handles the two things that can be done in the hut: a magnet draws out the stage's lever, and a
 * key opens the door to the gull. loadLayer() sets the pictures from saved progress, and each
 * action animates them towards what the next loadLayer() will show.
 */
#include "ObjectLayers/Right/Kamakura.h"

#include "ObjectLayers/Right/RightWall.h"

namespace {

constexpr auto MAGNET_HELD_UP = "1", LEVER_CAUGHT = "2";

// During the hunt the gull stands in the way.
bool canPullLever() {
    return isSelected(ItemType::MAGNET) || (isSelected(ItemType::MAGNET_2) && isGet(ItemType::BONUS_GULL));
}

} // namespace

void Kamakura::setupObjects() {
    setWidgetEvent(front(), [this] {
        // The second test keeps a tap from starting the action again while the magnet is still in
        // the picture.
        if (canPullLever() && isTransparent(MAGNET_HELD_UP))
            action();
        else if (isSelected(ItemType::KEY_DOOR_2))
            keyAction();
    });
    setBonusGameItem(LocationType::GULL, widget(ObjectName::BONUS));
}

void Kamakura::loadLayer() {
    opaqueIf(ObjectName::OBJ, !isGet(RightWall::hutLever()));
    RightWall::showHutDoor(*this);
}

void Kamakura::action() {
    // An older timer, or anyone, may lift the shared blocker early, and the selection may then change under
    // us.
    const ItemType magnet = selectedItem();
    ignoreInput(2.8f);
    animate(MAGNET_HELD_UP, flash(1, 2, 0.2f));
    animate(ObjectName::OBJ, delay(1.5f), fadeOut(1));
    // Ends after 1.5 + 1 + 0.2 = 2.7 seconds, just within the 2.8 for which input is held. The
    // magnet is exchanged for the lever only then.
    animate(LEVER_CAUGHT, delay(1.5f), flash(1, 0, 0.2f),
            [magnet] { exchange(magnet, RightWall::hutLever()); });
}

void Kamakura::keyAction() {
    useUp(ItemType::KEY_DOOR_2);
    ignoreInput(7);
    // The gull can be shown at once, because the shut door in front of it does not start to fade
    // until second 5.
    reveal(ObjectName::BONUS);
    animate(numbered(ObjectName::ACTION_, 1), flash(1, 1, 1));
    animate(numbered(ObjectName::ACTION_, 2), delay(2), flash(1, 1, 1));
    playSoundAfter(3, Sound::DOOR_OPEN_LIGHT);
    playSoundAfter(5, Sound::DOOR_OPEN_OLD);
    animate(ObjectName::CLOSE, delay(5), fadeOut(2));
    // Made transparent before it is revealed, so that the open door does not appear early. It
    // fades in from second 5 to 7, while the shut one fades out.
    opaqueIf(ObjectName::KEY, false);
    reveal(ObjectName::KEY);
    animate(ObjectName::KEY, delay(5), fadeIn(2));
}
