#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace engine {

/// The built asset of that relative name, such as "config/kit.json".
std::filesystem::path AssetPath(const std::filesystem::path& name);
/// A file in the player's data folder.
std::filesystem::path DataPath(const std::filesystem::path& name);
/// The folder "assets" beside the running program.
std::filesystem::path DefaultAssetsDir();

/// The assets anywhere below a folder, sorted, named from that folder and without the extension:
/// `ListAssets("models", ".json")` gives "cars/Pickup" and so on.
std::vector<std::string> ListAssets(const std::filesystem::path& folder, std::string_view extension);
/// Throws, naming the asset, when it cannot be read.
std::string ReadAsset(const std::filesystem::path& name);

/// What reading a saved file found. A file that is there but cannot be read may well be readable at the next start,
/// so unlike a damaged one it must not be written over.
struct StoredFile {
    enum class Kind { Read, Missing, NotAFile, Unreadable };

    Kind State = Kind::Missing;
    std::string Contents;
    /// Why it is unreadable.
    std::error_code Error;
};
StoredFile ReadStoredFile(const std::filesystem::path& path);
/// What the path itself is, a link not followed: `not_found` when nothing is there, and `none` with the error when that
/// cannot be learned, which is then no proof that it is missing.
std::filesystem::file_type LinkType(const std::filesystem::path& path, std::error_code& error);

/// Empty when the file is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Writes beside the file, syncs it, renames it and syncs the folder, so that the old or the new contents are always
/// whole, and the new ones stay after a power cut. Makes missing folders, each synced into the one above it. A file
/// system that cannot sync a folder fails nothing: see LogUnsyncableFolder. Throws std::system_error on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);
/// Makes a folder and those missing above it, each synced into the one that holds it, so that a power cut cannot take
/// a file away with its folder. Throws std::system_error on failure, having removed those that it made: the next try
/// makes and syncs them again.
void MakeFolders(const std::filesystem::path& folder);
/// Adds a line at the end of a file of lines, whole or not at all: a last line that a crash cut short goes first.
/// Throws std::system_error on failure.
void AppendLine(const std::filesystem::path& path, std::string_view line);
/// The text up to and with its last line break, which leaves out a last line that was cut short.
std::string_view WholeLines(std::string_view text);
/// Renames a damaged file to "*.damaged", or "*.damaged-2" and so on beside an older one, and logs it.
/// Does nothing when the file is gone. Throws std::system_error on failure, and when it cannot learn whether the file
/// or the name it would take is there: it never renames onto a file.
void SetDamagedFileAside(const std::filesystem::path& path);
/// Renames a file to "*.MARK", or "*.MARK-2" and so on beside an older one, and gives its new path; an empty one when
/// the file is gone. Throws std::system_error on failure.
std::filesystem::path SetFileAside(const std::filesystem::path& path, std::string_view mark);

/// Logs, once a run, that a folder was met whose file system cannot sync it. The writer's thread only notes it, so this
/// is asked on the main thread after each write.
void LogUnsyncableFolder();

/// While one lives, the disk fails as a worn one would: reading the files that it names, or only learning what they
/// are, ends in an I/O error, and syncing the folders that it names gives the answer chosen for them in place of the
/// disk's. It also notes which
/// folders were opened and handed to the sync. For tests of what the game then does.
class DiskFaults {
public:
    DiskFaults();
    ~DiskFaults();
    DiskFaults(const DiskFaults&) = delete;
    DiskFaults& operator=(const DiskFaults&) = delete;

    void FailReads(const std::filesystem::path& file);
    /// Also fails the reads of that file, which begin by learning what it is.
    void FailLookups(const std::filesystem::path& file);
    void FailSyncs(const std::filesystem::path& folder, std::errc answer = std::errc::io_error);
    /// The folders whose own descriptor went to the sync so far, in order.
    std::vector<std::filesystem::path> SyncedFolders() const;

    /// The failure that reading that file meets, if any. From any thread.
    static std::error_code OfRead(const std::filesystem::path& file);
    /// The failure that learning what that file is meets, if any. From any thread.
    static std::error_code OfLookup(const std::filesystem::path& file);
    /// Stands in for fsync on an open folder: gives the answer chosen for it, if any, and otherwise syncs it. Notes the
    /// folder as synced when the descriptor is that folder's. From any thread.
    static int Sync(int handle, const std::filesystem::path& folder);

private:
    struct Fault {
        std::filesystem::path Path;
        std::error_code Answer;
    };

    static std::error_code Find(const std::vector<Fault>& faults, const std::filesystem::path& path);
    static std::error_code OfCurrent(std::vector<Fault> DiskFaults::* faults, const std::filesystem::path& path);

    std::vector<Fault> _reads;
    std::vector<Fault> _lookups;
    std::vector<Fault> _syncs;
    std::vector<std::filesystem::path> _synced;
};

}  // namespace engine
