/*
 * Builds the pieces that equipment screens share: a garage turntable, a card list, sockets, stat
 * plates and hidden bursts. The turntable has two halves. One is a small 3D stage with its own car
 * and camera, registered as a template; the other is the flat garage picture with a view on it.
 * AddTurntable joins them by handing the stage's name to CarRotator. The remaining helpers add
 * widgets under a given parent and return the part a caller must fill or wire up.
 */
#include "content/equipment/EquipmentParts.h"

#include "engine/camera/Camera.h"
#include "gameplay/player/view/CarAppearance.h"

namespace content {

namespace {

constexpr std::string_view StageTemplate = "Menu/TurntableStage";

void BuildStage(SceneObject& root) {
    SceneObject& car = root.AddChild("Car");
    car.SetLocalRotation(Euler(0, 125, 0));
    car.Add<CarAppearance>();

    // It looks down as steeply as the backdrop's turntable is drawn.
    constexpr float Pitch = 19, Distance = 14;
    constexpr Vec3 Focus(0, 1.05f, 0);
    // Steps back from the focus along the view direction, so the focus stays in the middle of the
    // picture whatever the pitch. At 19 degrees and 14 units the eye is about 13.2 behind the
    // focus and 4.6 above it, at a height of roughly 5.6.
    SceneObject& eye = root.AddChild("Camera", Focus - Euler(Pitch, 0, 0) * Axis::Forward * Distance);
    eye.SetLocalRotation(Euler(Pitch, 0, 0));
    eye.Add<Camera>({.FieldOfView = 21,
                     .Far = 2 * Distance,
                     .IsMain = false,
                     .OwnLighting = Lighting{.SunDirection = glm::normalize(Vec3(0.3f, -0.8f, 0.52f)),
                                             .SkyColor = {0.7f, 0.72f, 0.82f, 1},
                                             .Background = Colors::Clear}});
}

}  // namespace

void DefineTurntableStage() {
    Template::Define(StageTemplate, BuildStage);
}

CarRotator& AddTurntable(UiParent parent, float height, std::string name, int stageNumber) {
    constexpr float BackdropHeight = 1280, TableAboveMiddle = 16;
    // The picture's table is drawn 16 above its middle, so the band is lowered by that and by half
    // its height. For a height of 792 the band starts at 136, its middle is at 776 and the table
    // at 792.
    RectTransform& room =
        AddNode(parent, "Garage", Place::BottomBand(BackdropHeight, height - TableAboveMiddle - BackdropHeight / 2));
    // The wall and the floor go on where a tall screen is higher than the picture.
    AddImage(room, Place::TopBand(400, -399), {}, Color::Hex(0x27305a));
    // Of the 400 units 399 lie outside the room, which leaves an overlap of one so that no gap
    // shows at the seam.
    AddImage(room, Place::BottomBand(400, -399), {}, Color::Hex(0x1b1f40));
    AddBackdrop(room, "art/GarageBackdrop");
    AddImage(room, Place::Center({520, 170}, {0, TableAboveMiddle}), "icons/Glow", Palette::Ink.WithAlpha(0.7f));

    SceneObject& view = AddNode(room, "Car", Place::Center({540, 440}, {0, TableAboveMiddle + 84})).Object();
    view.Add<SceneView>({.MinResolution = 2});
    // Stages stand 100 apart, stage 1 at 600 and stage 2 at 700. The stage camera sees 28 units
    // far, so two stages with different numbers stay out of each other's picture.
    return view.Add<CarRotator>({.Name = std::move(name),
                                 .Stage = StageTemplate,
                                 .StagePosition = Axis::Right * (500.f + 100.f * static_cast<float>(stageNumber)),
                                 .DevicesRotationSpeed = 0.5f,
                                 .AutoRotationSpeed = 20});
}

EquipmentList::Settings AddItemList(UiParent parent, const Placement& place, Template card, std::string emptyTerm) {
    Image& well = AddInset(parent, place);
    Text& hint = AddLabel(well, Place::Fill({60, 20, 60, 20}), std::move(emptyTerm), Styles::Body(Palette::Muted));
    const Grid grid{.CellSize = Vec2(CardSide), .Spacing = {9, 14}, .Padding = {4, 16, 4, 16}};
    return {AddRecyclingList(well, Place::Fill({4, 8, 4, 4}), card, grid), hint.Object()};
}

Image& AddSocket(UiParent parent, const Placement& place) {
    // The pivot is in the middle so that a scaling motion grows the tile about its centre.
    return AddImage(parent, Place::PivotedInMiddle(place), "frames/Empty");
}

StatText::Settings Counting(Text& text) {
    return {.Text = text, .BaseTextDecreaseColor = Palette::Red, .BaseTextIncreaseColor = Palette::Green};
}

Text& AddStatPlate(UiParent parent, const Placement& place, std::string icon, std::string term) {
    Image& plate = AddPill(parent, place);
    AddIcon(plate, Place::Left({68, 68}, {-8, 0}), std::move(icon));
    // The insets keep the name between the icon, which ends at 60, and the number on the right.
    AddLabel(plate, Place::Fill({64, 0, 100, 0}), std::move(term), Styles::Sized(24, Palette::Muted, TextAlign::Left));
    return AddText(plate, Place::PivotedInMiddle(Place::Right({88, 48}, {18, 0})),
                   Styles::Number(34, Colors::White, TextAlign::Right), "0");
}

Image& AddBurst(UiParent parent, float side, Vec2 offset) {
    return AddIcon(parent, Place::Center(Vec2(side), offset), "icons/Rays", Palette::Yellow.WithAlpha(0));
}

}  // namespace content
