#pragma once

#include "Common/Singleton.h"

class MemoLayer;

// The gate in front of the memo pad, which one watched video unlocks for good.
class MemoManager : public Singleton<MemoManager> {
public:
    // Opens the pad, or offers the video while it is locked. One swipe calls this many times.
    void show();
    // The offer.
    void showFrameLayer();
    void close() {}

    // The pad that the last show() found on the current scene, or put there; not owned.
    MemoLayer* memoLayer = nullptr;
    // Off until the tutorial is over, and while the settings are open.
    bool memoEnabled = false;
    // The video being watched is for the memo, not for a hint.
    bool movieRequested = false;
};
