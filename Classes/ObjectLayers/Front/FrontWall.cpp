/*
 * Holds the drawing shared by the near and far views of the front wall, so that they can't
 * disagree.
 */
#include "ObjectLayers/Front/FrontWall.h"

#include "ObjectLayers/Animations.h"
#include "ObjectLayers/Front/DoorInput.h"
#include "ObjectLayers/Front/ExtinguisherInput.h"

namespace {

constexpr auto SHY = "shy";

} // namespace

void FrontWall::seatPenguin(Node* penguin, Node* flipper, Node* peeker) {
    peeker->setVisible(isPenguinComing());
    penguin->setVisible(isPenguinSeated());
    penguin->child(SHY)->setVisible(isTunaJustServed());
    // Stopping the wave here brings the action count back to zero, which lets a later call start
    // it again. While it runs, repeated calls don't stack a second one.
    if (!penguin->isVisible()) {
        flipper->stopAllActions();
        flipper->setVisible(false);
    } else if (flipper->runningActionCount() == 0) {
        flipper->setVisible(true);
        flipper->runAction(blinking(0.2f));
    }
}

void FrontWall::showExitPills(const NamedNodes& view) {
    DoorInput::drawOn(view.inside(EXIT_PILLS));
}

void FrontWall::showCabinetBands(const NamedNodes& view) {
    ExtinguisherInput::drawOn(view.inside(CABINET_BANDS));
}
