/*
 * Queues file changes for a worker thread and brings their results back to the thread that calls
 * Report. A job waits in _waiting, is performed without the lock, moves to _done and is reported
 * at the end of a frame or in Finish. While the application is suspended or quitting, Start first
 * empties the queue and then does the job itself.
 */
#include "engine/data/FileWriter.h"

#include "engine/data/Files.h"
#include "engine/platform/Lifecycle.h"

namespace engine {

// The thread is declared last, so the mutex and the queues exist before Work starts and outlast
// it.
FileWriter::FileWriter() : _thread(std::bind_front(&FileWriter::Work, this)) {
    World::At(Phase::Destruction).Subscribe(this, &FileWriter::Report);
    Lifecycle::Get().PauseChanged.Subscribe(this, &FileWriter::Finish);
    World::Current().Quitting.Subscribe(this, [this] {
        // Set first, so that a write asked by a callback in this Finish is done on the spot.
        _isQuitting = true;
        Finish();
    });
}

void FileWriter::Write(std::filesystem::path path, std::string contents, const Tracked& owner, Callback onDone) {
    auto change = [path, contents = std::move(contents)] { WriteFileAtomically(path, contents); };
    Start({std::move(change), std::move(path), owner.GetLifeline(), std::move(onDone)});
}

void FileWriter::Change(std::function<void()> change, const Tracked& owner, Callback onDone) {
    Start({std::move(change), {}, owner.GetLifeline(), std::move(onDone)});
}

void FileWriter::Start(Job job) {
    if (FileWriter* writer = World::Find<FileWriter>()) {
        if (!writer->_isQuitting && !Lifecycle::Get().IsSuspended()) return writer->Enqueue(std::move(job));
        writer->Finish();
    }
    job.Perform();
    job.Report();
}

void FileWriter::WaitForDisk() {
    if (FileWriter* writer = World::Find<FileWriter>(); writer && _waitsForDisk) writer->Finish();
}

void FileWriter::Enqueue(Job job) {
    const std::scoped_lock lock(_mutex);
    // A dragged slider asks faster than the disk writes. Only the last in line may go, or the order would change.
    const bool isReplaced = !job.Replaced.empty() && _waiting.size() > 1 && _waiting.back().Replaced == job.Replaced;
    if (isReplaced) _waiting.pop_back();
    _waiting.push_back(std::move(job));
    _changed.notify_all();
}

void FileWriter::Work(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    // A stop ends the loop only when nothing waits, so queued jobs are still done.
    while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); })) {
        // The reference holds while unlocked: Enqueue touches only the back and never removes the
        // first job.
        Job& job = _waiting.front();
        lock.unlock();
        job.Perform();
        lock.lock();
        _done.push_back(std::move(job));
        _waiting.pop_front();
        _changed.notify_all();
    }
}

void FileWriter::Finish() {
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _waiting.empty(); });
    }
    Report();
}

void FileWriter::Report() {
    std::unique_lock lock(_mutex);
    // Callbacks run unlocked, since they may ask for further writes, which take the mutex.
    const std::vector<Job> done = std::exchange(_done, {});
    lock.unlock();
    for (const Job& job : done) job.Report();
}

void FileWriter::Job::Perform() {
    try {
        Change();
    } catch (const std::system_error& error) {
        Failure = error;
    }
}

void FileWriter::Job::Report() const {
    LogUnsyncableFolder();
    if (Owner.IsAlive()) OnDone(Failure ? &*Failure : nullptr);
}

}  // namespace engine
