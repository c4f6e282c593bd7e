/*
 * Drives a race through its dialogs, which are recognised by name.
 */
#include "support/RunScreensTest.h"

#include "engine/data/Resources.h"
#include "model/entity/config/EntityLoader.h"

namespace app {

void RunScreensTest::StartEmptyRace() {
    auto& thresholds = Resources::Get<EntityConfig>(PlayerEntityName).UpgradeConditions;
    StartQuietRace();
    // Set only now, because starting a quiet race clears the same list.
    thresholds = {{&CountableItemConfig::Of(CountableItemId::InRaceExperience), 10}};
}

RunScreensTest::Names RunScreensTest::Dialogs() const {
    Names names;
    for (const auto& dialog : Resolve<IDialogService>().ActiveDialogs()) names.push_back(dialog->Name());
    return names;
}

bool RunScreensTest::Opens(const std::string& dialog, double timeout) {
    return RunUntil([&] { return std::ranges::count(Dialogs(), dialog) > 0; }, timeout);
}

void RunScreensTest::TakeCard() {
    ASSERT_TRUE(Opens("InRaceRewardDialog"));
    // The reference turns false once the dialog is destroyed. Waiting on it rather than on the
    // name still works when another level-up opens a dialog of the same name.
    const Ref<DialogView> dialog = Resolve<IDialogService>().ActiveDialogs().back();
    Tap("InRaceRewardDialog/card0");
    ASSERT_TRUE(RunUntil([&] { return !dialog; }));
}

}  // namespace app
