/*
 * Scripts three tutorial sequences by hanging callbacks on their steps, after which game events
 * drive it. Await callbacks listen for the moment to trigger or complete a step. Ask callbacks
 * show its view, subscribe to what completes it, and run a watcher that abandons it when its
 * target stays out of reach. Menu locks set in one step may be lifted in a later one, so the order
 * of steps matters; ReleaseMenu lifts them together when a step is abandoned.
 */
#include "ui/tutorial/TutorContainer.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "foundation/scenes/SceneId.h"
#include "gameplay/player/PlayerControlledObject.h"
#include "gameplay/player/PlayerControls.h"
#include "gameplay/run/LevelBuilder.h"
#include "gameplay/run/plan/GameMaster.h"
#include "kit/data/IDataService.h"
#include "services/analytics/MetricsSender.h"
#include "ui/equipment/dialogs/EquipmentInfoDialog.h"
#include "ui/tutorial/TutorController.h"
#include "ui/tutorial/overlay/TutorViewController.h"

namespace ui {

using enum TutorStepId;

namespace {

/// How long a step bears with a target that cannot be tapped: longer than any curtain, slide or pop-in takes.
constexpr float Patience = 1.5f;

void SendOnce(std::string_view eventName) {
    MetricsSender::Instance().SendMetricsEvent(eventName, true);
}

/// Cars are kept in the garage, where the tutorial does not go.
bool IsGear(const EquipmentPtr& item) {
    return item->Type().Id != EquipmentType::CarSkin;
}

void PointAt(Request& request, const RectTransform& target) {
    request.SetMaskSizeManually = true;
    request.MaskSize = target.Size();
    request.ConstantPointerPosition = request.ConstantBlackoutPosition = target.ScreenRect().Center();
}

Task AbandonWhenStuck(TutorStep& step, std::function<bool()> canGoOn) {
    // Counts unbroken time out of reach, since one good check sets it back to 0. With frames of
    // 0.5 s, three bad checks in a row give 0.5, 1.0 and 1.5, which ends the loop; bad, bad, good
    // gives 0.5, 1.0, 0 and the wait goes on.
    for (float stuckFor = 0; stuckFor < Patience; stuckFor = canGoOn() ? 0 : stuckFor + Time::DeltaTime()) {
        co_await NextFrame();
    }
    step.Abandon();
}

}  // namespace

// _model must stay declared ahead of the three sequences: their member initialisers read it to
// find saved records, and members are set up in order of declaration.
TutorContainer::TutorContainer(TutorController& controller, std::span<TutorStepData> stepsData, Container& services)
    : _controller(controller),
      _stepsData(stepsData),
      _sceneLoadService(services.Resolve<SceneLoadService>()),
      _equipmentService(services.Resolve<EquipmentService>()),
      _resources(services.Resolve<CountService>()),
      _dialogs(services.Resolve<IDialogService>()),
      _model(services.Resolve<IDataService>().Models().Resolve<TutorDataModel>()) {
    BuildHelperControls();
    BuildEquipmentIntroduction();
    BuildEquipmentUpgrade();

    _controls.StepAbandoned.Subscribe(this, [this](TutorStep& step) {
        if (step.IsTriggered()) HideSteeringHint(step);
    });
    for (TutorSequence* sequence : {&_introduction, &_upgrade}) {
        sequence->StepAbandoned.Subscribe(this, [this, sequence](TutorStep& step) {
            // Asks about the sequence and not the step, since locks outlive the step that set
            // them. Before the first trigger nothing is locked, and ReleaseMenu would close a
            // pop-up that the player opened himself.
            if (sequence->IsSequenceTriggered()) ReleaseMenu(step);
        });
    }
}

void TutorContainer::BuildHelperControls() {
    _controls.AddStep(HelperControlsStep1)
        .SetTriggerListener(Script(&TutorContainer::AwaitRace))
        .SetTriggerHandler(Script(&TutorContainer::ShowSteeringHint))
        .SetCompleteListener(Script(&TutorContainer::AwaitDriving))
        .SetCompleteHandler(Script(&TutorContainer::HideSteeringHint));
}

void TutorContainer::BuildEquipmentIntroduction() {
    _introduction.AddStep(EquipmentIntroduction_OpenEquipPage)
        .SetTriggerListener(Script(&TutorContainer::AwaitItemToEquip))
        .SetTriggerHandler([this](TutorStep&) {
            // Swipes stay off from here on: no later step of this sequence turns them on again,
            // though ReleaseMenu does if one is abandoned.
            Menu().SetSwipesEnabled(false);
            SendOnce(MetricsConstants::TutorEquipmentStart);
        })
        .SetCompleteListener([this](TutorStep& step) { AskForPage(step, MainMenuWindowType::Equipment); });
    _introduction.AddStep(EquipmentIntroduction_TapEquip)
        .SetCompleteListener(Script(&TutorContainer::AskForItemToEquip));
    // TutorSequence saves the sequence as completed after this step, so the two steps below still
    // run now but are not repeated at the next launch.
    _introduction.AddStep(EquipmentIntroduction_ClickApply)
        .SetCompleteListener(Script(&TutorContainer::AskToEquip))
        .SetStepAsFinalSequence();
    _introduction.AddStep(EquipmentIntroduction_OpenStartRacePage).SetCompleteListener([this](TutorStep& step) {
        AskForPage(step, MainMenuWindowType::Main);
    });
    _introduction.AddStep(EquipmentIntroduction_StartRace).SetCompleteListener(Script(&TutorContainer::AskToStartRace));
}

void TutorContainer::BuildEquipmentUpgrade() {
    _upgrade.AddStep(EquipmentUpgrade_OpenEquipmentPage)
        .SetTriggerListener(Script(&TutorContainer::AwaitItemToUpgrade))
        .SetTriggerHandler([](TutorStep&) { SendOnce(MetricsConstants::TutorUpgradeStart); })
        .SetCompleteListener([this](TutorStep& step) { AskForPage(step, MainMenuWindowType::Equipment); });
    _upgrade.AddStep(EquipmentUpgrade_ClickEquipment).SetCompleteListener(Script(&TutorContainer::AskForItemToUpgrade));
    _upgrade.AddStep(EquipmentUpgrade_ClickInfoBtn).SetCompleteListener(Script(&TutorContainer::AskForItemInfo));
    _upgrade.AddStep(EquipmentUpgrade_ClickUpgradeBtn).SetCompleteListener(Script(&TutorContainer::AskToUpgrade));
}

// Steering

void TutorContainer::AwaitRace(TutorStep& step) {
    _sceneLoadService.SceneLoaded.Subscribe(step.Listener(), [&step](const std::string& scene) {
        if (scene == EnumName(SceneId::RaceScene)) step.Trigger();
    });
}

void TutorContainer::ShowSteeringHint(TutorStep& step) {
    SetSpawnActive(false);
    ShowView(step);
    // HideSteeringHint destroys the finger by the same id, name and position, so the two calls
    // must be kept alike.
    _controller.ItemsSpawner().SpawnItem(TutorSpawnItemId::ControlsFinger, EnumName(step.Id()),
                                         PositionId::HudAfterBlackout);
}

void TutorContainer::AwaitDriving(TutorStep& step) {
    const Ref race(_sceneLoadService.TryGetSceneRoot<LevelBuilder>());
    race->PlayerControls().ControlledObject().Movement()->Moving.Subscribe(step.Listener(),
                                                                           [&step] { step.SetStepAsCompleted(); });
    _sceneLoadService.SceneLoaded.Subscribe(step.Listener(), [&step] { step.Abandon(); });
}

void TutorContainer::HideSteeringHint(TutorStep& step) {
    SetSpawnActive(true);
    _controller.ItemsSpawner().DestroyItem(TutorSpawnItemId::ControlsFinger, EnumName(step.Id()),
                                           PositionId::HudAfterBlackout);
    HideView(step);
}

// Does nothing without a race or its game master: HideSteeringHint also runs on abandonment, when
// another scene may have replaced the race.
void TutorContainer::SetSpawnActive(bool isActive) const {
    const auto* race = _sceneLoadService.TryGetSceneRoot<LevelBuilder>();
    if (race && race->GameMaster()) race->GameMaster()->SetSpawnActive(isActive);
}

// Equipping

void TutorContainer::AwaitItemToEquip(TutorStep& step) {
    _sceneLoadService.SceneLoaded.Subscribe(step.Listener(), [this, &step] {
        if (!IsInMenu()) return;
        // Worn gear comes off before the check below, so a player whose sole item is equipped
        // still has something in the inventory to put on.
        for (const EquipmentPtr& item : _equipmentService.ActiveEquipment()) {
            if (IsGear(item)) item->Deactivate();
        }
        if (std::ranges::any_of(_equipmentService.InactiveEquipment(), IsGear)) {
            step.Run(TriggerInMenu(step, [] { return true; }));
        }
    });
}

void TutorContainer::AskForItemToEquip(TutorStep& step) {
    const std::vector cards = Menu().InventoryCards();
    if (cards.empty()) return step.Abandon();
    // With the info button forbidden, the action button is left as the way on, and its click is
    // what AskToEquip waits for.
    AskForCard(step, cards.front(), Menu().PopUp().InfoButton());
}

void TutorContainer::AskToEquip(TutorStep& step) {
    Menu().PopUp().ActionButtonClicked.Subscribe(step.Listener(), [this, &step] {
        Menu().ReleasePopUp();
        Menu().SetScrollingEnabled(true);
        Complete(step);
        SendOnce(MetricsConstants::TutorEquipmentComplete);
    });
    AskForTarget(step,
                 [this] { return Menu().PopUp().TargetItem() && Menu().PopUp().TargetItem()->IsActiveAndEnabled(); });
}

void TutorContainer::AskToStartRace(TutorStep& step) {
    TopUpForStart();
    // The start is the one way on, so fuel taken meanwhile (from the console) is given back at the next tap on it.
    Menu().Launcher().Refused.Subscribe(step.Listener(), [this] { TopUpForStart(); });
    // This comes before the subscription by which any other step gives up when its scene goes.
    _sceneLoadService.SceneLoaded.Subscribe(step.Listener(), [this, &step] { Complete(step); });
    AskForTarget(step);
}

void TutorContainer::TopUpForStart() {
    const Level& level = Menu().SelectedLevel();
    if (level.IsEnoughResourcesForStart(_resources)) return;
    // Adds the whole price, not the shortfall: at a price of 5, a player holding 3 ends with 8.
    _resources[level.Config->NecessaryResourceToStart->Id].Append(static_cast<float>(level.Config->ResourceAmount),
                                                                  CountableChangerId::Tutor);
}

// Upgrading

void TutorContainer::AwaitItemToUpgrade(TutorStep& step) {
    const auto isAnyAffordable = [this] {
        return _equipmentService.IsAnyEquipmentAvailableToUpgrade() &&
               std::ranges::any_of(_equipmentService.AllEquipment(), [this](const EquipmentPtr& item) {
                   return IsGear(item) && item->IsUpgradeAvailable(_resources);
               });
    };
    AwaitSequenceCompleted(TutorSequenceId::EquipmentIntroduction, step,
                           [=, this, &step] { step.Run(TriggerInMenu(step, isAnyAffordable)); });
}

void TutorContainer::AskForItemToUpgrade(TutorStep& step) {
    std::vector cards = Menu().InventoryCards();
    // Inventory cards go first, so find_if picks an equipped item only when no visible inventory
    // card can be upgraded.
    std::ranges::copy(Menu().EquippedCards(), std::back_inserter(cards));
    const auto target = std::ranges::find_if(cards, [this](const EquipmentItemView* card) {
        return card->AttachedEquipment()->IsUpgradeAvailable(_resources);
    });
    // The trigger looked at all equipment, but inventory cards scrolled out of view are not
    // gathered here, so there may be no match.
    if (target == cards.end()) return step.Abandon();

    _lessonItem = (*target)->AttachedEquipment();
    Menu().SetSwipesEnabled(false);
    AskForCard(step, *target, Menu().PopUp().ActionButton(), [this] { return IsLessonItemAffordable(); });
}

void TutorContainer::AskForItemInfo(TutorStep& step) {
    Menu().SetSwipesEnabled(true);
    _dialogs.DialogShown.Subscribe(step.Listener(), [this, &step](const std::string& dialog) {
        if (dialog != EquipmentInfoDialog::DialogName) return;
        Menu().ReleasePopUp();
        Complete(step);
    });
    AskForTarget(step, [this] { return IsLessonItemAffordable(); });
}

void TutorContainer::AskToUpgrade(TutorStep& step) {
    // The handler does not ask which item was upgraded, so one other than the lesson's also
    // completes the step.
    _equipmentService.AnyUpgraded.Subscribe(step.Listener(), [this, &step] {
        Menu().SetScrollingEnabled(true);
        Complete(step);
        SendOnce(MetricsConstants::TutorUpgradeComplete);
    });
    AskForTarget(step, [this] { return IsLessonItemAffordable(); });
}

bool TutorContainer::IsLessonItemAffordable() const {
    // Membership is tested first: once the item has left the equipment, count gives 0 and the
    // price check is skipped. The watcher then abandons the step after Patience.
    return std::ranges::count(_equipmentService.AllEquipment(), _lessonItem) > 0 &&
           _lessonItem->IsUpgradeAvailable(_resources);
}

// What the steps share

void TutorContainer::AwaitSequenceCompleted(TutorSequenceId id, const TutorStep& step, std::function<void()> callback) {
    TutorSequence& sequence = _controller.GetSequence(id);
    // The record is saved at the finalized step, but the event comes after the last one. If a step
    // between them is abandoned, a subscriber gets no event, and it is the saved record that lets
    // the callback run at the next launch.
    if (sequence.IsSequenceCompleted()) return callback();
    sequence.SequenceCompleted.SubscribeOnce(step.Listener(), std::move(callback));
}

Task TutorContainer::TriggerInMenu(TutorStep& step, Condition condition) {
    // An open dialog would lie between the player and the first target.
    co_await WaitUntil([&] { return IsInMenu() && !_dialogs.HasActiveDialog() && condition(); });
    step.Trigger();
}

void TutorContainer::AskForPage(TutorStep& step, MainMenuWindowType type) {
    if (Menu().IsOnPage(type)) return step.SetStepAsCompleted();
    Menu().Page(type).OnShowed.Subscribe(step.Listener(), [this, &step, type] {
        if (Menu().IsOnPage(type)) Complete(step);
    });
    AskForTarget(step);
}

void TutorContainer::AskForCard(TutorStep& step, Ref<EquipmentItemView> card, Button& forbidden, Condition isUsable) {
    // Scrolling stays off after this step ends; AskToEquip or AskToUpgrade turns it on again.
    Menu().SetScrollingEnabled(false);
    Menu().PopUp().OnShowed.Subscribe(step.Listener(), [this, &step, &forbidden] {
        Menu().HoldPopUp(forbidden);
        Complete(step);
    });
    // The watcher calls this at each check, which also moves the request's mask to where the card
    // is now. An empty Ref yields null, which counts as out of reach.
    const auto followCard = [&request = GetRequest(step), card]() -> const Control* {
        if (!card) return nullptr;
        PointAt(request, RectOf(*card));
        return &card->SelectButton();
    };
    // Ask shows the view at once but makes its first check a frame later, so without this call the
    // view would open on the position left in the request.
    followCard();
    Ask(step, followCard, std::move(isUsable));
}

void TutorContainer::AskForTarget(TutorStep& step, Condition isUsable) {
    const auto findControl = [type = GetRequest(step).MaskTargetType]() -> const Control* {
        const UiTutorTarget* target = UiTutorTarget::Find(type);
        return target ? target->Object().Get<Control>() : nullptr;
    };
    Ask(step, findControl, std::move(isUsable));
}

void TutorContainer::Ask(TutorStep& step, std::function<const Control*()> findControl, Condition isUsable) {
    ShowView(step);
    // A step may begin in a new menu just before that menu is announced.
    const Ref menu(_sceneLoadService.TryGetSceneRoot<MainMenuSceneRoot>());
    // If the menu in which the step began still exists, the event is taken as its own announcement
    // and ignored. Otherwise the step's controls have gone with it.
    _sceneLoadService.SceneLoaded.Subscribe(step.Listener(), [&step, menu] {
        if (!menu) step.Abandon();
    });
    // Copies both functions, which must outlive this call. An empty isUsable sets no further
    // condition.
    step.Run(AbandonWhenStuck(step, [=] {
        const Control* control = findControl();
        return control && IsReachable(*control) && (!isUsable || isUsable());
    }));
}

void TutorContainer::Complete(TutorStep& step) {
    // The view goes first, because completing the step can activate the next one, which may show
    // its own.
    HideView(step);
    step.SetStepAsCompleted();
}

// Lifts the locks without asking which were set. The view is withdrawn even outside the menu, but
// Menu() would throw there, so the rest is skipped once the scene has changed.
void TutorContainer::ReleaseMenu(TutorStep& step) {
    HideView(step);
    if (!IsInMenu()) return;
    Menu().SetSwipesEnabled(true);
    Menu().SetScrollingEnabled(true);
    Menu().ReleasePopUp();
}

// Returns the configuration's own entry, not a copy, so what PointAt writes stays in it, and
// showing and withdrawing a view name the same object.
Request& TutorContainer::GetRequest(const TutorStep& step) const {
    const auto data = std::ranges::find(_stepsData, step.Id(), &TutorStepData::TutorStepId);
    if (data == _stepsData.end()) throw std::out_of_range("The tutorial has no data for " + EnumName(step.Id()));
    return data->Request;
}

void TutorContainer::ShowView(const TutorStep& step) {
    _controller.View().SetViewDisplayRequest(GetRequest(step));
}

void TutorContainer::HideView(const TutorStep& step) {
    _controller.View().Withdraw(GetRequest(step));
}

}  // namespace ui
