#pragma once

#include "engine/core/Event.h"

namespace kit {

/// The player's answer to the consent question; no answer yet is no consent.
class IConsentSource {
public:
    virtual ~IConsentSource() = default;
    virtual bool IsGranted() const = 0;

    Event<> Changed;
};

}  // namespace kit
