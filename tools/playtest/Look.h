#pragma once

#include "engine/data/Json.h"

namespace playtest {

using namespace app;

/// Adds what `look` tells about the game to the reply.
void DescribeGame(Json& reply);

/// Where a tap reaches the button, in pixels from the top left; none when no tap does.
std::optional<Vec2> FindButton(std::string_view name);

/// Between the engine's pixels, counted from the bottom, and the driver's, counted from the top.
Vec2 FlipVertically(Vec2 position);

}  // namespace playtest
