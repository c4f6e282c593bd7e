#pragma once

#include "engine/core/World.h"

namespace foundation {

/// How the device writes numbers; set at start-up. The numbers in a description follow the language of its texts.
struct NumberCulture : System {
    /// The habit of a language such as "en" or "ru".
    static char DecimalSeparatorOf(std::string_view language) {
        constexpr std::array WithComma{"be", "bg", "cs", "da", "de", "el", "es", "fi", "fr", "hu", "id", "it",
                                       "kk", "nb", "nl", "pl", "pt", "ro", "ru", "sk", "sv", "tr", "uk", "vi"};
        return std::ranges::count(WithComma, language) > 0 ? ',' : '.';
    }

    void Follow(std::string_view language) { DecimalSeparator = DecimalSeparatorOf(language); }

    char DecimalSeparator = '.';
};

}  // namespace foundation
