#pragma once

namespace foundation {

/// Something that stops and goes on with the game. Whoever implements it is also Tracked, as every component is.
class IPauseHandler {
public:
    virtual ~IPauseHandler() = default;
    virtual void SetPaused(bool isPaused) = 0;
};

}  // namespace foundation
