/*
 * Leads from the boarded sink to running water. Each screw taken out clears its flag, the last one
 * calls open() and uses up the spanner, and once the handles are solved a load starts the water.
 * The flags are static and outlive the view, so setupObjects() can draw the screws as they were
 * left.
 */
#include "ObjectLayers/Left/FaucetView.h"

#include "ObjectLayers/Left/Faucet.h"
#include "ObjectLayers/Left/FaucetInput.h"
#include "ObjectLayers/Left/LeftWall.h"
#include "ObjectLayers/Left/WhaleBeer.h"

void FaucetView::setupObjects() {
    opens<FaucetInput>(ObjectName::INPUT);
    opens<Faucet>(ObjectName::OBJ);
    opens<WhaleBeer>(ObjectName::WINDOW);
    for (int index = 0; index < SCREW_COUNT; ++index) {
        Widget* screw = widget(numbered(index + 1));
        // The tag is the index plus one, and setupScrew() takes the one off again: tag 4 clears
        // currentScrewFlgs[3].
        screw->setTag(index + 1);
        screw->setTouchEnabled(currentScrewFlgs[index]);
        screw->setOpacity(isScrewIn(index) ? 255 : 0);
        setupScrew(screw);
    }
}

void FaucetView::loadLayer() {
    const bool boarded = !isUse(ItemType::SPANNER);
    const bool solved = isComplate(ConditionType::FAUCET_SOLVED);
    const bool running = isComplate(ConditionType::FAUCET_WATER_ON);
    showIf(ObjectName::BOARD, boarded);
    showIf(ObjectName::WINDOW, LeftWall::isWhaleOutside());
    showIf(ObjectName::INPUT, !boarded && !solved);
    opaqueIf(ObjectName::LEVER, running);
    opaqueIf(ObjectName::WATER, running);

    // `running` was read before this call, so on the first load after solving, the lever and water
    // start clear and then fade in.
    openOnce(solved, ConditionType::FAUCET_WATER_ON, [this] {
        animate(ObjectName::LEVER, fadeIn(1));
        animate(ObjectName::WATER, fadeIn(1));
        playSoundAfter(1, Sound::GREATE);
    });
}

void FaucetView::setupScrew(Widget* screw) {
    onUse(screw, {ItemType::SPANNER}, [this, screw] {
        playSound(Sound::SCWREW, 0.5f);
        ignoreInput(0.5f);
        screw->setTouchEnabled(false);
        screw->runAction(fadeOut(0.5f));
        // The flag must be cleared before isOpen() counts them, or the last screw would not open
        // the board.
        currentScrewFlgs[screw->getTag() - 1] = false;
        if (isOpen()) {
            open();
            useUp(ItemType::SPANNER);
        }
    });
}

bool FaucetView::isOpen() const {
    return std::ranges::count(currentScrewFlgs, true) == 0;
}

// The board comes off.
void FaucetView::open() {
    playSoundAfter(1.5f, Sound::GREATE);
    blockTouches(1.5f);
    // The half second lets the last screw fade out before the board starts to go.
    after(0.5f, [this] {
        reveal(ObjectName::INPUT);
        widget(ObjectName::BOARD)->setTouchEnabled(false);
        animate(ObjectName::BOARD, fadeOut(1));
    });
}
