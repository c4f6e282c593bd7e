#pragma once

#include "kit/data/ProgressModel.h"
#include "ui/tutorial/TutorIds.h"

namespace ui {

/// What is saved of one sequence. Two records of one sequence are equal, whatever they say.
struct TutorSequenceModel {
    TutorSequenceId Id = TutorSequenceId::None;
    bool IsCompleted = false;

    bool operator==(const TutorSequenceModel& other) const { return Id == other.Id; }
};

/// The tutorial's saved progress. Steps are not saved: an unfinished sequence starts over.
class TutorDataModel final : public ProgressModel {
public:
    const std::vector<TutorSequenceModel>& Tutors() const { return _tutors; }
    /// Replaces the sequence's record with this one, which goes last.
    void SaveExactly(const TutorSequenceModel& model);

    Json Serialize() const override;
    void Deserialize(const Json& json) override;

private:
    std::vector<TutorSequenceModel> _tutors;
};

}  // namespace ui
