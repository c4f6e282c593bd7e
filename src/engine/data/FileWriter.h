#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/core/World.h"

namespace engine {

/// Replaces files atomically and in the order asked, on a thread of its own: a sync can take longer than a frame.
class FileWriter : public System {
public:
    /// Gets the failure, or null when the file is on the disk.
    using Callback = std::function<void(const std::system_error*)>;

    FileWriter();

    /// The callback comes at the end of a frame, if its owner still lives. The write and the callback are done on the
    /// spot while the application is suspended or quitting, and so may be ended at any moment; also in a world without
    /// a FileWriter, whose simulated clock would run away from the disk.
    static void Write(std::filesystem::path path, std::string contents, const Tracked& owner, Callback onDone);
    /// Like Write, for another change to files that must keep its place among the writes, such as an append. The
    /// change runs on the writer's thread and throws std::system_error on failure.
    static void Change(std::function<void()> change, const Tracked& owner, Callback onDone);
    /// Returns when every write so far is done and reported.
    static void WaitForDisk();

    /// While one lives, WaitForDisk returns at once. For a burst of saves that nobody paid for: they still start now
    /// and keep their order, but cost the frame nothing. Never hold one across a task's wait.
    class NoWaiting {
    public:
        NoWaiting() : _wasWaiting(std::exchange(_waitsForDisk, false)) {}
        ~NoWaiting() { _waitsForDisk = _wasWaiting; }
        NoWaiting(const NoWaiting&) = delete;
        NoWaiting& operator=(const NoWaiting&) = delete;

    private:
        bool _wasWaiting;
    };

private:
    struct Job {
        void Perform();
        void Report() const;

        std::function<void()> Change;
        /// Empty unless the change replaces the whole file: only then may a later one make it unnecessary.
        std::filesystem::path Replaced;
        Lifeline Owner;
        Callback OnDone;
        std::optional<std::system_error> Failure;
    };

    static void Start(Job job);
    void Enqueue(Job job);
    void Work(std::stop_token stop);
    void Finish();
    void Report();

    static inline bool _waitsForDisk = true;

    bool _isQuitting = false;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    /// The first is being written.
    std::deque<Job> _waiting;
    std::vector<Job> _done;
    std::jthread _thread;
};

}  // namespace engine
