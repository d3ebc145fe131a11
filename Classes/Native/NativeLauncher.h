#pragma once

#include "Constants/Publisher.h"
#include "Engine/Core/Geometry.h"

#include <string>
#include <vector>

// What the game asks of the program that hosts it. Each call is one static method of the host, and does
// nothing (giving false or 0) if the host lacks that method.
struct NativeLauncher {
    using Url = Publisher::Url;

    static void jumpUrl(const std::string& url);
    static void showReviewAlart();
    static void openTweetDialog();
    static void otherApp();

    // The game's one local notification. The two numbers are not passed on.
    static void push(int, const std::string& text, int);
    static void cancel();

    static void createBanner();
    static void showFooterBanner();
    static void hideFooterBanner();
    static void showHeaderBanner();
    static void hideHeaderBanner();
    // Both of them.
    static void hideBanners();

    static void showPanelView(int index);
    static void hidePanelView(int index);
    static bool usePersonalizedAds();
    // With this chance, in percent.
    static void showIntersAd(int percent);
    static void showAdfurikunPopup();

    static bool isLoadedRewardedVideoAd();
    static void showRewardedVideoAd();
    // True from the end of a watched video until the flag is set to false.
    static bool isFinishRewardedVideoAd();
    static void setRewardedVideoAdFlg(bool finished);
    static void setupMovie();
    static void showMovie();
    static bool canShow();

    static void createView(float height);
    static bool isTablet();
    static float getFrameOutHeight();
    static void setMultipleTouchEnabled(bool enabled);

    // No host has these.
    static void setupNotification() {}
    static void vibration() {}
    static void hideNativeAdvance() {}
    static void requestRewardAd(const std::string&) {}
    static void showMovie(const std::string&, float) {}
    static bool isCaptured() { return false; }
    static bool isPhoneX() { return false; }
    static int getVersion() { return 0; }
    static Engine::Size getScreenSize() { return {}; }
    static std::vector<float> getCGRectArray(float, float, float, float) { return {}; }
};
