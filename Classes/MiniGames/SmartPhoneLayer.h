/*
 * Declares the phone view, which hands each touch event to its lock screen while the phone is
 * locked and otherwise leaves input to the icon widgets.
 */
#pragma once

#include "MiniGames/PassCodeDisplay.h"
#include "ObjectLayers/RoomView.h"

// The phone on the bed: a home screen with the store and two games, behind a pattern lock.
class SmartPhoneLayer : public RoomView<SmartPhoneLayer> {
public:
    static constexpr auto LAYER_NAME = "SmartPhoneLayer.csb";
    static constexpr auto STATUS_BAR = "StatusBar.csb";

    void loadLayer() override;
    void close(Callback done) override;
    void touch(Vec2 point) override { tellLockScreen(&BaseLayer::touch, point); }
    void touchMoved(Vec2 point) override { tellLockScreen(&BaseLayer::touchMoved, point); }
    void touchEnded(Vec2 point) override { tellLockScreen(&BaseLayer::touchEnded, point); }

private:
    void setupObjects() override;
    void setupIcons();
    void createStatusBar();
    void startInstall();
    void countInstallUp();
    void lightUpNewIcon();
    // Both tests count: the lock screen is never made if the phone was already unlocked at setup,
    // and it is still held once the pattern is in.
    bool isLocked() const { return lockScreen && !isComplate(ConditionType::PHONE_UNLOCKED); }
    void tellLockScreen(void (BaseLayer::*hook)(Vec2), Vec2 point);

    Ref<Node> statusBar;
    Ref<PassCodeDisplay> lockScreen;
    Widget *storeIcon = nullptr, *firstGameIcon = nullptr, *secondGameIcon = nullptr;
    Node* gauge = nullptr;
};
