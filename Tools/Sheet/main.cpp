// Plays the whole game and writes a contact sheet of every view in its main states. See docs/drawing.md.

#include "Tools/Sheet/Album.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    LaunchOptions options;
    fs::path out;
    CLI::App app("Plays Latchroom without a window and writes a contact sheet of every view.");
    app.add_option("--out", out, "Where the pages and the single shots go")->required();
    app.add_option("--lang", options.language, "en, ja or ko")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // The process number keeps runs that share an --out apart. It is read once, before the game is
    // copied, so the copies add to this same folder.
    const fs::path work = out / ("work-" + std::to_string(::getpid()));
    int status = 0;
    try {
        fs::create_directories(work);
        // Saves of this run's own, as the tour needs a newly launched game.
        options.dataDir = work / "saves";
        Player player;
        player.launch(options);
        const Album album(work);
        tour(player, [&](const Sight& sight) { album.add(sight); });
        album.publish(out);
    } catch (const std::exception& error) {
        std::cerr << "latchroom-sheet: " << error.what() << '\n';
        status = 1;
    }
    // Reached after a failure too, once the player is destroyed. A failed removal throws nothing
    // and leaves the status alone.
    std::error_code ignored;
    fs::remove_all(work, ignored);
    return status;
}
