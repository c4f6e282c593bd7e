#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/TextLayout.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Bottom, Middle, Top };

/// How a text looks. A line is 1.15 times as high as the size.
struct TextStyle {
    float Size = 28;
    Color Tint;
    TextAlign Align = TextAlign::Center;
    VerticalAlign Vertical = VerticalAlign::Middle;
    bool Wrap = true;
    /// A text that does not fit its rectangle shrinks, but not below this.
    float MinSize = 22;
    Color OutlineColor{0.078f, 0.094f, 0.141f, 1};
    /// As a share of the size, at most 0.16.
    float Outline = 0.11f;
    /// How far the outline is repeated below the text, as a share of the size.
    float Shadow = 0.07f;
    Insets Margins;
};

/// UTF-8 text in a rectangle, given outright or as a term that follows the language.
/// `<color=#RRGGBB>` and `</color>` colour a part of it.
class Text final : public Graphic, public ILayoutContent {
public:
    struct Settings {
        std::string Content;
        /// A localisation key; it goes before the content.
        std::string Term;
        TextStyle Style;
    };
    Text() : Text(Settings{}) {}
    explicit Text(Settings settings);

    /// With its tags.
    const std::string& GetText() const { return _content; }
    /// Also ends the following of a term.
    void SetText(std::string text);
    const std::string& Term() const { return _term; }
    void SetTerm(std::string term);

    void SetSize(float size);
    void SetWrap(bool wraps);
    const Insets& Margins() const { return _style.Margins; }

    /// Tags are not counted.
    int CharacterCount() const { return static_cast<int>(_characters.size()); }
    /// Hides the characters after the first few while keeping their room; none shows them all.
    void SetVisibleCharacters(std::optional<int> count) { _visibleCharacters = count; }
    int VisibleCharacters() const {
        return std::clamp(_visibleCharacters.value_or(CharacterCount()), 0, CharacterCount());
    }

    /// The room that the text takes at its full size, without margins; wrapped at the present width if it wraps.
    Vec2 Bounds() const;
    float PreferredLength(int axis) const override;
    /// The size after shrinking.
    float ShownSize() const { return Arrangement().Size; }
    bool Fits() const { return Arrangement().Fits; }
    /// False for a missing term or glyph.
    bool IsTranslated() const;

    void Paint(const Painter& painter, const Rect& area) const override;

private:
    /// The text broken into lines for a box.
    struct Arranged {
        Vec2 Box;
        float Size;
        std::vector<TextLine> Lines;
        bool Fits;
    };

    void OnAttach() override;
    void Translate();
    void Show(std::string text);
    Vec2 Box() const;
    std::vector<TextLine> LinesAt(float size, float width) const;
    const Arranged& Arrangement() const;
    void PaintLayer(const Painter& painter, const Rect& box, float growth, float drop,
                    std::optional<Color> color) const;

    std::string _content;
    std::string _term;
    TextStyle _style;
    std::vector<StyledCharacter> _characters;
    std::optional<int> _visibleCharacters;
    /// In ems, without wrapping.
    Vec2 _naturalSize;
    mutable std::optional<Arranged> _arranged;
};

}  // namespace engine
