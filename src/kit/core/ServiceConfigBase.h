#pragma once

namespace kit {

/// Base of every section of the kit's configuration.
struct ServiceConfigBase {
    /// Whether Core creates and binds the service.
    bool IsEnabled = false;
};

}  // namespace kit
