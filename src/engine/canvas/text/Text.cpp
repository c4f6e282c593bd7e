/*
 * Shows a string, or the translation of a term, in the element's rectangle. New text goes through
 * Show, which parses it, measures it unwrapped in ems and drops the cached arrangement.
 * Arrangement breaks the lines on demand, shrinks them to fit and stores the result with the box
 * it was made for, so a resized rectangle is noticed without any notice being sent. Paint then
 * draws shadow, outline and fill from that one arrangement.
 */
#include "engine/canvas/text/Text.h"

#include "engine/canvas/draw/Painter.h"
#include "engine/canvas/text/Font.h"
#include "engine/localization/Localization.h"

namespace engine {
namespace {

/// A box made to the text's own measure must hold it in spite of rounding.
constexpr float Slack = 0.05f;

}  // namespace

// The content stands until OnAttach, where a term, if there is one, replaces it.
Text::Text(Settings settings)
    : Graphic(settings.Style.Tint, false), _term(std::move(settings.Term)), _style(settings.Style) {
    Show(std::move(settings.Content));
}

void Text::OnAttach() {
    Localization::Get().LanguageChanged.Subscribe(this, [this] { Translate(); });
    Translate();
}

void Text::SetText(std::string text) {
    // Without this the next change of language would put the term's translation back.
    _term.clear();
    Show(std::move(text));
}

void Text::SetTerm(std::string term) {
    _term = std::move(term);
    Translate();
}

void Text::SetSize(float size) {
    _style.Size = size;
    // Only the arrangement depends on the size; _naturalSize is in ems and stays valid.
    _arranged.reset();
}

void Text::SetWrap(bool wraps) {
    _style.Wrap = wraps;
    _arranged.reset();
}

void Text::Translate() {
    // With an empty term the present text simply stays.
    if (!_term.empty()) Show(Localization::Get().Translate(_term));
}

void Text::Show(std::string text) {
    if (text == _content) return;
    _content = std::move(text);
    _characters = ParseRichText(_content);
    // At infinite width only line feeds break lines.
    _naturalSize = MeasureLines(BreakLines(_characters, INFINITY));
    _arranged.reset();
}

Vec2 Text::Box() const {
    return RectOf(*this).Size() - _style.Margins.Total();
}

std::vector<TextLine> Text::LinesAt(float size, float width) const {
    // Turns the width into ems: 280 units at size 28 are about 10 ems.
    return BreakLines(_characters, _style.Wrap ? (width + Slack) / size : INFINITY);
}

Vec2 Text::Bounds() const {
    const float width = Box().x;
    const bool isWrapped = _style.Wrap && _naturalSize.x * _style.Size > width;
    return (isWrapped ? MeasureLines(LinesAt(_style.Size, width)) : _naturalSize) * _style.Size;
}

float Text::PreferredLength(int axis) const {
    // The width ignores wrapping, but the height depends on the present width, so an element's
    // width has to be settled before its height is asked for.
    return _style.Margins.Total()[axis] + (axis == 0 ? _naturalSize.x * _style.Size : Bounds().y);
}

const Text::Arranged& Text::Arrangement() const {
    const Vec2 box = Box();
    if (_arranged && _arranged->Box == box) return *_arranged;
    // Tries whole steps down to MinSize exactly: 28, 27 and so on to 22. A Size already below
    // MinSize is used as it is, never enlarged.
    for (float size = _style.Size;; size = std::max(size - 1, _style.MinSize)) {
        std::vector<TextLine> lines = LinesAt(size, box.x);
        // LinesAt lets a line pass the box by Slack, so the check has to allow more than that.
        const bool fits = glm::all(glm::lessThanEqual(MeasureLines(lines) * size, box + 2 * Slack));
        if (fits || size <= _style.MinSize) return _arranged.emplace(Arranged{box, size, std::move(lines), fits});
    }
}

bool Text::IsTranslated() const {
    const auto isDrawable = [](const StyledCharacter& character) {
        return character.Code == U'\n' || Font::Default().Has(character.Code);
    };
    return std::ranges::all_of(_characters, isDrawable) && !Localization::Get().ContainsMissingTerm(_content);
}

void Text::Paint(const Painter& painter, const Rect& area) const {
    const Rect box = area.Shrunk(_style.Margins);
    const Color outline = _style.OutlineColor * Colors::White.WithAlpha(Alpha());
    // The layers go from back to front. The shadow is the outline's shape moved down; the last
    // layer passes no colour, so each character takes its own.
    if (_style.Shadow > 0) PaintLayer(painter, box, _style.Outline, _style.Shadow, outline);
    if (_style.Outline > 0) PaintLayer(painter, box, _style.Outline, 0, outline);
    PaintLayer(painter, box, 0, 0, std::nullopt);
}

void Text::PaintLayer(const Painter& painter, const Rect& box, float growth, float drop,
                      std::optional<Color> color) const {
    const Arranged& arranged = Arrangement();
    const float size = arranged.Size;

    // The field runs from 0 to 1 over this many ems; the ramp makes one screen pixel of it the glyph's soft edge.
    constexpr float FieldRange = 2.f * Font::FieldSpread / Font::FieldPixelsPerEm;
    const float pixelsPerEm = size * painter.PixelsPerUnit();
    const float steepness = std::max(FieldRange * pixelsPerEm, 1.f);
    // Slope and offset that bring the wanted edge to 0.5. At size 28 and one pixel per unit the
    // steepness is 0.375 * 28 = 10.5; without growth the offset is -4.75, and the glyph's edge
    // gives 0.5 * 10.5 - 4.75 = 0.5.
    const Vec2 ramp(steepness, 0.5f - (0.5f - growth / FieldRange) * steepness);
    // What the field holds beyond that edge would only cost fill rate.
    const float unused = std::max(FieldRange / 2 - growth - 1 / pixelsPerEm, 0.f);

    // The three alignments of each axis stand for 0, a half and all of the spare room.
    const float across = static_cast<float>(_style.Align) / 2;
    const float height = MeasureLines(arranged.Lines).y * size;
    const float top = box.Min.y + height + (box.Size().y - height) * static_cast<float>(_style.Vertical) / 2;
    // The baseline lies (1.15 + 0.65) / 2 = 0.9 em below the line's top, which leaves 0.25 em both
    // above and below the capitals.
    Vec2 pen(0, top - ((Font::LineHeight + Font::CapitalHeight) / 2 + drop) * size);
    for (const TextLine& line : arranged.Lines) {
        pen.x = box.Min.x + (box.Size().x - line.Width * size) * across;
        // Hidden characters are only left undrawn. They still count in the line's width, so
        // nothing shifts as a text is revealed.
        for (size_t i = line.Begin; i < std::min<size_t>(line.End, VisibleCharacters()); ++i) {
            const StyledCharacter& character = _characters[i];
            if (const Atlas::Glyph& glyph = painter.GetAtlas().Of(character.Code); !glyph.Area.IsEmpty()) {
                const Color fill = character.Tint ? *character.Tint * Colors::White.WithAlpha(Alpha()) : GetColor();
                // The same share is cut from the quad and from its part of the atlas, so the glyph
                // keeps its place and scale.
                const Rect used{unused / glyph.Area.Size(), 1.f - unused / glyph.Area.Size()};
                const Rect place{pen + glyph.Area.Min * size, pen + glyph.Area.Max * size};
                painter.Quad(place.Part(used), glyph.Field.Part(used), {color.value_or(fill), ramp});
            }
            pen.x += Font::Default().Advance(character.Code) * size;
        }
        pen.y -= Font::LineHeight * size;
    }
}

}  // namespace engine
