#pragma once

#include "ObjectLayers/RoomView.h"

// The alarm clock over the exit. Once its ice has melted both hands run, and each tap stops one.
class Clock : public RoomView<Clock> {
public:
    static constexpr auto LAYER_NAME = "Clock.csb";
    static constexpr auto CONDITION = ConditionType::CLOCK_SOLVED;

    void loadLayer() override;
    void update(float seconds) override;
    using ObjectLayer::close;

private:
    void setupObjects() override;
    void melt();
    // Stops a hand on the odd hour within the two hours that it is in.
    void setAngle(Widget* hand);
    void checkTime();
    void close();
    // A hand runs for as long as it is touch-enabled.
    bool areHandsStopped() const { return !longHand->isTouchEnabled() && !shortHand->isTouchEnabled(); }

    const ConditionType conditionId = CONDITION;
    Widget *longHand = nullptr, *shortHand = nullptr;
    Engine::TaskId pendingCheck{};
};
