// Plays the game from commands on standard input. See docs/playtest.md.

#include "Engine/Core/Log.h"
#include "Tools/Playtest/Player.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    LaunchOptions options;
    bool verbose = false;
    CLI::App app("Plays Latchroom without a window: one command a line in, one line of JSON out.");
    app.add_option("--data-dir", options.dataDir, "Where the saves are kept")->required();
    app.add_option("--lang", options.language, "en, ja or ko")->capture_default_str();
    app.add_option("--seed", options.seed, "Seeds the game's random numbers")->capture_default_str();
    app.add_flag("--verbose", verbose, "Log everything");
    // Returns from main() on --help or a bad option, before a game is launched.
    CLI11_PARSE(app, argc, argv);
    Engine::Log::setVerbose(verbose);

    try {
        Player game;
        game.launch(options);
        // The loop ends with the input. Each answer is flushed, because a caller that waits for it
        // before sending the next command would hang on a buffered line.
        for (std::string line; std::getline(std::cin, line);)
            std::cout << runCommand(game, line) << std::endl;
    } catch (const std::exception& error) {
        // An exception out of runCommand() ends the session, its reason kept apart from the
        // answers.
        std::cerr << "latchroom-playtest: " << error.what() << '\n';
        return 1;
    }
}
