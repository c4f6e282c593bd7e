/*
 * Reads assets and saved files, and changes saved files in steps ordered against crashes.
 * WriteFileAtomically makes the folders, writes a temporary file, renames it and syncs its folder;
 * AppendLine mends the end of a file before adding to it. ReadStoredFile, LinkType and SyncFolder
 * go through DiskFaults, which can answer in the disk's place. A folder that cannot be synced is
 * noted in unsyncable by the thread that met it and logged later by LogUnsyncableFolder.
 */
#include "engine/data/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <ranges>

#include "engine/core/OnExit.h"
#include "engine/core/World.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Atomic, so that the usual case of no faults is seen without the mutex; the mutex keeps a found
// object alive while its lists are read.
std::atomic<DiskFaults*> currentFaults = nullptr;
std::mutex faultsMutex;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// A write may take only a part or be interrupted by a signal, so it goes on from what was taken.
// On failure errno is left for the caller.
bool WriteAll(int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(file, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Each read starts at the size gathered so far, so contents must come in empty and the
// descriptor's own position doesn't matter. The size from fstat only reserves memory; the end is
// where a read gives 0 bytes.
std::error_code ReadAll(int file, std::string& contents) {
    if (struct stat status{}; fstat(file, &status) == 0) contents.reserve(static_cast<size_t>(status.st_size));
    char buffer[65536];
    while (true) {
        const ssize_t read = pread(file, buffer, sizeof buffer, static_cast<off_t>(contents.size()));
        if (read == 0) return {};
        if (read < 0 && errno != EINTR) return LastError();
        if (read > 0) contents.append(buffer, static_cast<size_t>(read));
    }
}

/// The answers of a file system that cannot sync a folder, rather than of a disk that failed. Its renames are then as
/// safe as it makes them.
bool CannotSyncFolders(std::error_code answer) {
    constexpr std::array Answers{EINVAL, ENOTSUP, EOPNOTSUPP};
    return answer.category() == std::generic_category() && std::ranges::find(Answers, answer.value()) != Answers.end();
}

/// The first folder found that cannot be synced, until it is logged.
struct {
    std::atomic<bool> IsFound = false;
    std::atomic<bool> IsLogged = false;
    std::mutex Mutex;
    fs::path Folder;
    std::error_code Answer;
} unsyncable;

std::error_code SyncFolder(const fs::path& folder) {
    const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return LastError();
    const OnExit closing([handle] { close(handle); });
    // The answer is built before closing runs, since close may change errno.
    const std::error_code answer = DiskFaults::Sync(handle, folder) == 0 ? std::error_code() : LastError();
    if (!CannotSyncFolders(answer)) return answer;
    if (!unsyncable.IsFound) {
        const std::scoped_lock lock(unsyncable.Mutex);
        unsyncable.Folder = folder;
        unsyncable.Answer = answer;
        // Raised last, so whoever sees it finds the folder and the answer already set.
        unsyncable.IsFound = true;
    }
    return {};
}

}  // namespace

fs::path AssetPath(const fs::path& name) {
    return World::Current().Options().AssetsDir / name;
}

fs::path DataPath(const fs::path& name) {
    return World::Current().Options().DataDir / name;
}

fs::path DefaultAssetsDir() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

std::vector<std::string> ListAssets(const fs::path& folder, std::string_view extension) {
    const fs::path root = AssetPath(folder);
    std::vector<std::string> names;
    std::error_code missingFolder;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(root, missingFolder)) {
        if (entry.path().extension() != extension) continue;
        names.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
    std::ranges::sort(names);
    return names;
}

std::string ReadAsset(const fs::path& name) {
    if (auto contents = ReadFile(AssetPath(name))) return std::move(*contents);
    throw std::runtime_error(fmt::format("The asset {} is missing or unreadable", AssetPath(name).string()));
}

StoredFile ReadStoredFile(const fs::path& path) {
    using enum StoredFile::Kind;
    std::error_code error = DiskFaults::OfLookup(path);
    const fs::file_type type = error ? fs::file_type::none : fs::status(path, error).type();
    // Checked before the error, because status can set the error for a missing file too.
    if (type == fs::file_type::not_found) return {};
    if (type != fs::file_type::regular && !error) return {.State = NotAFile};
    if (!error) error = DiskFaults::OfRead(path);
    std::string contents;
    if (!error) {
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0) return {.State = Unreadable, .Error = LastError()};
        error = ReadAll(file, contents);
        close(file);
    }
    if (error) return {.State = Unreadable, .Error = error};
    return {.State = Read, .Contents = std::move(contents)};
}

