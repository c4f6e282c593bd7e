#pragma once

#include <filesystem>
#include <optional>
#include <string>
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

/// Empty when the file is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Writes beside the file, syncs and renames, so that the old or the new contents are always whole.
/// Makes missing folders. Throws std::system_error on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace engine
