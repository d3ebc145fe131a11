#pragma once

#include "Manager/Shorthand.h"
#include "Tests/Support/Sandbox.h"
#include "Tools/Playtest/Player.h"

// Progress to start from. The tutorial always counts as seen.
struct Save {
    std::vector<ConditionType> complete;
    std::vector<ItemType> held; // got and not used; the animals found too
    std::vector<ItemType> used;
};

// A test that plays the real game. Read its progress with isComplate, isGet and isUse.
class GameTest : public SandboxTest, public Player {
protected:
    ~GameTest() override { quit(); }

    // The tables of that progress, by their file names.
    static std::map<std::string, std::string> tablesOf(const Save& save);
    // Writes them as the game saves them, as its only save.
    void writeSave(const Save& save) const;
    // The same as a game that kept no record of its saves.
    void writeLegacySave(const Save& save) const;
    // The same on top of a finished escape, as the ending leaves it: the hunt is on. Items of the escape that
    // are held were left over from it.
    void writeHuntSave(Save save = {}) const;

    // Launches from whatever is saved, and stays at the title.
    void launch(const std::string& language = "en", uint32_t seed = 1);
    // Launches from whatever is saved, and enters the room.
    void resume(const std::string& language = "en", uint32_t seed = 1);
    void start(const Save& save = {}, const std::string& language = "en", uint32_t seed = 1);
    void startHunt(const Save& save = {}, const std::string& language = "en");

    // Visible with all its ancestors, and neither it nor an ancestor that fades it is transparent.
    bool isShown(std::string_view path) const;
    // The numbers, from 1 to `count`, that make the path of a shown node when added to the prefix: "14".
    std::string shownNumbers(const std::string& prefix, int count) const;
    // Presses the top view's keys, one for each digit, without waiting between them.
    void pressKeys(std::string_view keys);
    // These forget both the sounds and the host's calls so far.
    std::vector<std::string> takeSounds() { return takeCalls().sounds; }
    std::vector<std::string> takeHostMethods();
    std::vector<int> takeAdvertPanels();
};
