#pragma once

// The floors of the program, from the ground up. Each has one namespace and sees the names of those below it.

// clang-format off
namespace engine {}
namespace foundation { using namespace engine; }
namespace kit { using namespace foundation; }
namespace services { using namespace kit; }
namespace model { using namespace services; }
namespace gameplay { using namespace model; }
namespace ui { using namespace gameplay; }
namespace content { using namespace ui; }
namespace app { using namespace content; }
// clang-format on
