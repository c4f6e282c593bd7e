/*
 * Checks names taken from the configuration while it is being loaded, and hands them back
 * unchanged so that a call can stand inside an initializer.
 */
#include "model/config/AssetNames.h"

#include "engine/data/Files.h"
#include "engine/localization/Localization.h"

namespace model {

std::string CheckedSprite(const Json& json, std::string name) {
    json.Check(std::filesystem::exists(AssetPath(fmt::format("sprites/{}.png", name))),
               fmt::format("there is no sprite named '{}'", name));
    return name;
}

std::string CheckedTerm(const Json& json, std::string key) {
    json.Check(Localization::Get().HasTerm(key), fmt::format("there is no text for '{}'", key));
    return key;
}

}  // namespace model
