/*
 * Gives phone tests their starting point: a game saved with the phone already used, and a walk to
 * the bed to look at it. The save is passed by value, so the caller's own stays unchanged.
 */
#pragma once

#include "Engine/UI/Text.h"
#include "Tests/Support/GameTest.h"
#include "Tools/Playtest/MiniGamePlayers.h"

// A test that starts with the phone on the bed, and the player looking at it.
class PhoneTest : public GameTest {
protected:
    using enum ConditionType;

    void openLockedPhone(Save save = {}, const std::string& language = "en", uint32_t seed = 1) {
        save.used.push_back(ItemType::PHONE);
        start(save, language, seed);
        goToPhone();
    }

    void openPhone(Save save = {}, const std::string& language = "en", uint32_t seed = 1) {
        // Adds the unlocked condition and then takes the same way in, so no pattern is asked for.
        save.complete.push_back(PHONE_UNLOCKED);
        openLockedPhone(save, language, seed);
    }

    void goToPhone() {
        go(RIGHT, {"center", "bed", "phone"});
        press("BedSheets/phone");
        wait(0.3);
    }

    std::string textOf(std::string_view path) const { return node<Engine::Text>(path).getText(); }
};
