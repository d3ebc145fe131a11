/*
 * Reads a file, a folder, a pipe and a missing name, and checks the content or the reason that
 * errno stands for.
 */
#include "Engine/Storage/Files.h"
#include "Tests/Support/Sandbox.h"

#include <sys/stat.h>

#include <filesystem>

using namespace Engine;
using FileReads = SandboxTest;

// Nothing but a regular file is ever opened, so a pipe cannot keep the game waiting for a writer.
TEST_F(FileReads, TakeRegularFilesUpToALimitAndSayWhatIsWrongWithTheRest) {
    writeFile("four", "1234");
    std::filesystem::create_directory(dataDir() + "folder");
    ASSERT_EQ(::mkfifo((dataDir() + "pipe").c_str(), 0644), 0);
    // The limit is inclusive: four bytes pass at 4 and are refused at 3.
    EXPECT_EQ(Files::read(dataDir() + "four", 4), "1234");
    EXPECT_EQ(Files::find(dataDir() + "four"), dataDir() + "four");

    const std::pair<const char*, const char*> REFUSED[] = {
        {"none", "is missing"}, {"folder", "is a folder, not a file"}, {"pipe", "is not a regular file"}};
    for (const auto& [name, fault] : REFUSED) {
        EXPECT_EQ(Files::read(dataDir() + name), std::nullopt) << name;
        // The reason is taken from errno, so no call that sets it may come between the failed read
        // and this.
        EXPECT_EQ(Files::whatIsWrong(errno), fault);
        EXPECT_EQ(Files::find(dataDir() + name), "") << name;
    }
    EXPECT_EQ(Files::read(dataDir() + "four", 3), std::nullopt);
    EXPECT_EQ(Files::whatIsWrong(errno), "is too large");
}
