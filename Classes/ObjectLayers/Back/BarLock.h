#pragma once

#include "ObjectLayers/LockLayer.h"

// A refrigerator door's lock. Each key is a bar of the cells "0" to "3", shown up to its level in
// Lock::currentSize.
template <class Lock>
class BarLock : public LockView<Lock> {
public:
    // Draws the bars on the door itself: the entry so far, or the answer once the lock is solved.
    static void drawOn(const NamedNodes& door) {
        const auto& levels = faceOf<Lock>(Lock::currentSize, Lock::CORRECT_SIZE);
        for (int index = 0; index < std::ssize(Lock::DEFAULT_SIZE); ++index)
            drawBar(door.node(numbered(index + 1)), levels[index]);
    }

protected:
    void press(int index) override { this->cycle(Lock::currentSize[index], 0, TOP_LEVEL); }

private:
    static constexpr int TOP_LEVEL = 3;

    static void drawBar(const Node* bar, float level) {
        for (int cell = 0; cell <= TOP_LEVEL; ++cell)
            bar->child(numbered(cell))->setVisible(cell <= level);
    }

    void setupObjects() override { this->setupButtons(Lock::DEFAULT_SIZE.size()); }
    void drawButton(Widget* key, int index) override { drawBar(key, Lock::currentSize[index]); }
    bool isCorrect() const override { return Lock::currentSize == Lock::CORRECT_SIZE; }
};
