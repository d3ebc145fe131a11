/*
 * A tap with the spring uses it up and plays the winding as one timed run. It ends in the same
 * pictures that loadLayer() shows once LeftWall::isBoatWound() is true.
 */
#include "ObjectLayers/Left/BathTabBoat.h"

#include "ObjectLayers/Left/LeftWall.h"

namespace {

constexpr auto SPRING_HELD = "1", SPRING_SEATED = "2";
constexpr auto BALL_OF_YARN = ObjectName::IMAGE;

} // namespace

void BathTabBoat::setupObjects() {
    onUse(front(), {ItemType::SPRING}, [this] { addSpring(); });
}

void BathTabBoat::loadLayer() {
    const bool wound = LeftWall::isBoatWound();
    opaqueIf(SPRING_SEATED, wound);
    opaqueIf(ObjectName::YARN, !wound);
    opaqueIf(BALL_OF_YARN, wound);
}

void BathTabBoat::addSpring() {
    useUp(ItemType::SPRING);
    // Input stays off until the last fades end, 4.5 + 1 seconds after the tap.
    ignoreInput(5.5f);

    animate(SPRING_HELD, flash(1, 0.5f, 1));
    playSoundAfter(0.5f, Sound::DHUKUSHI);

    for (float click : {1.5f, 1.8f, 2.1f})
        playSoundAfter(click, Sound::DIAL);
    // moter() follows at 2.5 seconds, when the spring has finished appearing.
    animate(SPRING_SEATED, delay(1.5f), fadeIn(1), [this] { moter(); });
    playSoundAfter(3, Sound::BOAT_WHISTLE);

    animate(ObjectName::YARN, delay(4.5f), fadeOut(1));
    animate(BALL_OF_YARN, delay(4.5f), fadeIn(1));
}

void BathTabBoat::moter() {
    animate(ObjectName::OBJ, repeat(pulse(0.2f), 5));
}
