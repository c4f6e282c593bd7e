/*
 * Keeps the index of the selected level and puts that level's island, background, name and lock on
 * display. UpdateInfo() is the one place that changes the pictures and raises LevelChanged; it
 * runs at the start, on Show() and in the middle of a shift. Show() and Hide() grow and collapse
 * the background around sizes that OnCreate() measured, so these must be taken before anything
 * moves.
 */
#include "ui/menu/main/LevelPicker.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/di/Container.h"
#include "engine/localization/Localization.h"
#include "kit/data/IDataService.h"

namespace ui {

void LevelPicker::Inject(Container& container) {
    _levels = container.Resolve<LevelController>().Levels();
    _levelsModelContainer = &container.Resolve<IDataService>().Models().Resolve<LevelsModelContainer>();
}

void LevelPicker::OnCreate() {
    // Measured before Hide(), which overwrites the background's size.
    _defaultBackgroundSize = RectOf(*_settings.Background).SizeDelta();
    _islandDefaultPosition = RectOf(*_settings.Island).AnchoredPosition();
    Hide();
    Localization::Get().LanguageChanged.Subscribe(this, &LevelPicker::UpdateName);
}

void LevelPicker::Show() {
    constexpr float FloatHeight = 30, FloatDuration = 2, GrowDuration = 0.3f;
    UpdateInfo();
    StopTweens();
    // The island swings between its resting height and 30 above it until StopTweens() ends the
    // loop.
    _floating = Tweens::AnchoredMoveY(RectOf(*_settings.Island), _islandDefaultPosition.y + FloatHeight, FloatDuration)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(Tween::Forever, LoopType::Yoyo);
    _growing = Tweens::SizeDelta(RectOf(*_settings.Background), _defaultBackgroundSize, GrowDuration);
}

void LevelPicker::Hide() {
    StopTweens();
    RectOf(*_settings.Background).SetSizeDelta(_settings.HiddenBackgroundRect);
    RectOf(*_settings.Island).SetAnchoredPosition(_islandDefaultPosition);
}

void LevelPicker::Shift(int direction) {
    // Adding the size keeps a step to the left from falling below zero in unsigned arithmetic.
    // With 5 levels, left from 0 gives (0 + 5 - 1) % 5 = 4, and right from 4 gives 10 % 5 = 0. The
    // list must hold at least one level.
    _selectedLevelId = (_selectedLevelId + _levels.size() + direction) % _levels.size();
    // The name and SelectedLevel() change at once, but the pictures and LevelChanged wait until
    // the old island has shrunk. A quick second step kills the sequence before that, so a level
    // passed over in this way is not announced.
    UpdateName();

    RectTransform& background = RectOf(*_settings.Background);
    SceneObject& island = _settings.Island->Object();
    _shiftSequence.Kill();
    _shiftSequence = Sequence(this)
                         .Append(Tweens::SizeDelta(background, _settings.HiddenBackgroundRect, _settings.HideDuration))
                         .Join(Tweens::Scale(island, 0, _settings.HideDuration).SetEase(Ease::InQuad))
                         .AppendCallback([this] { UpdateInfo(); })
                         .Append(Tweens::SizeDelta(background, _defaultBackgroundSize, _settings.ShowDuration))
                         .Join(Tweens::Scale(island, 1, _settings.ShowDuration).SetEase(Ease::OutBack));
}

void LevelPicker::UpdateInfo() {
    constexpr Color InactiveLocationColor{0.6f, 0.6f, 0.6f, 1};
    const Level& level = SelectedLevel();
    _settings.Island->SetSprite(level.Config->IslandSprite);
    // Follows the sprite, as the size is taken from it.
    _settings.Island->SetNativeSize();
    _settings.Background->SetSprite(level.Config->BackgroundSprite);
    UpdateName();
    LevelChanged.Raise(level);

    const bool isUnlocked = _levelsModelContainer->IsLevelUnlocked(level.Id);
    _settings.Lock->Object().SetActive(!isUnlocked);
    _settings.Island->SetColor(isUnlocked ? Colors::White : InactiveLocationColor);
}

void LevelPicker::UpdateName() {
    const std::string name = Localization::Get().Translate(SelectedLevel().Config->NameTerm());
    // The index counts from 0 and the label from 1, so the first level reads "1." before its name.
    _settings.LevelName->SetText(fmt::format("{}. {}", _selectedLevelId + 1, name));
}

void LevelPicker::StopTweens() {
    _floating.Kill();
    _growing.Kill();
}

}  // namespace ui
