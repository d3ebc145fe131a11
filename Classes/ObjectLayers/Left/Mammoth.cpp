/*
 * Draws the ice cave from shared progress: loadLayer() asks which conditions are complete and
 * which items are used, then sets the pieces to match. The static showFreed(), showWaiting() and
 * isDancing() let SweaterDoor draw the same mammoth by the same rules on its own nodes. In the
 * hunt, dance() starts both frames and the notes, and a tap on a frame passes through
 * setBonusGameItem() to the base class's catch.
 */
#include "ObjectLayers/Left/Mammoth.h"

#include "ObjectLayers/Animations.h"
#include "ObjectLayers/Left/Bulldozer.h"
#include "ObjectLayers/Left/MammothFloor.h"
#include "ObjectLayers/Left/MammothHead.h"
#include "ObjectLayers/Left/MammothIce.h"
#include "ObjectLayers/Left/ThermometerBlue.h"

namespace {

// The two frames of the dance.
constexpr auto TRUMPETING = "1", KICKING = "2";

} // namespace

bool Mammoth::isDancing() {
    return isHiding(LocationType::MAMMOTH) && isComplate(ConditionType::RECORDER_PLAYED);
}

void Mammoth::showFreed(const NamedNodes& view, bool inSight) {
    const bool freed = inSight && !isFrozen();
    view.showIf(ObjectName::IMAGE, freed && !isBonusStage());
    view.showIf(ObjectName::TOP, freed && !isGet(ItemType::DRUG));
}

void Mammoth::showWaiting(const NamedNodes& view, bool inSight) {
    const bool waiting = inSight && isDancing();
    view.showIf(ObjectName::BONUS, waiting);
    if (waiting)
        danceNotes(view.inside(ObjectName::BONUS).node(NOTES));
}

void Mammoth::setupObjects() {
    // The waiting bulldozer and its snow, or else the ground that it has cleared.
    onTap(ObjectName::PASSWORD, [this] {
        // loadLayer() changes this hotspot's opacity and not its visibility, so it still takes
        // taps after the banana is used, and then leads to the floor.
        if (isOpaque(ObjectName::PASSWORD))
            showNextLayer(Bulldozer::create());
        else
            showNextLayer(MammothFloor::create());
    });
    opens<ThermometerBlue>(ObjectName::OBJ);
    opens<MammothIce>(ObjectName::TOUCH);
    opens<MammothHead>(ObjectName::IMAGE);
    opens<MammothHead>(ObjectName::TOP);
}

void Mammoth::loadLayer() {
    // loadLayer() can run again on the same view. A trumpeting frame that is already shown means
    // that the dance has started.
    if (isDancing() && !isShown(TRUMPETING))
        dance();

    for (Name partOfBlock : {ObjectName::OBJ, ObjectName::TOUCH, ObjectName::ITEM})
        showIf(partOfBlock, isFrozen());
    showFreed(*this);

    const bool hungry = !isUse(ItemType::BANANA);
    opaqueIf(ObjectName::PASSWORD, hungry);
    Node* car = node(ObjectName::CAR);
    car->setVisible(hungry);
    // Counting the running actions keeps a reload from stacking a second twinkle.
    if (!hungry)
        car->stopAllActions();
    else if (car->runningActionCount() == 0)
        car->runAction(twinkling());
}

void Mammoth::dance() {
    // The opposite starts make the frames alternate, one brightening while the other dims.
    animate(TRUMPETING, pulsing(StartBy::FADING_IN));
    animate(KICKING, pulsing(StartBy::FADING_OUT));
    for (Name frame : {TRUMPETING, KICKING})
        setBonusGameItem(LocationType::MAMMOTH, widget(frame));

    Node* notes = node(NOTES);
    notes->setVisible(true);
    after(0.1f, [notes] { danceNotes(notes); });
}

// A tap on either frame catches both.
void Mammoth::setBonusGameItem(LocationType location, Widget* frame) {
    ObjectLayer::setBonusGameItem(location, frame, [this] {
        for (Name each : {TRUMPETING, KICKING}) {
            // The pulse must end before the fade, as both drive the opacity. This also has to run
            // before catchAnimal() fades the tapped frame, or it would stop that fade and
            // findAnimal() would not be reached.
            node(each)->stopAllActions();
            animate(each, fadeOut(0.2f), Engine::setVisible(false));
        }
        hide(NOTES);
    });
}
