#pragma once

namespace content {

/// The five arenas "bosses/<Name>", each with its boss, and all that they take from the pool.
void DefineBossTemplates();

}  // namespace content
