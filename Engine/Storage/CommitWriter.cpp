/*
 * Hands commits to a background thread that the first commit starts. commit() puts its work in a
 * one-place slot under the mutex, run() takes it out and makes the commit with the mutex free, and
 * wait() and the destructor sleep until that is done. One condition variable serves both sides.
 * The thread is tied to the process that started it, so each entry point compares process numbers
 * first.
 */
#include "Engine/Storage/CommitWriter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace Engine {
namespace {

bool waitsForEachCommit = false;

} // namespace

void CommitWriter::waitForEachCommit(bool waits) {
    waitsForEachCommit = waits;
}

CommitWriter::~CommitWriter() {
    if (!thread_ || thread_->process != ::getpid()) {
        (void)thread_.release(); // a parent's thread, which this process does not have
        return;
    }
    {
        const std::lock_guard lock(thread_->mutex);
        thread_->stopping = true;
    }
    thread_->changed.notify_all();
    thread_->thread.join();
}

CommitWriter::Thread& CommitWriter::thread() {
    if (thread_ && thread_->process == ::getpid())
        return *thread_;
    (void)thread_.release();
    // The old state is let go rather than destroyed, because destroying a joinable std::thread
    // ends the program.
    thread_ = std::make_unique<Thread>();
    thread_->process = ::getpid();
    thread_->thread = std::thread([this, &shared = *thread_] { run(shared); });
    return *thread_;
}

void CommitWriter::run(Thread& shared) {
    std::unique_lock lock(shared.mutex);
    for (;;) {
        shared.changed.wait(lock, [&] { return shared.pending || shared.stopping; });
        // Stopping ends the loop only when the slot is empty, so a commit still pending at
        // destruction is made first.
        if (!shared.pending)
            return;
        const Work work = *std::exchange(shared.pending, std::nullopt);
        // Set under the same lock that emptied the slot; otherwise wait() could find neither and
        // return too early.
        shared.busy = true;
        lock.unlock();
        const bool made = store_.commit(work.files, work.version);
        // Turned into words before the lock is taken again, which could change errno.
        const std::string failure = made ? "" : std::strerror(errno);
        lock.lock();
        if (!made)
            shared.failures.push_back(failure);
        shared.busy = false;
        shared.changed.notify_all();
    }
}

void CommitWriter::commit(std::map<std::string, std::string> files, std::string version) {
    Thread& shared = thread();
    {
        const std::lock_guard lock(shared.mutex);
        // Overwrites work that the thread has not taken yet.
        shared.pending = Work{std::move(files), std::move(version)};
    }
    shared.changed.notify_all();
    if (waitsForEachCommit)
        wait();
}

void CommitWriter::wait() {
    if (!thread_ || thread_->process != ::getpid())
        return;
    std::unique_lock lock(thread_->mutex);
    thread_->changed.wait(lock, [&] { return !thread_->pending && !thread_->busy; });
}

bool CommitWriter::isIdle() {
    if (!thread_ || thread_->process != ::getpid())
        return true;
    const std::lock_guard lock(thread_->mutex);
    return !thread_->pending && !thread_->busy;
}

std::vector<std::string> CommitWriter::takeFailures() {
    if (!thread_ || thread_->process != ::getpid())
        return {};
    const std::lock_guard lock(thread_->mutex);
    return std::exchange(thread_->failures, {});
}

} // namespace Engine
