#pragma once

#include "Common/Singleton.h"

// The gate in front of the memo pad, which one watched video unlocks for good.
class MemoManager : public Singleton<MemoManager> {
public:
    // Opens the pad, or offers the video while it is locked. One swipe calls this many times.
    void show();
    // The offer.
    void showFrameLayer();
    void close() {}

    // Off until the tutorial is over, and while the settings are open.
    bool memoEnabled = false;
    // The video being watched is for the memo, not for a hint.
    bool movieRequested = false;
};
