#pragma once

#include "Common/Singleton.h"
#include "Constants/Publisher.h"
#include "Engine/Core/Geometry.h"
#include "Native/ADFMovieRewardDelegate.h"
#include "Native/AdPanel.h"

// Decides which advert the host shows, and when. The game scene collects the reward of a video.
class AdManager : public Singleton<AdManager>,
                  public Publisher::AdvertIds,
                  public Adfurikun::ADFMovieRewardDelegate {
public:
    // A chance, in percent, that never loses its roll.
    static constexpr int ALWAYS = 1000;

    AdManager() { loadAdmobMovieRewardAd(); }

    // Shows the panel, if any, that belongs to what the game scene has on top.
    void showPanelView();
    // Panels are shown in Japanese only.
    void showNativeMovie(AdPanel panel);
    void hideNativeMovie();
    void hideAllPanelView() { hideNativeMovie(); }

    // An interstitial with this chance, at once or after two seconds of a "please wait" dialog.
    void showIntersAd(int percent, bool withMessage);
    // Set while going to the background is not to ask for another interstitial.
    bool getFlg() const { return backgroundGuard; }
    void setFlg(bool guard) { backgroundGuard = guard; }

    // Starts a rewarded video, or says that there is none.
    void showMovie();
    void showErrorMessage();
    void loadAdmobMovieRewardAd();

    // Videos go through the host, so nothing registers the manager for these.
    void prepareSuccess(const char* appId) override;
    void prepareFailure(const char* appId, int code) override;
    void startPlaying(const char* appId, const char* network) override;
    void finishedPlaying(const char* appId) override;
    void failedPlaying(const char* appId) override;
    void adClose(const char* appId) override;

private:
    bool backgroundGuard = false;
    AdPanel currentPanel = AdPanel::NONE;
    // One for each panel. They stay empty, as the host places its panels itself.
    std::array<Engine::Rect, 6> panelRects{};
};
