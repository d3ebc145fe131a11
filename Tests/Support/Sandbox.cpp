/*
 * Gives each test a fresh directory, points the engine's files at it and gathers the errors
 * logged, which the test must have taken by its end. inOwnProcess() forks, and the exit status
 * brings the result back: 0 for success, KILLED for kill(), anything else for a failure. Files
 * that the child writes stay for the parent, while its changes to memory are lost.
 */
#include "Tests/Support/Sandbox.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/CommitWriter.h"
#include "Engine/Storage/Files.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace Engine;

namespace {

// Has to differ from 0 and 1, the statuses that HasFailure() gives.
constexpr int KILLED = 77;

} // namespace

SandboxTest::SandboxTest() {
    // In memory where possible: every save waits for the disk.
    std::string name =
        (::access("/dev/shm", W_OK) == 0 ? "/dev/shm/" : testing::TempDir()) + "latchroom-XXXXXX";
    // mkdtemp() puts the real name in place of the X's, inside the string's own buffer.
    if (!::mkdtemp(name.data()))
        throw std::runtime_error("cannot make " + name);
    dataDir_ = name + "/";
    Files::setWritableDirectory(dataDir_);
    // So that what a test reads after a deed is its save, and a kill falls on the same operation every run.
    CommitWriter::waitForEachCommit(true);
    Log::setSink([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error)
            errors_.emplace_back(line);
        if (keepsLog_)
            log_.emplace_back(line);
    });
}

SandboxTest::~SandboxTest() {
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
    // The sink holds `this`, so it has to go before the object does.
    Log::setSink({});
    std::filesystem::remove_all(dataDir_);
}

void SandboxTest::writeFile(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories(std::filesystem::path(dataDir_ + name).parent_path());
    std::ofstream(dataDir_ + name, std::ios::binary) << bytes;
}

std::string SandboxTest::readFile(const std::string& name) const {
    return Files::read(dataDir_ + name).value_or("");
}

std::vector<std::string> SandboxTest::takeLog() {
    return std::exchange(log_, {});
}

void SandboxTest::keepLog() {
    keepsLog_ = true;
    Log::setVerbose(true);
}

std::vector<std::string> SandboxTest::takeErrors() {
    return std::exchange(errors_, {});
}

bool SandboxTest::inOwnProcess(const std::function<void()>& body) {
    // Output still buffered would be copied by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            body();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // The child checks its own list, which the parent never sees.
        EXPECT_THAT(takeErrors(), testing::IsEmpty());
        std::fflush(nullptr);
        ::_exit(HasFailure());
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    const bool killed = WIFEXITED(status) && WEXITSTATUS(status) == KILLED;
    EXPECT_TRUE(status == 0 || killed) << "the other process failed, with status " << status;
    return !killed;
}

void SandboxTest::kill() {
    std::fflush(nullptr);
    ::_exit(HasFailure() ? 1 : KILLED);
}
