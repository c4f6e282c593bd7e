#include "engine/data/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

#include "engine/core/OnExit.h"
#include "engine/core/World.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::atomic<DiskFaults*> currentFaults = nullptr;
std::mutex faultsMutex;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

bool WriteAll(int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(file, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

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

std::error_code SyncFolder(const fs::path& folder) {
    if (const std::error_code fault = DiskFaults::OfSync(folder)) return fault;
    const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return LastError();
    // A file system that cannot sync a folder says so with EINVAL; its renames are as safe as it makes them.
    const std::error_code error = fsync(handle) == 0 || errno == EINVAL ? std::error_code() : LastError();
    close(handle);
    return error;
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
    std::error_code error;
    const fs::file_type type = fs::status(path, error).type();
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

std::optional<std::string> ReadFile(const fs::path& path) {
    StoredFile file = ReadStoredFile(path);
    if (file.State != StoredFile::Kind::Read) return std::nullopt;
    return std::move(file.Contents);
}

void WriteFileAtomically(const fs::path& path, std::string_view contents) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    const std::string temporary = path.string() + ".tmp";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool isWritten =
        file >= 0 && WriteAll(file, contents) && fsync(file) == 0 && rename(temporary.c_str(), path.c_str()) == 0;
    const int error = errno;
    if (file >= 0) close(file);
    if (!isWritten) {
        unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
    }
    // Until its folder is on the disk, a power cut can undo the rename and bring the old file back.
    if (const std::error_code unsynced = SyncFolder(path.parent_path())) {
        throw std::system_error(unsynced, "Cannot sync the folder of " + path.string());
    }
}

void AppendLine(const fs::path& path, std::string_view line) {
    const int file = open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) throw std::system_error(LastError(), "Cannot open " + path.string());
    const OnExit closing([file] { close(file); });
    struct stat status{};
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
    return text.substr(0, text.rfind('\n') + 1);
}

void SetDamagedFileAside(const fs::path& path) {
    const fs::path aside = SetFileAside(path, "damaged");
    if (!aside.empty()) Log::Info("The damaged {} is kept as {}", path.filename().string(), aside.filename().string());
}

fs::path SetFileAside(const fs::path& path, std::string_view mark) {
    if (!fs::exists(fs::symlink_status(path))) return {};
    fs::path aside = fmt::format("{}.{}", path.string(), mark);
    for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.{}-{}", path.string(), mark, number);
    fs::rename(path, aside);
    return aside;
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
    _reads.push_back(file.lexically_normal());
}

void DiskFaults::FailSyncs(const fs::path& folder) {
    const std::scoped_lock lock(faultsMutex);
    _syncs.push_back(folder.lexically_normal());
}

std::error_code DiskFaults::Find(Paths DiskFaults::* paths, const fs::path& path) {
    // The game itself never makes one: this is all it costs.
    if (!currentFaults) return {};
    const std::scoped_lock lock(faultsMutex);
    const DiskFaults* faults = currentFaults;
    const bool fails = faults && std::ranges::find(faults->*paths, path.lexically_normal()) != (faults->*paths).end();
    return fails ? std::make_error_code(std::errc::io_error) : std::error_code();
}

}  // namespace engine
