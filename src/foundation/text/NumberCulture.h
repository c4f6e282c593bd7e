#pragma once

#include "engine/core/World.h"

namespace foundation {

/// How the device writes numbers; set at start-up.
struct NumberCulture : System {
    /// Takes the habit of a language such as "en" or "ru".
    void Follow(std::string_view language) {
        constexpr std::array WithComma{"be", "bg", "cs", "da", "de", "el", "es", "fi", "fr", "hu", "id", "it",
                                       "kk", "nb", "nl", "pl", "pt", "ro", "ru", "sk", "sv", "tr", "uk", "vi"};
        DecimalSeparator = std::ranges::count(WithComma, language) > 0 ? ',' : '.';
    }

    char DecimalSeparator = '.';
};

}  // namespace foundation
