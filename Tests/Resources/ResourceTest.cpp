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

void checkTexts(const Node& node, const std::string& layout) {
    if (const auto* text = dynamic_cast<const Text*>(&node)) {
        EXPECT_TRUE(Font::covers(text->getText())) << layout << ": " << text->getText();
    }
    for (const auto& child : node.getChildren())
        checkTexts(*child, layout);
}

} // namespace

// A picture or particle file that a layout lacks is a logged error, which fails the test too.
TEST_F(Resources, EveryLayoutLoadsAndEveryPictureDecodesUnderItsBareName) {
    launch();
    const auto files = filesUnder(programFolder() + "../res");
    ASSERT_GT(files.size(), 100);
    for (const auto& file : files) {
        const std::string name = file.filename(), extension = file.extension();
        if (extension == ".csb")
            checkTexts(*loadLayout(name), name);
        if (extension == ".png" || extension == ".jpg" || extension == ".qoi") {
            EXPECT_FALSE(ImageFile::decode(file).pixels.empty()) << file;
        }
        if (extension != ".qoi") {
            std::error_code missing;
            EXPECT_TRUE(std::filesystem::equivalent(Files::find(name), file, missing))
                << file << " is off the search path, or shadowed";
        }
    }
}

TEST_F(Resources, EveryFileThatTheGameNamesExists) {
    // Constants that nothing loads.
    const std::set<std::string> UNREAD{"Drug.csb",
                                       "GameMachineLayer.csb",
                                       "Sentence.csv",
                                       "SpringCase.csb",
                                       "clear.png",
                                       "game_PineCones.png",
                                       "game_player.png",
                                       "game_player1.png",
                                       "game_player2.png",
                                       "game_player_throw.png",
                                       "iconmonstr-handshake-6-240.png",
                                       "title_challenge_en.png",
                                       "title_en.png"};
    launch();
    const std::regex fileName(R"re("([\w-]+\.(png|jpg|plist|csb|csv|ttf))")re");
    std::set<std::string> named;
    for (const auto& source : filesUnder(sourceFolder() + "Classes")) {
        const std::string code = Files::read(source).value();
        for (std::sregex_iterator match(code.begin(), code.end(), fileName), end; match != end; ++match)
            named.insert((*match)[1]);
    }
    ASSERT_GT(named.size(), 100);
    std::erase_if(named, [](const std::string& name) { return !Files::find(name).empty(); });
    EXPECT_EQ(named, UNREAD);
}

TEST_F(Resources, TheFontsHaveEveryCharacterOfTheTextsInTheCode) {
    launch();
    const std::regex literal(R"re("[^"\n]*")re");
    for (const auto& source : filesUnder(sourceFolder() + "Classes")) {
        const std::string code = Files::read(source).value();
        for (std::sregex_iterator match(code.begin(), code.end(), literal), end; match != end; ++match)
            EXPECT_TRUE(Font::covers(match->str())) << source << ": " << match->str();
    }
}
