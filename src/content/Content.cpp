#include "content/Content.h"

#include "content/startup/StartupTemplates.h"

namespace content {

void DefineTemplates() {
    DefineStartupTemplates();
}

}  // namespace content
