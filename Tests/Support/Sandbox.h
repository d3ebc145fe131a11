#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

// A test with an empty writable directory of its own. It fails if an error is logged that it does not take.
class SandboxTest : public testing::Test {
protected:
    SandboxTest();
    ~SandboxTest() override;

    // Ends with a slash.
    const std::string& dataDir() const { return dataDir_; }
    void writeFile(const std::string& name, const std::string& bytes) const;
    // Empty if it is not there.
    std::string readFile(const std::string& name) const;

    // The errors logged since the last call.
    std::vector<std::string> takeErrors();
    // Every line logged since keepLog(), the chatty ones included.
    void keepLog();
    std::vector<std::string> takeLog();

    // Runs the body in a copy of this process, which then dies without tidying up. A test that restarts the
    // game plays each run but the last in here. Failures in the body fail the test. The result is false if
    // the body called kill().
    bool inOwnProcess(const std::function<void()>& body);
    [[noreturn]] void kill();

private:
    std::string dataDir_;
    std::vector<std::string> errors_, log_;
    bool keepsLog_ = false;
};
