#pragma once

#include "Common/EngineNames.h"

// The message on an alert card of the store. The store and its code lock each have such a card.
class StoreAlart {
public:
    static constexpr auto DEFALUT_MESSAGE_JP = "このアプリを入手するには\n\nパスワードが必要です";
    static constexpr auto DEFALUT_MESSAGE_EN = "You need the password\n\nto get this app.";
    static constexpr auto START_INSTALL_JP = "インストールを開始します";
    static constexpr auto START_INSTALL_EN = "Start installation.";
    static constexpr auto ERROR_MESSAGE_JP = "パスワードが違います";
    static constexpr auto ERROR_MESSAGE_EN = "Incorrect.";

    virtual Text* getAlartLabel() const = 0;
    void setAlartMessage(std::string_view text, Color ink = Engine::BLACK);
    // Accepts the code, and a little later closes the store, so that the phone can install the game.
    void showInstallMessage();
    void showErrorMessage();
    // Pops the store.
    virtual void close() = 0;

protected:
    ~StoreAlart() = default;
};
