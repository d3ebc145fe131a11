#include "ObjectLayers/LockLayer.h"

#include "Manager/GameManager.h"

namespace {

// How long a right entry must be left alone.
constexpr float SETTLING_SECONDS = 0.5f;

} // namespace

void LockLayer::setupButtons(size_t count) {
    for (int index = 0; index < static_cast<int>(count); ++index)
        setupButton(index);
    drawButtons();
    scheduleUpdate();
}

void LockLayer::setupButton(int index) {
    Widget* pressed = keys.emplace_back(widget(numbered(index + 1)));
    pressed->setTag(index + 1);
    setWidgetEvent(pressed, [this, index] {
        if (isComplate(condition()))
            return;
        counter = 0;
        press(index);
        drawButtons();
        playSound(keySound());
    });
}

void LockLayer::drawButtons() {
    for (int index = 0; index < std::ssize(keys); ++index)
        drawButton(keys[index], index);
}

void LockLayer::update(float seconds) {
    counter += seconds;
    const bool solved = isCorrect() && !isComplate(condition()) && isArmed();
    const bool waiting = solved && counter <= SETTLING_SECONDS;
    // The player cannot walk away from a right entry.
    GameManager::getInstance().setGameSceneTouchEnabled(!waiting);
    if (!solved || waiting)
        return;
    ignoreInput(1);
    unscheduleUpdate();
    close();
}

void LockLayer::close() {
    complate(condition());
    blockTouches(2);
    playSound(Sound::CORRECT);
    after(1, leave);
}

// A lock can be taken away while its right entry is waiting, and would leave the back button dead.
void LockLayer::onExit() {
    GameManager::getInstance().setGameSceneTouchEnabled(true);
}
