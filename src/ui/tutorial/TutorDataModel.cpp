/*
 * Keeps one record per sequence when saving, and turns the records to and from JSON, with sequence
 * ids as numbers.
 */
#include "ui/tutorial/TutorDataModel.h"

namespace ui {

void TutorDataModel::SaveExactly(const TutorSequenceModel& model) {
    if (const auto old = std::ranges::find(_tutors, model); old != _tutors.end()) _tutors.erase(old);
    _tutors.push_back(model);
    DemandSave();
}

Json TutorDataModel::Serialize() const {
    Json tutors = Json::Array();
    for (const auto& [id, isCompleted] : _tutors) {
        tutors.Push(Json::Object({{"Id", static_cast<int>(id)}, {"IsCompleted", isCompleted}}));
    }
    return Json::Object({{"Tutors", tutors}});
}

void TutorDataModel::Deserialize(const Json& json) {
    // A save without the list loads as no records. A record without its fields reads as id 0, not
    // completed.
    const Json tutors = json.Has("Tutors") ? json["Tutors"] : Json::Array();
    for (const Json& record : tutors.Items()) {
        _tutors.push_back({static_cast<TutorSequenceId>(record.Get("Id", 0)), record.Get("IsCompleted", false)});
    }
}

}  // namespace ui
