#pragma once

#include "ObjectLayers/LockLayer.h"

// The tap's two handles, 1 round and 2 cross-shaped. The charms on ArtRope give their order, and a rope can
// be read from either end.
class FaucetInput : public TapOrderLock<FaucetInput> {
public:
    static constexpr auto LAYER_NAME = "FaucetInput.csb";
    static constexpr auto CONDITION = ConditionType::FAUCET_SOLVED;
    static constexpr std::array CORRECT_ARRAY{1, 2, 2, 1, 2, 2, 2};
    static constexpr std::array CORRECT_ARRAY_REVERSE{2, 2, 2, 1, 2, 2, 1};

private:
    void press(int index) override {
        TapOrderLock::press(index);
        Widget* handle = key(index);
        handle->setTouchEnabled(false);
        handle->runAction(sequence(rotateBy(0.2f, 120), [handle] { handle->setTouchEnabled(true); }));
    }
    bool isCorrect() const override { return wasTapped(CORRECT_ARRAY) || wasTapped(CORRECT_ARRAY_REVERSE); }
    const char* keySound() const override { return Sound::WATER_CLOSE; }
    void close() override {
        LockLayer::close();
        blockTouches(3); // until the water runs
    }
};
