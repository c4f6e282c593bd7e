#include "engine/data/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/World.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool WriteAll(int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(file, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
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

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string contents(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return contents;
}

void WriteFileAtomically(const fs::path& path, std::string_view contents) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    const std::string temporary = path.string() + ".tmp";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool isWritten =
        file >= 0 && WriteAll(file, contents) && fsync(file) == 0 && rename(temporary.c_str(), path.c_str()) == 0;
    const int error = errno;
    if (file >= 0) close(file);
    if (isWritten) return;
    unlink(temporary.c_str());
    throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
}

}  // namespace engine
