#pragma once

#include "Common/Singleton.h"
#include "Layer/BaseLayer.h"

// Which overlays are open, and the three ways to hold off input: the modal lock, timed blockers and the
// shared blocker. A blocker is a clear layer on the current scene that swallows every touch.
class GameManager : public Singleton<GameManager> {
public:
    // The modal lock. While it is on, widgets wired with setWidgetEvent lose their taps.
    static inline bool isTouch = false;

    // A blocker of its own, whatever other blockers do.
    void createTouchBlockLayer(float seconds);
    // The shared blocker exists at most once. A timed one lasts until the last of the times it was given
    // for, so a short lock never cuts a longer one short; an end without a time removes it at once, whoever
    // began it.
    void beginIgnoringInteractionEvents();
    void beginIgnoringInteractionEvents(float seconds);
    void endIgnoringInteractionEvents();
    // The modal lock, any blocker or a fade between scenes is on.
    bool isInputBlocked() const;

    // The game scene's back button and header, which a lock turns off while its right entry waits.
    void setGameSceneTouchEnabled(bool enabled);

    bool isItemViewLayer() const { return itemViewOpen; }
    bool isMenuLayer() const { return menuOpen; }
    bool isHintViewLayer() const { return hintViewOpen; }
    void setItemViewLayerFlg(bool open) { itemViewOpen = open; }
    void setMenuLayerFlg(bool open) { menuOpen = open; }
    void setHintViewFlg(bool open) { hintViewOpen = open; }

    void showTutorialLayer();
    void showParticle();
    void hiddenParticle();
    const char* getFontName() const;

private:
    bool itemViewOpen = false, menuOpen = false, hintViewOpen = false;
    Ref<BaseLayer> sharedBlocker;
    // Tells one shared blocker from the next, and counts the timed ends still due for the one that is up.
    int sharedBlockerNumber = 0, timedEndsDue = 0;
};
