#pragma once

#include "Engine/UI/Text.h"

namespace Engine {

// A widget that darkens while it is pressed.
class Button : public Widget {
public:
    // Its live text child "title".
    Text* title() const { return child<Text>("title"); }
    void draw(Canvas& canvas) override;
};

} // namespace Engine
