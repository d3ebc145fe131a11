import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import org.example.latchroom.GameLoop;
import org.example.latchroom.LatchroomHost;

/** Plays the real library on a real JVM. Arguments: a scenario's name and the folder that holds "res". */
public final class JavaHostTest {
    private static final List<String> requests = new ArrayList<>(), log = new ArrayList<>();
    private static Path resources, data;

    /** Lacks nearly everything, has one method with the wrong signature, and one that throws. */
    static final class PoorHost {
        static void deletePush(String id) { requests.add("the wrong deletePush"); }
        static void push(String text, int delay, int id) { requests.add("push"); }
        static void showFooterBanner() { throw new UnsupportedOperationException("expected by the test"); }
        static void showHeaderBanner() { requests.add("showHeaderBanner"); }
    }

    private static void check(boolean holds, String what) {
        if (!holds)
            throw new AssertionError(what + "\nrequests: " + requests + "\nlog: " + log);
    }

    private static void run(double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame)
            GameLoop.step(1.0 / 60);
    }

    private static void tapAndRun(float x, float y, double seconds) {
        GameLoop.touch(GameLoop.TOUCH_BEGAN, x, y);
        GameLoop.touch(GameLoop.TOUCH_ENDED, x, y);
        run(seconds);
    }

    private static void tapTitle() { tapAndRun(320, 1000, 8); }

    private static void launchToTitle(Class<?> host, String language) throws Exception {
        Files.writeString(data.resolve("Settings.json"), "{\"line\": true}"); // no follow-us popup
        GameLoop.launch(host, resources.toString(), data.toString(), language);
        run(6);
    }

    private static String[] firstHint(Path folder) throws Exception {
        return Files.readAllLines(folder.resolve("Hint.csv")).get(1).split(",");
    }

    private static void callsCrossBothWays() throws Exception {
        launchToTitle(LatchroomHost.class, "ja");
        check(LatchroomHost.isJapan(), "Japanese is reported");

        LatchroomHost.executeCpp("鯨 🐋 %s");
        LatchroomHost.executeCpp(null);
        check(log.contains("鯨 🐋 %s"), "a text reaches the log unchanged");

        LatchroomHost.showFrameLayer();
        run(1);
        tapTitle();
        check(!requests.contains("showFooterBanner[]"), "the dialog keeps taps from the title");
        tapAndRun(320, 412, 1); // OK
        tapTitle();
        check(requests.contains("showFooterBanner[]"), "the room opens once the dialog has gone");

        requests.clear();
        GameLoop.didEnterBackground();
        GameLoop.willEnterForeground();
        run(4);
        String hint = firstHint(resources.resolve("res/CsvData"))[1].replace("\\n", "\n");
        check(requests.equals(List.of("deletePush[1]", "push[" + hint + ", 8, 1]", "deletePush[1]", "showIntersAd[]")),
              "the background and foreground requests arrive with their arguments");

        LatchroomHost.provideIncentive();
        // Saves are written beside the frames, and are on the disk once the game is in the background.
        GameLoop.didEnterBackground();
        check(firstHint(data)[4].equals("1"), "the reward is granted, and saved by the time the game is in the background");
        GameLoop.willEnterForeground();

        requests.clear();
        var finishVideo = LatchroomHost.class.getDeclaredMethod("showRewardedVideoAd");
        finishVideo.setAccessible(true);
        finishVideo.invoke(null);
        run(2);
        check(requests.equals(List.of("showRewardedVideoAd[]", "setRewardedVideoAdFlg[false]")),
              "the poll sees a finished video once");
    }

    // An exception left pending would be thrown here, as soon as the native method returned.
    private static void missingMethodsDoNothing() throws Exception {
        launchToTitle(PoorHost.class, "en");
        check(!LatchroomHost.isJapan(), "English is not Japanese");
        tapTitle();
        GameLoop.didEnterBackground();
        check(requests.equals(List.of("showHeaderBanner", "push")), "the calls after a failed one arrive");
        check(log.stream().anyMatch(line -> line.contains("deletePush")), "the missing method is logged");
        check(Files.readAllLines(data.resolve("Hint_English.csv")).stream().noneMatch(line -> line.endsWith(",1")),
              "a missing query is false, and grants nothing");
    }

    private static String failedLaunch(String resourceRoot, String dataDirectory) {
        try {
            GameLoop.launch(LatchroomHost.class, resourceRoot, dataDirectory, "en");
        } catch (IllegalStateException failure) {
            return failure.getMessage();
        }
        throw new AssertionError("it launched with " + resourceRoot + " and " + dataDirectory);
    }

    private static List<String> listing(Path folder) throws Exception {
        try (var files = Files.list(folder)) {
            return files.map(Path::toString).sorted().toList();
        }
    }

    private static void aFailedLaunchCanBeRetried() throws Exception {
        Path here = Path.of("").toAbsolutePath();
        List<String> before = listing(here);
        String root = resources.toString(), file = Files.writeString(data.resolve("file"), "").toString();
        check(failedLaunch(root, null).startsWith("No folder"), "no data folder is refused");
        check(failedLaunch(root, "").startsWith("No folder"), "an empty data folder is refused");
        check(failedLaunch(root, file).contains(file + ": it is a file"), "a file is no data folder");
        check(failedLaunch(data.toString(), data.toString()).contains("resources are not in"), "no resources");
        check(listing(here).equals(before), "nothing is written in the working directory");

        launchToTitle(LatchroomHost.class, "en");
        GameLoop.didEnterBackground();
        check(Files.readString(data.resolve("Condition.csv")).contains("2001,0"), "the game runs and saves");
        check(failedLaunch(root, data.toString()).contains("once"), "a running game is not launched again");
    }

    public static void main(String[] arguments) throws Exception {
        resources = Path.of(arguments[1]);
        data = Files.createTempDirectory("latchroom");
        LatchroomHost.onRequest = (method, values) -> requests.add(method + values);
        GameLoop.onLog = log::add;
        try {
            switch (arguments[0]) {
                case "CallsCrossBothWays" -> callsCrossBothWays();
                case "MissingMethodsDoNothing" -> missingMethodsDoNothing();
                case "AFailedLaunchCanBeRetried" -> aFailedLaunchCanBeRetried();
                default -> throw new IllegalArgumentException(arguments[0]);
            }
            GameLoop.shutDown();
        } finally {
            try (var files = Files.walk(data)) {
                files.sorted(Comparator.reverseOrder()).forEach(path -> path.toFile().delete());
            }
        }
    }
}
