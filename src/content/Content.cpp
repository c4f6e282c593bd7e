#include "content/Content.h"

#include "content/startup/StartupTemplates.h"
#include "content/store/StoreTemplates.h"
#include "content/widgets/ItemCards.h"

namespace content {

void DefineTemplates() {
    DefineStartupTemplates();
    DefineStoreTemplates();
    DefineRewardTemplates();
}

}  // namespace content
