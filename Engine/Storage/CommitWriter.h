#pragma once

#include "Engine/Storage/CommitStore.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

// Makes a store's commits on a thread of its own, so that the thread that asks for one never waits for the
// disk. They are made one at a time, in the order asked for; one asked for while another is being made waits
// for it, and gives way to any asked for after it, since only the newest state matters. Nothing else may use
// the store while a commit is asked for and not yet made.
class CommitWriter {
public:
    explicit CommitWriter(CommitStore& store) : store_(store) {}
    CommitWriter(const CommitWriter&) = delete;
    // Waits for the last commit.
    ~CommitWriter();

    void commit(std::map<std::string, std::string> files, std::string version);
    // Returns once every commit asked for is made or has failed.
    void wait();
    // Whether none is being made or waits to be.
    bool isIdle();
    // What made each commit fail since the last call, in the words of strerror.
    std::vector<std::string> takeFailures();

    // For tests whose kills must fall on the same operation in every run: each commit, still made on the
    // writer's thread, is waited for.
    static void waitForEachCommit(bool waits);

private:
    struct Work {
        std::map<std::string, std::string> files;
        std::string version;
    };
    // Its thread and what it shares with it. A process forked from one that had a thread has none, and
    // leaves the parent's to it.
    struct Thread {
        std::mutex mutex;
        std::condition_variable changed;
        std::optional<Work> pending;
        bool busy = false, stopping = false;
        std::vector<std::string> failures;
        int process = 0;
        std::thread thread;
    };

    Thread& thread();
    void run(Thread& shared);

    CommitStore& store_;
    std::unique_ptr<Thread> thread_;
};

} // namespace Engine
