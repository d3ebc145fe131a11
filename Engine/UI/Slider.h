#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {

// Shows its picture from the left, up to a percentage.
class LoadingBar : public Widget {
public:
    float getPercent() const { return percent_; }
    void setPercent(float percent);
    void draw(Canvas& canvas) override;

private:
    float percent_ = 100;
};

// Follows the finger from 0 to 100, and drives its children "fill" (a bar) and "thumb". The thumb travels
// the width of the fill, or of the slider if it has none.
class Slider : public Widget {
public:
    int getPercent() const { return percent_; }
    void setPercent(int percent);

protected:
    void onTouch(TouchPhase phase, const Touch& touch) override;

private:
    Rect track() const;

    int percent_ = 0;
};

} // namespace Engine
