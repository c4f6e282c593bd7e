#pragma once

#include "ui/tutorial/TutorIds.h"
#include "ui/tutorial/overlay/Request.h"
#include "ui/tutorial/overlay/TutorItemsSpawner.h"

namespace ui {

/// What one step shows.
struct TutorStepData {
    ui::TutorStepId TutorStepId = TutorStepId::None;
    ui::Request Request;
};

/// The tutorial's settings, from config/tutorial.json.
struct TutorConfig {
    /// Throws when a step has no entry.
    static TutorConfig Load();

    bool IsActive = false;
    std::vector<TutorStepData> StepsData;
    Template TutorViewTemplate;
    std::vector<TutorItemsSpawner::Item> SpawnItems;
};

}  // namespace ui
