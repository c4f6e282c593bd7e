#include "content/Content.h"

#include "content/startup/StartupTemplates.h"
#include "content/store/StoreTemplates.h"

namespace content {

void DefineTemplates() {
    DefineStartupTemplates();
    DefineStoreTemplates();
}

}  // namespace content
