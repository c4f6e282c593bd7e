#pragma once

// Everything that a screen's template is built from.

#include "content/uikit/Controls.h"
#include "content/uikit/Elements.h"
#include "content/uikit/Frames.h"
#include "content/uikit/Place.h"
#include "content/uikit/Theme.h"
