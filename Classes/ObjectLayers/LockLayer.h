#pragma once

#include "Common/Common.h"
#include "Engine/UI/Text.h"
#include "ObjectLayers/LockFace.h"
#include "ObjectLayers/RoomView.h"

#include <algorithm>
#include <array>

// A lock: keys named "1" and up that change an entry, and a watcher that accepts the right entry half a
// second after the last press. Locks derive from it through LockView or one of the kinds below it.
class LockLayer : public ObjectLayer {
public:
    void update(float seconds) final;
    using ObjectLayer::close;

protected:
    // Gives the keys "1" to `count` their numbers as tags, sets each up, and starts the watcher. Call it
    // from setupObjects().
    void setupButtons(size_t count);
    // Draws the key from the entry and wires its tap.
    virtual void setupButton(Widget* key);
    // Keys are counted from 0 here, like the cells of an entry: a key's index is its number less 1.
    static int indexOf(const Widget* key) { return Brisel::Common::stoi(key->getName()) - 1; }
    Widget* key(int index) const { return keys.at(index); }

    // Moves the entry on. All the keys are drawn again afterwards.
    virtual void press(int index) = 0;
    virtual void drawButton(Widget* /*key*/, int /*index*/) {}
    virtual bool isCorrect() const = 0;
    // What must have happened elsewhere before the right entry counts, so that it cannot be guessed early.
    virtual bool isArmed() const { return true; }
    virtual const char* keySound() const { return Sound::VANITY_BTN; }
    // The watcher has accepted the entry. Most locks then close().
    virtual void accept() { close(); }
    // Completes the condition, chimes, and leaves a second later.
    virtual void close();

    // The next value of a cell that runs from `first` to `last` and round again.
    template <class Cell>
    static void cycle(Cell& cell, int first, int last) {
        const int value = static_cast<int>(cell);
        cell = static_cast<Cell>(value >= last ? first : value + 1);
    }

    // Writes on a key that is a button with a title.
    static void setTitle(const Widget* key, std::string_view text) {
        key->child<Text>(ObjectName::TITLE)->setText(text);
    }

    void onExit() override;

    // The condition that solving the lock completes.
    ConditionType conditionId{};

private:
    void drawButtons();

    std::vector<Widget*> keys;
};

// Lock names the condition that solving it completes in CONDITION.
template <class Lock>
class LockView : public RoomView<Lock, LockLayer> {
protected:
    LockView() { this->conditionId = Lock::CONDITION; }
};

// A lock whose keys each show a number of Lock::currentPasswords, and count from FIRST to LAST.
template <class Lock, int FIRST, int LAST>
class NumberLock : public LockView<Lock> {
public:
    // Writes the numbers on the texts "1" and up of a picture of the lock further off.
    static void drawOn(const NamedNodes& face) {
        const auto& numbers = faceOf<Lock>(Lock::currentPasswords, Lock::CORRECT_PASSWORDS);
        for (int index = 0; index < std::ssize(Lock::DEFAULT_PASSWORDS); ++index)
            face.node<Text>(numbered(index + 1))->setText(Brisel::Common::to_string(numbers[index]));
    }

protected:
    void setupObjects() override { this->setupButtons(Lock::DEFAULT_PASSWORDS.size()); }

private:
    void press(int index) override { this->cycle(Lock::currentPasswords[index], FIRST, LAST); }
    void drawButton(Widget* key, int index) override {
        this->setTitle(key, Brisel::Common::to_string(Lock::currentPasswords[index]));
    }
    bool isCorrect() const override { return Lock::currentPasswords == Lock::CORRECT_PASSWORDS; }
};

// A lock whose keys are white or tinted Lock::TINT, as their cells of Lock::currentColors are 0 or 1.
template <class Lock>
class ColorLock : public LockView<Lock> {
public:
    static Color colorOf(float cell) { return cell == 0 ? Engine::WHITE : Lock::TINT; }
    // Tints the pieces "1" and up of a picture of the lock further off.
    static void drawOn(const NamedNodes& face) {
        const auto& colors = faceOf<Lock>(Lock::currentColors, Lock::CORRECT_COLORS);
        for (int index = 0; index < std::ssize(Lock::DEFAULT_COLORS); ++index)
            face.node(numbered(index + 1))->setColor(colorOf(colors[index]));
    }

private:
    void setupObjects() override { this->setupButtons(Lock::DEFAULT_COLORS.size()); }
    void press(int index) override { this->cycle(Lock::currentColors[index], 0, 1); }
    void drawButton(Widget* key, int index) override { key->setColor(colorOf(Lock::currentColors[index])); }
    bool isCorrect() const override { return Lock::currentColors == Lock::CORRECT_COLORS; }
};

// A lock whose keys are pressed in the order of Lock::CORRECT_ARRAY, which holds their numbers. Only the
// latest presses count, and they are forgotten with the view. Nothing on a key records its presses: the
// key sound is all that answers one.
template <class Lock>
class TapOrderLock : public LockView<Lock> {
protected:
    void setupObjects() override { this->setupButtons(std::ranges::max(Lock::CORRECT_ARRAY)); }

    void press(int index) override {
        std::shift_left(history.begin(), history.end(), 1);
        history.back() = index + 1;
    }

    bool isCorrect() const override { return wasTapped(Lock::CORRECT_ARRAY); }
    bool wasTapped(const auto& order) const { return std::ranges::equal(history, order); }

private:
    std::vector<int> history = std::vector<int>(Lock::CORRECT_ARRAY.size());
};
