#pragma once

#include "kit/core/ServiceConfigBase.h"

namespace kit {

/// The dialogs' section of the kit's configuration.
struct DialogsServiceConfig : ServiceConfigBase {
    int DialogSortingOrder = 0;
    /// What the names of the dialogs' templates start with.
    std::string DefaultResources = "Dialogs/";
};

}  // namespace kit