fs::file_type LinkType(const fs::path& path, std::error_code& error) {
    if ((error = DiskFaults::OfLookup(path))) return fs::file_type::none;
    const fs::file_type type = fs::symlink_status(path, error).type();
    // A missing file is an answer here and not a failure, so a remaining error means that the type
    // is unknown.
    if (type == fs::file_type::not_found) error.clear();
    return type;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    StoredFile file = ReadStoredFile(path);
    if (file.State != StoredFile::Kind::Read) return std::nullopt;
    return std::move(file.Contents);
}

void MakeFolders(const fs::path& folder) {
    std::vector<fs::path> missing;
    std::error_code unknown;
    // Climbs to the first folder that exists; a lookup error ends the climb too. For data/a/b with
    // only data there, missing holds b, then a. The loop below goes backwards: it makes a and
    // syncs data, then makes b and syncs data/a.
    for (fs::path above = folder; !above.empty() && !fs::exists(above, unknown) && !unknown;) {
        missing.push_back(above);
        above = above.parent_path();
    }
    std::vector<fs::path> made;
    try {
        for (const fs::path& path : std::views::reverse(missing)) {
            // False means that the folder exists by now, so it is not this call's to remove.
            if (!fs::create_directory(path)) continue;
            made.push_back(path);
            if (const std::error_code unsynced = SyncFolder(path.parent_path())) {
                throw std::system_error(unsynced, "Cannot sync the folder of " + path.string());
            }
        }
    } catch (const std::system_error&) {
        std::error_code ignored;
        // Deepest first, as remove takes only empty folders. Errors are ignored here so that the
        // caller gets the first one.
        for (const fs::path& path : std::views::reverse(made)) fs::remove(path, ignored);
        throw;
    }
}

void WriteFileAtomically(const fs::path& path, std::string_view contents) {
    MakeFolders(path.parent_path());
    const std::string temporary = path.string() + ".tmp";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // The order matters: the contents must be on the disk before the rename gives them the real
    // name. The first failure stops the chain, so a failed write never reaches the old file.
    const bool isWritten =
        file >= 0 && WriteAll(file, contents) && fsync(file) == 0 && rename(temporary.c_str(), path.c_str()) == 0;
    // Kept now, because close and unlink may overwrite it.
    const int error = errno;
    if (file >= 0) close(file);
    if (!isWritten) {
        unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
    }
    // Until its folder is on the disk, a power cut can undo the rename and bring the old file back.
    if (const std::error_code unsynced = SyncFolder(path.parent_path())) {
        // The rename is already done, so after this failure the path holds the new contents.
        throw std::system_error(unsynced, "Cannot sync the folder of " + path.string());
    }
}

void AppendLine(const fs::path& path, std::string_view line) {
    const int file = open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) throw std::system_error(LastError(), "Cannot open " + path.string());
    const OnExit closing([file] { close(file); });
    struct stat status{};
    // Lets an empty file count as one that ends in a whole line.
    char last = '\n';
    if (fstat(file, &status) != 0 || (status.st_size > 0 && pread(file, &last, 1, status.st_size - 1) != 1)) {
        throw std::system_error(LastError(), "Cannot read " + path.string());
    }
    off_t whole = status.st_size;
    if (last != '\n') {
        std::string contents;
        if (const std::error_code error = ReadAll(file, contents)) {
            throw std::system_error(error, "Cannot read " + path.string());
        }
        // Whole lines "ab" and "cd" and a cut "ef" make 8 bytes, of which 6 are kept. O_APPEND
        // then writes at the new end.
        whole = static_cast<off_t>(WholeLines(contents).size());
        if (ftruncate(file, whole) != 0) throw std::system_error(LastError(), "Cannot mend " + path.string());
    }
    const std::string written = std::string(line) + '\n';
    if (!WriteAll(file, written)) {
        const std::error_code error = LastError();
        // A full disk takes part of the line. Taking it back keeps the next line from being joined to it.
        const bool isTakenBack = ftruncate(file, whole) == 0;
        throw std::system_error(error, (isTakenBack ? "Cannot append to " : "Cut short a line of ") + path.string());
    }
}

std::string_view WholeLines(std::string_view text) {
    // Without a line break rfind gives npos, and npos + 1 wraps to 0, so the result is empty.
    return text.substr(0, text.rfind('\n') + 1);
}

void SetDamagedFileAside(const fs::path& path) {
    const fs::path aside = SetFileAside(path, "damaged");
    if (!aside.empty()) Log::Info("The damaged {} is kept as {}", path.filename().string(), aside.filename().string());
}

