#pragma once

#include "ObjectLayers/LockLayer.h"

// The four slices of toast on the chest's lower drawer. ToasterBread shows their marks.
class RedDrawerBottomInput : public LockView<RedDrawerBottomInput> {
public:
    static constexpr auto LAYER_NAME = "RedDrawerBottomInput.csb";
    static constexpr auto CONDITION = ConditionType::RED_DRAWER_BOTTOM_SOLVED;

    enum IconType { FISH, STAR, PAW, SNOWFLAKE };
    static constexpr std::array DEFAULT_FILENAMES{FISH, STAR, PAW, SNOWFLAKE};
    static constexpr std::array CORRECT_FILENAMES{STAR, PAW, FISH, SNOWFLAKE};
    static inline UntilNewGame currentFileNames{DEFAULT_FILENAMES};

    static const char* getFileName(int icon) {
        constexpr std::array FILES{"Ketle_button1.png", "Ketle_button3.png", "Ketle_button2.png",
                                   "Ketle_button4.png"};
        return FILES.at(icon);
    }

    // Marks the slices "1" to "4" wherever the chest is seen: as the entry stands, or as the answer once the
    // drawer is unlocked.
    static void drawOn(const NamedNodes& slices) {
        const auto& icons = faceOf<RedDrawerBottomInput>(currentFileNames, CORRECT_FILENAMES);
        for (int index = 0; index < std::ssize(DEFAULT_FILENAMES); ++index)
            drawSlice(slices.widget(numbered(index + 1)), icons[index]);
    }

private:
    static void drawSlice(Widget* slice, IconType icon) { slice->loadPicture(getFileName(icon)); }

    void setupObjects() override { setupButtons(DEFAULT_FILENAMES.size()); }
    void press(int index) override { cycle(currentFileNames[index], FISH, SNOWFLAKE); }
    void drawButton(Widget* key, int index) override {
        key->setTag(currentFileNames[index]);
        drawSlice(key->child<Widget>(ObjectName::OBJ), currentFileNames[index]);
    }
    void setNextString(Widget* /*key*/, int /*index*/) {}
    bool isCorrect() const override { return currentFileNames == CORRECT_FILENAMES; }
    bool isArmed() const override { return isComplate(ConditionType::BREAD_TOASTED); }
};
