#pragma once

namespace content {

/// The tutorial's overlay, its character and the steering hint; config/tutorial.json names them.
void DefineTutorialTemplates();

}  // namespace content
