#pragma once

namespace content {

/// Defines "Locations/<LevelId>" for every level, with the chunks and props that they are made of.
void DefineLocationTemplates();

}  // namespace content