fs::path SetFileAside(const fs::path& path, std::string_view mark) {
    std::error_code error;
    // Whatever cannot be looked at is left as it is.
    const auto isThere = [&error](const fs::path& name) {
        // Links are not followed, so a link to nothing counts as there and its name is not taken.
        if (LinkType(name, error) == fs::file_type::not_found) return false;
        if (error) throw std::system_error(error, "Cannot learn what " + name.string() + " is");
        return true;
    };
    if (!isThere(path)) return {};
    fs::path aside = fmt::format("{}.{}", path.string(), mark);
    for (int number = 2; isThere(aside); ++number) aside = fmt::format("{}.{}-{}", path.string(), mark, number);
    // An existing target would be replaced without a word, which is why a free name is sought
    // first.
    if (rename(path.c_str(), aside.c_str()) != 0) {
        throw std::system_error(LastError(), "Cannot rename " + path.string() + " to " + aside.string());
    }
    return aside;
}

void LogUnsyncableFolder() {
    if (!unsyncable.IsFound || unsyncable.IsLogged.exchange(true)) return;
    const std::scoped_lock lock(unsyncable.Mutex);
    Log::Warning("The file system of {} cannot sync a folder ({}), so a power cut may undo the latest saves",
                 unsyncable.Folder.string(), unsyncable.Answer.message());
}

DiskFaults::DiskFaults() {
    const std::scoped_lock lock(faultsMutex);
    if (currentFaults) throw std::logic_error("Only one DiskFaults may live at a time");
    currentFaults = this;
}

DiskFaults::~DiskFaults() {
    const std::scoped_lock lock(faultsMutex);
    currentFaults = nullptr;
}

void DiskFaults::FailReads(const fs::path& file) {
    const std::scoped_lock lock(faultsMutex);
    _reads.push_back({file.lexically_normal(), std::make_error_code(std::errc::io_error)});
}

void DiskFaults::FailLookups(const fs::path& file) {
    // FailReads takes the mutex itself, so it has to run before the lock below: one thread cannot
    // lock a std::mutex twice.
    FailReads(file);
    const std::scoped_lock lock(faultsMutex);
    _lookups.push_back({file.lexically_normal(), std::make_error_code(std::errc::io_error)});
}

void DiskFaults::FailSyncs(const fs::path& folder, std::errc answer) {
    const std::scoped_lock lock(faultsMutex);
    _syncs.push_back({folder.lexically_normal(), std::make_error_code(answer)});
}

std::vector<fs::path> DiskFaults::SyncedFolders() const {
    const std::scoped_lock lock(faultsMutex);
    return _synced;
}

std::error_code DiskFaults::OfRead(const fs::path& file) {
    return OfCurrent(&DiskFaults::_reads, file);
}

std::error_code DiskFaults::OfLookup(const fs::path& file) {
    return OfCurrent(&DiskFaults::_lookups, file);
}

std::error_code DiskFaults::OfCurrent(std::vector<Fault> DiskFaults::* faults, const fs::path& path) {
    // The game itself never makes one: this is all it costs.
    if (!currentFaults) return {};
    const std::scoped_lock lock(faultsMutex);
    // Looked at again under the lock, as the object may have ended since the first look.
    return currentFaults ? Find(currentFaults.load()->*faults, path) : std::error_code();
}

int DiskFaults::Sync(int handle, const fs::path& folder) {
    if (!currentFaults) return fsync(handle);
    std::error_code chosen;
    {
        const std::scoped_lock lock(faultsMutex);
        if (DiskFaults* faults = currentFaults) {
            // Only a descriptor of that very folder counts as its sync.
            struct stat opened{}, named{};
            // Compares device and inode, which name the same folder however its path is spelled.
            const bool isFolder = fstat(handle, &opened) == 0 &&
                                  stat(folder.empty() ? "." : folder.c_str(), &named) == 0 &&
                                  opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
            if (isFolder) faults->_synced.push_back(folder.lexically_normal());
            chosen = Find(faults->_syncs, folder);
        }
    }
    if (!chosen) return fsync(handle);
    // Fails just as fsync would, so SyncFolder reads the chosen answer from errno.
    errno = chosen.value();
    return -1;
}

std::error_code DiskFaults::Find(const std::vector<Fault>& faults, const fs::path& path) {
    // Both sides are normalised, so "saves/./a" matches "saves/a", but links are not resolved. The
    // first fault added for a path wins.
    const auto fault = std::ranges::find(faults, path.lexically_normal(), &Fault::Path);
    return fault == faults.end() ? std::error_code() : fault->Answer;
}

}  // namespace engine
