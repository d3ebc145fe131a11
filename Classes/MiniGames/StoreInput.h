#pragma once

#include "MiniGames/StoreAlart.h"
#include "ObjectLayers/LockLayer.h"

// The six dials that guard the snowman game. MammothFloor shows the answer. Unlike other locks it is not on
// the view stack: it lies inside the store.
class StoreInput : public LockView<StoreInput>, public StoreAlart {
public:
    using Code = std::array<std::string_view, 6>;
    using Dial = std::array<std::string_view, 10>;

    static constexpr auto LAYER_NAME = "StoreInput.csb";
    static constexpr auto CONDITION = ConditionType::STORE_PASSWORD_ACCEPTED;
    static constexpr Dial DIGITS{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static constexpr std::array PATTERN{DIGITS, DIGITS, DIGITS, DIGITS, DIGITS, DIGITS};
    static constexpr Code DEFAULT_PASSWORDS{"0", "0", "0", "0", "0", "0"};
    static constexpr Code CORRECT_PASSWORDS{"7", "3", "8", "0", "5", "2"};
    // A new game leaves it as it is.
    static inline Code currentPassword = DEFAULT_PASSWORDS;

    Text* getAlartLabel() const override { return node(ObjectName::ALART)->child<Text>(ObjectName::LABEL); }
    // Pops the view, which is the store around the lock.
    using ObjectLayer::close;
    void close() override;

private:
    void setupObjects() override;
    void setupButton(Widget* button) override;
    void press(int index) override;
    void setNextString(Widget* button, int index);
    void drawButton(Widget* button, int index) override;
    // The entry, or the answer once it has been accepted.
    std::string_view shownOn(int index) const;
    bool isCorrect() const override { return currentPassword == CORRECT_PASSWORDS; }
    bool isArmed() const override { return isUse(ItemType::BANANA); }
    void accept() override { showInstallMessage(); }
    void dismiss();
};
