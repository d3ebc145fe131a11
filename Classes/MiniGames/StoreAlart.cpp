/*
 * Writes an alert card's messages and, once the code is right, records it and closes the store.
 */
#include "MiniGames/StoreAlart.h"

#include "MiniGames/Alarm.h"
#include "ObjectLayers/ObjectLayer.h"

void StoreAlart::setAlartMessage(std::string_view text, Color ink) {
    getAlartLabel()->setText(text);
    getAlartLabel()->setTextColor(ink);
}

void StoreAlart::showInstallMessage() {
    blockTouches(9.5f); // until the phone has finished installing
    complate(ConditionType::STORE_PASSWORD_ACCEPTED);
    setAlartMessage(localized(START_INSTALL_JP, START_INSTALL_EN), Alarm::RED);
    // The label carries the delay because StoreAlart is not a node and has no timer of its own.
    getAlartLabel()->after(2.5f, [this] { close(); });
}

void StoreAlart::showErrorMessage() {
    setAlartMessage(localized(ERROR_MESSAGE_JP, ERROR_MESSAGE_EN), Alarm::RED);
    getAlartLabel()->runAction(Alarm::blink());
}
