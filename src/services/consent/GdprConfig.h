#pragma once

#include "kit/core/ServiceConfigBase.h"

namespace services {

/// The addresses of the two pages that the popup links to.
struct GdprConstants {
    /// The game's own, from assets/config/consent.json.
    static GdprConstants Load();

    std::string TermsOfUseLink;
    std::string PrivacyPolicyLink;
};

/// The version of the terms that the player is asked to accept.
struct GdprConfig : ServiceConfigBase {
    std::string GetVersion() const;

    int GlobalVersionIndex = 0;
    int GlobalMajorIndex = 0;
    int GlobalMinorIndex = 1;
};

}  // namespace services
