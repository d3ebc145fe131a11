package org.example.latchroom;

import java.util.function.Consumer;

/** Drives the engine inside the game's library. Use it from one thread, and launch once. */
public final class GameLoop {
    static {
        System.loadLibrary("latchroom");
    }

    public static final int TOUCH_BEGAN = 0, TOUCH_MOVED = 1, TOUCH_ENDED = 2, TOUCH_CANCELLED = 3;

    /**
     * Launches the game, once. A launch that fails throws an {@link IllegalStateException} saying why, and
     * may be tried again.
     *
     * @param host the class whose static methods the game calls, normally {@link LatchroomHost}
     * @param resourceRoot the folder that holds "res"
     * @param dataDirectory where the game is saved; it must be given, and be a folder that can be written in
     * @param language a code such as "ja"
     */
    public static native void launch(Class<?> host, String resourceRoot, String dataDirectory, String language);
    /** Runs one frame of this length: none if it is negative or not a number, and at most 0.25 s. */
    public static native void step(double seconds);
    /** On the design screen: 640 by 1136, y up. */
    public static native void touch(int phase, float x, float y);
    public static native void didEnterBackground();
    public static native void willEnterForeground();
    /** Releases the scenes, without saving. */
    public static native void shutDown();

    /** Hears every line of the game's log. */
    public static Consumer<String> onLog = System.err::println;

    private GameLoop() {}

    private static void log(String line) { onLog.accept(line); }
}
