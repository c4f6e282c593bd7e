/*
 * Decodes UTF-8 with colour tags into tinted characters and breaks these into lines measured in
 * ems. ForEachCharacter is the one walk over the text, from which ParseRichText keeps the
 * characters and WithoutTags the bytes. The Take functions cut what they have read off the front
 * of the view passed to them. Lines hold indices, so they are meaningful only with the character
 * vector they were made from.
 */
#include "engine/canvas/text/TextLayout.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <string>

#include "engine/canvas/text/Font.h"

namespace engine {
namespace {

// The Unicode replacement character, which stands for a broken sequence instead of an error.
constexpr char32_t Malformed = 0xFFFD;

// The text must not be empty. At least one byte is always taken, which is what lets the walk over
// a text end.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length of the sequence: none for ASCII, two for 0xD0.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    // A single one bit marks a continuation byte that has no lead before it.
    if (length == 1 || length > 4) return Malformed;

    // Keeps the lead's payload bits. For the bytes 0xD0 0x96 that is 0x10, and the loop makes it
    // 0x10 << 6 | 0x16 = 0x416.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The unexpected byte is left in the text and read as the start of the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Malformed;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::optional<Color> TakeColorTag(std::string_view& text) {
    constexpr std::string_view Opening = "<color=#";
    if (!text.starts_with(Opening)) return {};
    const char* digits = text.data() + Opening.size();
    std::uint32_t value = 0;
    const char* end = std::from_chars(digits, text.data() + text.size(), value, 16).ptr;
    const auto count = end - digits;
    // Nothing has been taken yet, so an incomplete tag stays in the text and is shown as ordinary
    // characters.
    if ((count != 6 && count != 8) || !text.substr(end - text.data()).starts_with('>')) return {};

    text.remove_prefix(end - text.data() + 1);

    // With eight digits the lowest byte is the alpha: FF000080 is the colour FF0000 at 128 / 255.
    return count == 6 ? Color::Hex(value) : Color::Hex(value >> 8, float(value & 0xFF) / 255);
}

/// Calls `visit` with each character and its bytes.
template <class Visit>
void ForEachCharacter(std::string_view text, Visit visit) {
    constexpr std::string_view Closing = "</color>";
    // A stack, so that a closing tag brings back the colour around it. A closing tag with nothing
    // open is plain text.
    std::vector<Color> tints;
    while (!text.empty()) {
        if (const auto tint = TakeColorTag(text)) {
            tints.push_back(*tint);
        } else if (!tints.empty() && text.starts_with(Closing)) {
            tints.pop_back();
            text.remove_prefix(Closing.size());
        } else {
            const char* start = text.data();
            const StyledCharacter character{TakeCharacter(text),
                                            tints.empty() ? std::nullopt : std::optional(tints.back())};
            visit(character, std::string_view(start, text.data()));
        }
    }
}

/// A line may break at a plain space. The text puts a no-break space where it must not, as between a number and its
/// unit, and that one is part of the word.
bool IsBreak(char32_t character) {
    return character == U' ';
}

/// Where the word that begins at `begin` ends: at a space, a line feed or the end.
size_t WordEnd(const std::vector<StyledCharacter>& characters, size_t begin) {
    while (begin < characters.size() && !IsBreak(characters[begin].Code) && characters[begin].Code != U'\n') ++begin;
    return begin;
}

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    ForEachCharacter(text,
                     [&](const StyledCharacter& character, std::string_view) { characters.push_back(character); });
    return characters;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    ForEachCharacter(text, [&](const StyledCharacter&, std::string_view bytes) { plain += bytes; });
    return plain;
}

std::vector<TextLine> BreakLines(const std::vector<StyledCharacter>& characters, float maxWidth) {
    // No characters make no lines and so no height, whereas a text that ends in a line feed has an
    // empty last line.
    if (characters.empty()) return {};
    const Font& font = Font::Default();
    std::vector<TextLine> lines(1);
    float gap = 0;
    for (size_t next = 0; next < characters.size();) {
        if (characters[next].Code == U'\n') {
            ++next;
            lines.push_back({next, next});
            gap = 0;
        } else if (IsBreak(characters[next].Code)) {
            // The width of spaces is held back until a word follows, so spaces at the end of a
            // line do not count.
            gap += font.Advance(characters[next++].Code);
        } else {
            TextLine word{next, WordEnd(characters, next)};
            for (; next < word.End; ++next) word.Width += font.Advance(characters[next].Code);

            TextLine& line = lines.back();
            const float joined = line.Width + std::exchange(gap, 0) + word.Width;
            // A line's first word stays even if it is too wide, or an empty line would come before
            // it.
            if (line.End > line.Begin && joined > maxWidth) {
                // The spaces at the break belong to neither line. With 10 ems allowed, a line of
                // 6, a gap of 0.3 and a word of 4 make 10.3, so the word starts a line of width 4.
                lines.push_back(word);
            } else {
                line = {line.Begin, word.End, joined};
            }
        }
    }
    return lines;
}

Vec2 MeasureLines(const std::vector<TextLine>& lines) {
    Vec2 size(0, float(lines.size()) * Font::LineHeight);
    for (const TextLine& line : lines) size.x = std::max(size.x, line.Width);
    return size;
}

}  // namespace engine
