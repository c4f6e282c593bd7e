#pragma once

#include "foundation/scenes/SceneLoadService.h"
#include "ui/tutorial/TutorConfig.h"
#include "ui/tutorial/TutorMenu.h"
#include "ui/tutorial/TutorSequence.h"

namespace ui {

class TutorController;

/// The tutorial's script: what starts each step, what it shows and locks, and what completes it.
/// A step that the player cannot do is abandoned, which lets go of all that its sequence held.
class TutorContainer final : public Tracked {
public:
    TutorContainer(TutorController& controller, std::span<TutorStepData> stepsData, Container& services);

    std::vector<TutorSequence*> GetTutors() { return {&_controls, &_introduction, &_upgrade}; }

private:
    using Condition = std::function<bool()>;

    void BuildHelperControls();
    void BuildEquipmentIntroduction();
    void BuildEquipmentUpgrade();
    TutorStep::Callback Script(void (TutorContainer::*method)(TutorStep&)) { return std::bind_front(method, this); }

    void AwaitRace(TutorStep& step);
    void ShowSteeringHint(TutorStep& step);
    void AwaitDriving(TutorStep& step);
    void HideSteeringHint(TutorStep& step);
    void SetSpawnActive(bool isActive) const;

    void AwaitItemToEquip(TutorStep& step);
    void AskForItemToEquip(TutorStep& step);
    void AskToEquip(TutorStep& step);
    void AskToStartRace(TutorStep& step);
    void TopUpForStart();

    void AwaitItemToUpgrade(TutorStep& step);
    void AskForItemToUpgrade(TutorStep& step);
    void AskForItemInfo(TutorStep& step);
    void AskToUpgrade(TutorStep& step);
    bool IsLessonItemAffordable() const;

    void AwaitSequenceCompleted(TutorSequenceId id, const TutorStep& step, std::function<void()> callback);
    Task TriggerInMenu(TutorStep& step, Condition condition);
    void AskForPage(TutorStep& step, MainMenuWindowType type);
    void AskForCard(TutorStep& step, Ref<EquipmentItemView> card, Button& forbidden, Condition isUsable = {});
    /// Shows the step's view for as long as a tap can reach its marked target.
    void AskForTarget(TutorStep& step, Condition isUsable = {});
    void Ask(TutorStep& step, std::function<const Control*()> findControl, Condition isUsable);
    void Complete(TutorStep& step);
    void ReleaseMenu(TutorStep& step);

    Request& GetRequest(const TutorStep& step) const;
    void ShowView(const TutorStep& step);
    void HideView(const TutorStep& step);
    bool IsInMenu() const { return _sceneLoadService.TryGetSceneRoot<MainMenuSceneRoot>() != nullptr; }
    /// Throws outside the menu.
    TutorMenu Menu() const { return TutorMenu(*Ref(_sceneLoadService.TryGetSceneRoot<MainMenuSceneRoot>())); }

    TutorController& _controller;
    std::span<TutorStepData> _stepsData;
    SceneLoadService& _sceneLoadService;
    EquipmentService& _equipmentService;
    CountService& _resources;
    IDialogService& _dialogs;
    TutorDataModel& _model;
    TutorSequence _controls{TutorSequenceId::HelperControls, _model};
    TutorSequence _introduction{TutorSequenceId::EquipmentIntroduction, _model};
    TutorSequence _upgrade{TutorSequenceId::EquipmentUpgrade, _model};
    /// The item that the player is being shown how to upgrade.
    EquipmentPtr _lessonItem;
};

}  // namespace ui
