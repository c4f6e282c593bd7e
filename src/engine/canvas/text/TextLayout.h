#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"

namespace engine {

/// One character of a text, with the colour that its tags give it.
struct StyledCharacter {
    char32_t Code;
    std::optional<Color> Tint;
};

/// Decodes UTF-8 and takes out the tags `<color=#RRGGBB>` (or `#RRGGBBAA`) and `</color>`.
std::vector<StyledCharacter> ParseRichText(std::string_view text);
std::string WithoutTags(std::string_view text);

/// A run of characters that share a line; the width is in ems.
struct TextLine {
    size_t Begin = 0;
    size_t End = 0;
    float Width = 0;
};

/// Breaks at line feeds, and at spaces where a line would pass `maxWidth` ems. A word is never split, and a no-break
/// space joins the words on its sides into one, as a text joins a number to its unit.
std::vector<TextLine> BreakLines(const std::vector<StyledCharacter>& characters, float maxWidth);

/// The size of the lines in ems.
Vec2 MeasureLines(const std::vector<TextLine>& lines);

}  // namespace engine
