/*
 * Builds the tutorial's configuration from one JSON asset. Load walks the step ids, not the file's
 * entries, and looks up each step but None by its enum name. ReadRequest takes the common fields
 * and hands the Pointer, Blackout and Mask objects to readers of their own; the presence of such
 * an object is what turns that part on. Each reader first names the keys it accepts, and passes
 * the request's current value as the fallback for optional fields.
 */
#include "ui/tutorial/TutorConfig.h"

#include "engine/data/Json.h"

namespace ui {

namespace {

void ReadPointer(const Json& json, Request& request) {
    json.AllowOnly({"Target", "Position", "Offset", "RotationZ"});
    request.NeedToShowPointer = true;
    // Leaving out Target is what selects the constant position. If both keys are given, Position
    // is still stored, but the flag points to the target.
    request.UseConstantPointerPosition = !json.Has("Target");
    request.PointerTargetType = json.Get("Target", request.PointerTargetType);
    request.ConstantPointerPosition = json.Get("Position", request.ConstantPointerPosition);
    request.PointerPositionOffset = json.Get("Offset", request.PointerPositionOffset);
    request.PointerRotationZ = json.Get("RotationZ", request.PointerRotationZ);
}

void ReadBlackout(const Json& json, Request& request) {
    json.AllowOnly({"BlockRaycast", "HideByClick", "Alpha"});
    // No key inside is required, so an empty Blackout object is enough to show it with the default
    // settings.
    request.NeedShowBlackout = true;
    request.BlockRaycast = json.Get("BlockRaycast", request.BlockRaycast);
    request.HideByBlackoutClick = json.Get("HideByClick", request.HideByBlackoutClick);
    request.BlackoutAlpha = json.Get("Alpha", request.BlackoutAlpha);
}

void ReadMask(const Json& json, Request& request) {
    json.AllowOnly({"Type", "Target", "Position", "Offset", "Size"});
    request.NeedShowBlackoutMask = true;
    // The one key here without a fallback: a mask has to name its type.
    request.MaskType = json.Get<MaskType>("Type");
    request.UseConstantBlackoutPosition = !json.Has("Target");
    request.MaskTargetType = json.Get("Target", request.MaskTargetType);
    request.ConstantBlackoutPosition = json.Get("Position", request.ConstantBlackoutPosition);
    request.MaskPositionOffset = json.Get("Offset", request.MaskPositionOffset);
    // The presence of Size decides, not its value; a size equal to the default still counts as set
    // by hand.
    request.SetMaskSizeManually = json.Has("Size");
    request.MaskSize = json.Get("Size", request.MaskSize);
}

Request ReadRequest(const Json& json) {
    json.AllowOnly({"CharacterId", "TextKey", "CanShowAbovePopUps", "VisibilityDuration", "HideByClick", "Pointer",
                    "Blackout", "Mask"});
    Request request;
    request.CharacterId = json.Get<CharacterId>("CharacterId");
    // Falls back on the entry's own key, which is the step's enum name, so a step needs a TextKey
    // only when its text is filed under another name.
    request.TextKey = json.Get("TextKey", json.Key());
    request.CanShowAbovePopUps = json.Get("CanShowAbovePopUps", request.CanShowAbovePopUps);
    // Giving a duration is also what switches the timer on; there is no separate key for it.
    request.EnableDurationTimer = json.Has("VisibilityDuration");
    request.VisibilityDuration = json.Get("VisibilityDuration", request.VisibilityDuration);
    // Separate from the key of the same name inside Blackout, which sets HideByBlackoutClick.
    request.HideByClick = json.Get("HideByClick", request.HideByClick);
    if (const Json* pointer = json.Find("Pointer")) ReadPointer(*pointer, request);
    if (const Json* blackout = json.Find("Blackout")) ReadBlackout(*blackout, request);
    if (const Json* mask = json.Find("Mask")) ReadMask(*mask, request);
    return request;
}

}  // namespace

TutorConfig TutorConfig::Load() {
    const Json json = Json::LoadAsset("config/tutorial.json");
    json.AllowOnly({"IsActive", "TutorViewTemplate", "SpawnItems", "StepsData"});
    TutorConfig config{.IsActive = json.Get<bool>("IsActive"),
                       .TutorViewTemplate = json.Get<Template>("TutorViewTemplate")};
    // StepsData therefore follows the order of the enum values, however the file arranges its
    // entries.
    for (const TutorStepId id : EnumValues<TutorStepId>()) {
        if (id != TutorStepId::None) config.StepsData.push_back({id, ReadRequest(json["StepsData"][EnumName(id)])});
    }
    for (const Json& item : json["SpawnItems"].Items()) {
        config.SpawnItems.push_back({item.Get<TutorSpawnItemId>("Id"), item.Get<Template>("ObjectTemplate")});
    }
    return config;
}

}  // namespace ui
