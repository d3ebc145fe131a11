/*
 * Passes each request to a static method of the host, named by a string together with a signature
 * in JNI notation and the arguments. tell covers methods without arguments or result, ask those
 * that answer yes or no, and the rest build the call themselves. Name, signature and arguments
 * must agree with the host's method, and the C++ compiler cannot check that, so a change here
 * needs the same change there.
 */
#include "Native/NativeLauncher.h"

#include "Common/Language.h"
#include "Engine/Core/HostBridge.h"
#include "Engine/Core/Random.h"

using Engine::callHost;

namespace {

// Shared by push and cancel, so that cancel names the same notification that push set.
constexpr int NOTIFICATION_ID = 1;
constexpr int NOTIFICATION_DELAY = 8; // in a unit of the host's choosing

void tell(const char* method) {
    callHost({method, "()V", {}});
}

bool ask(const char* method) {
    return Engine::askHost<bool>({method, "()Z", {}});
}

} // namespace

void NativeLauncher::jumpUrl(const std::string& url) {
    callHost({"jumpUrl", "(Ljava/lang/String;)V", {url}});
}

void NativeLauncher::showReviewAlart() {
    tell("showReviewAlart");
}

void NativeLauncher::openTweetDialog() {
    const std::string text = localized(Url::SHARE_TEXT, Url::EN_SHARE_TEXT);
    callHost({"openTweetDialog", "(Ljava/lang/String;)V", {text}});
}

void NativeLauncher::otherApp() {
    tell("otherApp");
}

void NativeLauncher::push(int, const std::string& text, int) {
    // The brackets list the arguments in order, here a string and two ints, so text, delay and id
    // must keep this order; the V after them means no result.
    callHost({"push", "(Ljava/lang/String;II)V", {text, NOTIFICATION_DELAY, NOTIFICATION_ID}});
}

void NativeLauncher::cancel() {
    callHost({"deletePush", "(I)V", {NOTIFICATION_ID}});
}

void NativeLauncher::createBanner() {
    tell("createBanner");
}

void NativeLauncher::showFooterBanner() {
    tell("showFooterBanner");
}

void NativeLauncher::hideFooterBanner() {
    tell("hideFooterBanner");
}

void NativeLauncher::showHeaderBanner() {
    tell("showHeaderBanner");
}

void NativeLauncher::hideHeaderBanner() {
    tell("hideHeaderBanner");
}

void NativeLauncher::hideBanners() {
    hideHeaderBanner();
    hideFooterBanner();
}

void NativeLauncher::showPanelView(int index) {
    callHost({"showPanelView", "(I)V", {index}});
}

void NativeLauncher::hidePanelView(int index) {
    callHost({"hidePanelView", "(I)V", {index}});
}

bool NativeLauncher::usePersonalizedAds() {
    return ask("usePersonalizedAds");
}

void NativeLauncher::showIntersAd(int percent) {
    // Rolls afresh on each call: 0 never gets through and 100 or more always does, which a caller
    // that has already rolled relies on.
    if (Engine::Random::below(100) < percent)
        tell("showIntersAd");
}

void NativeLauncher::showAdfurikunPopup() {
    tell("showAdfurikunPopup");
}

bool NativeLauncher::isLoadedRewardedVideoAd() {
    return ask("isLoadedRewardedVideoAd");
}

void NativeLauncher::showRewardedVideoAd() {
    tell("showRewardedVideoAd");
}

bool NativeLauncher::isFinishRewardedVideoAd() {
    return ask("isFinishRewardedVideoAd");
}

void NativeLauncher::setRewardedVideoAdFlg(bool finished) {
    callHost({"setRewardedVideoAdFlg", "(Z)V", {finished}});
}

void NativeLauncher::setupMovie() {
    tell("setupMovie");
}

void NativeLauncher::showMovie() {
    tell("showMovie");
}

bool NativeLauncher::canShow() {
    return ask("canShow");
}

void NativeLauncher::createView(float height) {
    callHost({"createView", "(F)V", {height}});
}

bool NativeLauncher::isTablet() {
    return ask("isTablet");
}

float NativeLauncher::getFrameOutHeight() {
    // The F after the brackets is the type of the result and must match the float given to
    // askHost.
    return Engine::askHost<float>({"getFrameOutHeight", "()F", {}});
}

void NativeLauncher::setMultipleTouchEnabled(bool enabled) {
    callHost({"setMultipleTouchEnabled", "(Z)V", {enabled}});
}
