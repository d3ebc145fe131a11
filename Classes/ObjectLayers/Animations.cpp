/*
 * Builds the room's repeated movements from fades, delays and moves. flash, blinking and the pulse
 * family only return an action for the caller to run, while startFloating and danceNotes start
 * endless actions on the nodes they are given.
 */
#include "ObjectLayers/Animations.h"

#include "Layer/NamedNodes.h"

namespace {

constexpr float BEAT = 0.3f;
constexpr int MAX_DECORATIONS = 6, NOTE_COUNT = 3;

} // namespace

Action flash(float fadeInSeconds, float staySeconds, float fadeOutSeconds) {
    return sequence(fadeIn(fadeInSeconds), delay(staySeconds), fadeOut(fadeOutSeconds));
}

Action blinking(float seconds) {
    return repeatForever(sequence(delay(seconds), Engine::toggleVisibility()));
}

Action pulse(float seconds, StartBy start) {
    return start == StartBy::FADING_IN ? sequence(fadeIn(seconds), fadeOut(seconds))
                                       : sequence(fadeOut(seconds), fadeIn(seconds));
}

Action pulsing(StartBy start) {
    return repeatForever(pulse(BEAT, start));
}

Action twinkling(StartBy start) {
    // One round lasts 2 * (0.2 + 0.2) + 0.5 = 1.3 s.
    return repeatForever(sequence(repeat(pulse(0.2f, start), 2), delay(0.5f)));
}

void startFloating(Node* balloon, float seconds, float distance) {
    balloon->runAction(repeatForever(sequence(rotateTo(0.5f, 5), rotateTo(0.5f, -5))));
    // moveBy is relative, so without this return to the first height each round would start where
    // the last one ended. The fade in runs beside the next rise.
    const auto startAgain = [balloon, y = balloon->getPosition().y] {
        balloon->setPositionY(y);
        balloon->runAction(fadeIn(1));
    };
    balloon->runAction(repeatForever(sequence(moveBy(seconds, {0, distance}), fadeOut(1), startAgain)));
}

void floatDecorations(const Node* parent, std::string_view prefix, float seconds, float distance) {
    for (int number = 1; number <= MAX_DECORATIONS; ++number)
        if (Node* balloon = parent->findChild(numbered(prefix, number)))
            startFloating(balloon, seconds, distance);
}

void danceNotes(Node* group) {
    group->setVisible(true);
    for (int number = 1; number <= NOTE_COUNT; ++number) {
        Node* note = group->child(ObjectName::SPRITE + numbered("_", number));
        // A second toggling action on the same note would work against the first.
        if (note->runningActionCount() > 0)
            continue;
        note->runAction(repeatForever(sequence(delay(BEAT), [note] {
            // From scale 1 and rotation 0, the first beat gives 1.5 and -30, the second 1 and 30.
            note->setScale(note->getScaleX() == 1 ? 1.5f : 1);
            note->setRotation(note->getRotation() == -30 ? 30 : -30);
        })));
    }
}
