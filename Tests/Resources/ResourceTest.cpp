/*
 * Holds the resource folder and the quoted strings in the game's source against each other: files
 * must load and be found by bare name, names in the source must exist, and the fonts must be able
 * to draw the texts. The source is read as plain text and searched with regular expressions, so a
 * string in a comment counts like one in code. Each test calls launch() before it uses the
 * engine's lookups. Apart from the guards on the number of files or names, the checks are EXPECTs,
 * so one run can list several failures.
 */
#include "Engine/Backend/ImageFile.h"
#include "Engine/Layout/Layout.h"
#include "Engine/Storage/Files.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/Folders.h"
#include "Tests/Support/GameTest.h"

#include <regex>
#include <set>

using namespace Engine;
using Resources = GameTest;

namespace {

// Walks the tree depth first and tests the nodes that are Text; the layout's name serves only to
// label a failure.
void checkTexts(const Node& node, const std::string& layout) {
    if (const auto* text = dynamic_cast<const Text*>(&node)) {
        EXPECT_TRUE(Font::covers(text->getText())) << layout << ": " << text->getText();
    }
    // Children of a Text node are visited too, so a text nested in another one is not missed.
    for (const auto& child : node.getChildren())
        checkTexts(*child, layout);
}

} // namespace

// A picture or particle file that a layout lacks is a logged error, which fails the test too.
TEST_F(Resources, EveryLayoutLoadsAndEveryPictureDecodesUnderItsBareName) {
    launch();
    const auto files = filesUnder(programFolder() + "../res");
    // Without this guard an empty or misplaced folder would let the loop below pass with nothing
    // checked.
    ASSERT_GT(files.size(), 100);
    for (const auto& file : files) {
        const std::string name = file.filename(), extension = file.extension();
        if (extension == ".csb")
            checkTexts(*loadLayout(name), name);
        // Decoding takes the full path, so it tests this very file and not whichever one the
        // search path yields for its name.
        if (extension == ".png" || extension == ".jpg" || extension == ".qoi") {
            EXPECT_FALSE(ImageFile::decode(file).pixels.empty()) << file;
        }
        if (extension != ".qoi") {
            std::error_code missing;
            // Compares the identity of the files, not the spelling of their paths, so the "../" in
            // the folder does not matter. If two folders hold the same name, find can return only
            // one of them and the other fails here. The error_code overload gives false for a path
            // that does not exist, where the plain one would throw and end the loop.
            EXPECT_TRUE(std::filesystem::equivalent(Files::find(name), file, missing))
                << file << " is off the search path, or shadowed";
        }
    }
}

TEST_F(Resources, EveryFileThatTheGameNamesExists) {
    // Constants that nothing loads, for files that the game does not ship.
    const std::set<std::string> UNREAD{"Cookie.jpg",
                                       "DialogBox.csb",
                                       "Drug.csb",
                                       "GameMachineLayer.csb",
                                       "OsakaMono.ttf",
                                       "Receipt_ex.jpg",
                                       "Receipt_ex2.jpg",
                                       "Sentence.csv",
                                       "Snowglobe.jpg",
                                       "SpringCase.csb",
                                       "ball.png",
                                       "batsu.png",
                                       "burst.plist",
                                       "clear.png",
                                       "fire_stone.plist",
                                       "fireflower.plist",
                                       "game_PineCones.png",
                                       "game_player.png",
                                       "game_player1.png",
                                       "game_player2.png",
                                       "game_player_throw.png",
                                       "gauge.plist",
                                       "icon_restart.png",
                                       "icon_volume_off.png",
                                       "icon_volume_on.png",
                                       "iconmonstr-handshake-6-240.png",
                                       "maru.png",
                                       "match.plist",
                                       "name_off.png",
                                       "name_on.png",
                                       "ninja_smoke.plist",
                                       "snow.plist",
                                       "snow_curtain.plist",
                                       "snow_window.plist",
                                       "spark.plist",
                                       "steam_kettle.plist",
                                       "stove.plist",
                                       "titleBack.jpg",
                                       "title_challenge_en.png",
                                       "title_credit.jpg",
                                       "title_en.png",
                                       "title_lightup.png",
                                       "title_zoom.jpg"};
    launch();
    // Matches only when the whole literal is a bare file name: "ball.png" does, while a name with
    // a folder or a format placeholder in it does not. Group 1 is the name without its quotes. The
    // pattern itself contains a parenthesis followed by a quote, hence the re delimiter on the raw
    // string.
    const std::regex fileName(R"re("([\w-]+\.(png|jpg|plist|csb|csv|ttf))")re");
    std::set<std::string> named;
    for (const auto& source : filesUnder(sourceFolder() + "Classes")) {
        // The match iterators point into this string, so it has to be a named variable that
        // outlives the loop.
        const std::string code = Files::read(source).value();
        for (std::sregex_iterator match(code.begin(), code.end(), fileName), end; match != end; ++match)
            named.insert((*match)[1]);
    }
    ASSERT_GT(named.size(), 100);
    // Drops the names that are found, which leaves those that are missing.
    std::erase_if(named, [](const std::string& name) { return !Files::find(name).empty(); });
    // Equality works both ways: a newly missing file fails, and so does an entry of the list that
    // now exists or that the source no longer names.
    EXPECT_EQ(named, UNREAD);
}

TEST_F(Resources, TheFontsHaveEveryCharacterOfTheTextsInTheCode) {
    launch();
    // A literal runs from one quote to the next on the same line. The match keeps its quotes, so
    // the fonts must cover that character as well, and an escape such as \n is checked as the two
    // characters typed.
    const std::regex literal(R"re("[^"\n]*")re");
    for (const auto& source : filesUnder(sourceFolder() + "Classes")) {
        const std::string code = Files::read(source).value();
        for (std::sregex_iterator match(code.begin(), code.end(), literal), end; match != end; ++match)
            EXPECT_TRUE(Font::covers(match->str())) << source << ": " << match->str();
    }
}
