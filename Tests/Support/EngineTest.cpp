/*
 * Runs the engine on an empty scene and gives tests the means to step it, touch it, read its
 * pixels and load layouts. Nothing moves by itself: time passes only through frames().
 */
#include "Tests/Support/EngineTest.h"

#include "Engine/Backend/Screenshot.h"
#include "Tests/Support/Folders.h"
#include "Tools/Export/Build.h"

using namespace Engine;

EngineTest::EngineTest() {
    // The data directory comes first, so a file that a test writes is found before one of the same
    // name in the game's resources.
    Files::addSearchPath(dataDir());
    Files::addSearchPath(programFolder() + "../res");
    Font::setFallbacks({"mgenplus-1c-regular.ttf", "NanumBarunGothic.ttf"});
    const auto first = make<Scene>();
    scene = first;
    director.runScene(first);
    frames(1);
}

EngineTest::~EngineTest() {
    director.shutDown();
}

void EngineTest::frames(int count) {
    // Each step is a fixed sixtieth of a second, so 60 frames are one second however long they
    // take to run.
    while (count-- > 0)
        director.step(1.0 / 60);
}

void EngineTest::tap(Vec2 point) {
    director.touch(TouchPhase::Began, point);
    director.touch(TouchPhase::Ended, point);
}

Color EngineTest::pixelAt(int x, int y) {
    const Image screen = takeScreenshot();
    // y counts up from the bottom, while the picture's rows run from the top: y = 0 reads row
    // height - 1.
    return screen.pixels.at((screen.height - 1 - y) * screen.width + x);
}

std::vector<std::string> EngineTest::exportSources() {
    // The folder is made even if the test has written no props, so the export is given one that
    // exists.
    std::filesystem::create_directories(dataDir() + "source/props");
    const auto result =
        Export::build(dataDir() + "source/res", Export::Props(dataDir() + "source/props"), dataDir(), 1);
    exported = result.exported;
    return result.errors;
}

Node* EngineTest::addLayout(const std::string& elements) {
    writeFile("source/res/Test.svg", "<svg viewBox='0 0 640 1136'>" + elements + "</svg>");
    EXPECT_THAT(exportSources(), testing::IsEmpty());
    const auto root = loadLayout("Test.csb");
    scene->addChild(root);
    return root;
}
