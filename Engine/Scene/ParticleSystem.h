#pragma once

#include "Engine/Scene/Node.h"

namespace Engine {

// Emits from its position, as a ".plist" file describes (see docs/drawing.md). It starts out emitting.
// A missing or damaged file is logged, and gives a system that emits nothing.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view file);
    ~ParticleSystem() override;

    // Drops the living particles and emits from the beginning.
    void restart();
    // Stops emitting; the living particles play out.
    void stopEmitting() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const;
    // Whether it removes itself when its last particle dies after the emission has ended.
    void setRemoveWhenFinished(bool remove) { removeWhenFinished_ = remove; }

    void update(float seconds) override;
    void draw(Canvas& canvas) override;

protected:
    void onEnter() override { scheduleUpdate(); }

private:
    struct Emitter;
    std::unique_ptr<Emitter> emitter_;
    bool emitting_ = true, removeWhenFinished_ = false;
};

} // namespace Engine
