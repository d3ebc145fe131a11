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
    // The shared blocker exists at most once, and the first end removes it, whoever began it: of two timed
    // ones, the earlier end lifts it.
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
};
