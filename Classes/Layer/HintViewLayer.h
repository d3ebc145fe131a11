#pragma once

#include "Layer/BaseLayer.h"

class Hint;

// One hint on a card, over a black backdrop.
class HintViewLayer : public BaseLayer {
public:
    static Ref<HintViewLayer> create(const Hint* hint) { return make<HintViewLayer>(*hint); }
    explicit HintViewLayer(const Hint& hint);
    ~HintViewLayer() override;

    void close();

private:
    Node* hintTexture;
};
