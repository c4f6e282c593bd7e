#pragma once

#include "engine/canvas/text/Text.h"

namespace content {

namespace Palette {
constexpr Color Ink = Color::Hex(0x141824);
constexpr Color Night = Color::Hex(0x1f2638);
constexpr Color Slate = Color::Hex(0x3a4562);
constexpr Color LightSlate = Color::Hex(0x6a7aa3);
constexpr Color Muted = Color::Hex(0xb4c0dc);
constexpr Color Yellow = Color::Hex(0xffd233);
constexpr Color Orange = Color::Hex(0xff9528);
constexpr Color Green = Color::Hex(0x74de3c);
constexpr Color Blue = Color::Hex(0x45b1ff);
constexpr Color Purple = Color::Hex(0xb468ff);
constexpr Color Red = Color::Hex(0xff5a4a);
constexpr Color Grey = Color::Hex(0xa3adc2);
constexpr Color Dimmer = Color::Hex(0x0a0d18, 0.78f);

/// From the commonest rarity to the rarest.
constexpr std::array Rarities{Grey, Green, Blue, Purple, Yellow};

}  // namespace Palette

/// The game's kinds of text. All shrink to fit their rectangle, down to 22 units; a line is 1.15 times the size.
namespace Styles {

inline TextStyle Sized(float size, Color tint = Colors::White, TextAlign align = TextAlign::Center) {
    return {.Size = size, .Tint = tint, .Align = align};
}

/// Large words across the screen, such as the result of a run.
inline TextStyle Banner(Color tint = Palette::Yellow) {
    return Sized(72, tint);
}
inline TextStyle Title(Color tint = Colors::White) {
    return Sized(44, tint);
}
inline TextStyle Heading(Color tint = Colors::White, TextAlign align = TextAlign::Center) {
    return Sized(34, tint, align);
}
inline TextStyle Body(Color tint = Colors::White, TextAlign align = TextAlign::Center) {
    return Sized(28, tint, align);
}
inline TextStyle Small(Color tint = Colors::White, TextAlign align = TextAlign::Center) {
    return Sized(22, tint, align);
}

/// An amount, which stays on one line.
inline TextStyle Number(float size = 30, Color tint = Colors::White, TextAlign align = TextAlign::Center) {
    return {.Size = size, .Tint = tint, .Align = align, .Wrap = false};
}

/// Dark, for a light ground such as "ui/bubble".
inline TextStyle Speech() {
    return {.Size = 28, .Tint = Palette::Night, .Align = TextAlign::Left, .Outline = 0, .Shadow = 0};
}

}  // namespace Styles

}  // namespace content
