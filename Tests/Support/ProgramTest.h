#pragma once

#include "Tests/Support/Folders.h"
#include "Tests/Support/GameTest.h"

#include <cstdlib>

// A test that runs the real programs.
class ProgramTest : public GameTest {
protected:
    // In the data directory, with no sound card. The output goes to `output`.
    int run(const std::string& script) {
        writeFile("script.sh", script);
        // The display's drivers keep memory to the end; the other tests look for leaks of our own.
        const std::string command = "cd '" + dataDir() + "' && PATH='" + programFolder() + "':$PATH" +
                                    " ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=none XDG_RUNTIME_DIR=$PWD" +
                                    " env -u DISPLAY -u WAYLAND_DISPLAY bash script.sh >output.txt 2>&1";
        const int status = std::system(command.c_str());
        output = readFile("output.txt");
        return status;
    }

    std::string output;
};
