#pragma once

#include "Layer/BaseLayer.h"

// The title's invitation to follow the maker on a messenger service. It is shown once per installation.
class LineAt : public BaseLayer {
public:
    static constexpr auto LAYER_NAME = "LineAt.csb";

    // It pops in by itself.
    static Ref<LineAt> create() { return make<LineAt>(); }
    LineAt();

    // Pops in, or pops out and removes itself.
    void runAnimation(bool show);
    // Onto the current scene, as high as a dialog.
    void show();

private:
    Node* frame = nullptr;
    Widget* closeButton = nullptr;
};
