#pragma once

namespace content {

/// Defines "Locations/DesertTest": a small, open, walled square of sand around the origin.
void DefineProvingGround();

}  // namespace content
