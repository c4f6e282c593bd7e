#pragma once

#include <map>
#include <string>

#include "engine/data/Json.h"
#include "engine/math/Color.h"

namespace engine {

/// The colours that a model has named, in front of those of assets/palette.json.
class Palette {
public:
    /// Takes in the names of a "palette" object, except those it has already.
    void AddMissing(const Json& colors);
    /// Reads "#rrggbb" or a name.
    Color Read(const Json& color) const;

private:
    std::map<std::string, Json, std::less<>> _colors;
};

}  // namespace engine
