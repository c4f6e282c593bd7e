#pragma once

#include "engine/core/Ref.h"

namespace ui {

/// How far the tutorial has come, for the parts of the menu that wait for its end.
class ITutorProgress : public Tracked {
public:
    virtual bool AllTutorsCompleted() const = 0;
};

/// Without a tutorial there is nothing to wait for.
inline bool IsTutorialOver(const Ref<ITutorProgress>& tutor) {
    return !tutor || tutor->AllTutorsCompleted();
}

}  // namespace ui
