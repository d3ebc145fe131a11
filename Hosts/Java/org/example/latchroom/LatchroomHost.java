package org.example.latchroom;

import java.util.List;
import java.util.function.BiConsumer;

/**
 * The game's host on a JVM: the four methods that it may call in the game, and the static methods that the
 * game looks up here by name and signature. This host has no window and no advert network, so it only
 * reports what it is asked for. A method that it lacks does nothing.
 */
public final class LatchroomHost {
    static {
        System.loadLibrary("latchroom");
    }

    /** Writes the text to the game's log. */
    public static native void executeCpp(String text);
    /** Grants the reward of a watched video. Call it on the thread that runs the frames. */
    public static native void provideIncentive();
    /** Says that no video could be fetched. Call it on the thread that runs the frames. */
    public static native void showFrameLayer();
    public static native boolean isJapan();

    /** Hears of each request, with its arguments. */
    public static BiConsumer<String, List<Object>> onRequest =
        (method, arguments) -> System.out.println(method + arguments);

    private static boolean videoFinished = false;

    private LatchroomHost() {}

    private static void report(String method, Object... arguments) {
        onRequest.accept(method, List.of(arguments));
    }

    static void jumpUrl(String url) { report("jumpUrl", url); }
    static void showReviewAlart() { report("showReviewAlart"); }
    static void push(String text, int delay, int id) { report("push", text, delay, id); }
    static void deletePush(int id) { report("deletePush", id); }

    static void showFooterBanner() { report("showFooterBanner"); }
    static void hideFooterBanner() { report("hideFooterBanner"); }
    static void showHeaderBanner() { report("showHeaderBanner"); }
    static void hideHeaderBanner() { report("hideHeaderBanner"); }
    static void showPanelView(int index) { report("showPanelView", index); }
    static void hidePanelView(int index) { report("hidePanelView", index); }
    static void showIntersAd() { report("showIntersAd"); }
    static boolean usePersonalizedAds() { return false; }

    // A video is always ready, and is over at once.
    static boolean isLoadedRewardedVideoAd() { return true; }
    static boolean isFinishRewardedVideoAd() { return videoFinished; }

    static void showRewardedVideoAd() {
        report("showRewardedVideoAd");
        videoFinished = true;
    }

    static void setRewardedVideoAdFlg(boolean finished) {
        report("setRewardedVideoAdFlg", finished);
        videoFinished = finished;
    }
}
