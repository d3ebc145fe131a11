#include "ObjectLayers/Left/Recorder.h"

#include "Manager/SoundManager.h"
#include "ObjectLayers/Left/LeftWall.h"
#include "ObjectLayers/Left/RecorderLever.h"

namespace {

// The crank has this many frames, and the lid this many slides.
constexpr int PICTURE_COUNT = 4;
// The crank at rest. Until it is fitted, it is the unseen hotspot of its hole.
const std::string CRANK = numbered(ObjectName::LEVER, 1);

bool isTunePlaying() {
    return isBonusStage() && isComplate(ConditionType::RECORDER_PLAYED);
}

} // namespace

void Recorder::setupObjects() {
    opens<RecorderLever>(CRANK);
    setWidgetEvent(front(), [this] {
        if (isOpaque(CRANK))
            rotate();
    });
    counter = 1; // the index of the next slide
}

void Recorder::loadLayer() {
    const bool fitted = LeftWall::isLeverFitted();
    widget(CRANK)->setTouchEnabled(!fitted);
    opaqueIf(CRANK, fitted);
    front()->setTouchEnabled(fitted && !isTunePlaying());
    for (int slide = 1; slide <= PICTURE_COUNT; ++slide)
        showIf(numbered(ObjectName::OBJ, slide), !isBonusStage());
}

void Recorder::rotate() {
    playSound(Sound::DIAL, 0.5f);
    playSoundAfter(0.2f, Sound::DIAL, 0.5f);
    ignoreInput(0.4f);

    const int slide = static_cast<int>(counter);
    for (int index = 0; index < PICTURE_COUNT; ++index) {
        animate(numbered(ObjectName::LEVER, index + 1), delay(0.1f * index), flash(0, 0.1f, 0));
        animate(numbered(ObjectName::OBJ, index + 1), fadeTo(0.4f, index == slide ? 255 : 0));
    }
    animate(CRANK, delay(0.3f), fadeIn(0));
    counter = (slide + 1) % PICTURE_COUNT;

    if (isBonusStage() && !isTunePlaying()) {
        complate(ConditionType::RECORDER_PLAYED);
        SoundManager::getInstance().changeBackGroundMusic(Sound::BGM_GAME2, SoundManager::BGM_GAME_VOLUME2);
        front()->setTouchEnabled(false);
    }
}
