#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an enumeration that knows its members' names:
/// `NAMED_ENUM(SceneId, None = 0, MainMenu, RaceScene);`. Values are decimal literals.
#define NAMED_ENUM(Name, ...)                                           \
    enum class Name;                                                    \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                            \
    }                                                                   \
    enum class Name { __VA_ARGS__ }

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

/// The members of one named enumeration, in the order of their declaration.
class EnumTable {
public:
    struct Member {
        std::string Name;
        int Value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    const std::vector<Member>& Members() const { return _members; }
    const Member* Find(int value) const;
    const Member* Find(std::string_view name) const;
    std::string NameOf(int value) const;
    /// "None, MainMenu, RaceScene", for messages.
    std::string ListNames() const;

private:
    std::vector<Member> _members;
};

/// The member's name, or the number when no member has that value.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
bool IsEnumMember(E value) {
    return EnumTable::Of<E>().Find(static_cast<int>(value)) != nullptr;
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto* member = EnumTable::Of<E>().Find(name);
    return member ? std::optional(static_cast<E>(member->Value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumTable::Of<E>().Members()) values.push_back(static_cast<E>(member.Value));
    return values;
}

}  // namespace engine
