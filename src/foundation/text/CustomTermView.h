#pragma once

#include "engine/localization/Localization.h"

namespace foundation {

/// Refers to one localised text by its key.
struct CustomTermView {
    std::string Term;

    std::string GetLocalizationText() const { return Localization::Get().Translate(Term); }
};

}  // namespace foundation
