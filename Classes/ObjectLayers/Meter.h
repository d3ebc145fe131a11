#pragma once

#include "ObjectLayers/RoomView.h"

// A gauge on the wall, up close. The place that opens it says where its needle points.
class Meter : public RoomView<Meter> {
public:
    static constexpr auto LAYER_NAME = "Meter.csb";
    // The needle's angles for the numbers that it is ever seen at.
    static constexpr float READS_0 = 16.5f, READS_1 = 233.5f, READS_3 = 305.5f;

    static Ref<Meter> createWithRotation(float angle) { return create(angle); }
    explicit Meter(float angle) : needleAngle(angle) {}

private:
    void setupObjects() override { initWithRotation(needleAngle); }
    void initWithRotation(float angle) { node(ObjectName::OBJ)->setRotation(angle); }

    float needleAngle;
};
