/*
 * Registers the console commands that change resources, equipment, tutorials, levels and the
 * running race, or print their state. Free functions do the bulk of the work: they check the
 * arguments, then call a service, and answer what doesn't fit with a ConsoleRefusal or a log
 * message. The resource, equipment and level commands keep a reference to an object resolved once
 * in the constructor. Commands about the race look up the current run on each call, because it
 * comes and goes with its scene.
 */
#include "app/cheats/CheatsController.h"

#include "engine/console/Console.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "foundation/scenes/SceneLoadService.h"
#include "foundation/vibration/VibrationsUtility.h"
#include "gameplay/player/PlayerControls.h"
#include "gameplay/run/LevelBuilder.h"
#include "gameplay/run/cards/InRaceRewardHandler.h"
#include "gameplay/run/hud/InRaceHud.h"
#include "gameplay/run/plan/GameMaster.h"
#include "kit/data/IDataService.h"
#include "kit/remoteconfig/IRemoteConfigClient.h"
#include "model/counters/CountService.h"
#include "model/equipment/EquipmentService.h"
#include "model/levels/LevelsModelContainer.h"
#include "ui/tutorial/TutorController.h"

namespace app {

namespace {

constexpr auto ResourcesGroup = "Resources";
constexpr auto EquipmentGroup = "Equipment";
constexpr auto InfoGroup = "Info";
constexpr auto CommonGroup = "Common";
constexpr auto SceneGroup = "Scene";
constexpr auto GameplayGroup = "Gameplay";

/// Every new item writes the inventory's file.
constexpr int MostItemsAtOnce = 1000;
constexpr int MostExtraRewards = 12;
constexpr float LargestAmount = 1e15f;
constexpr float FastestTimeScale = 100;

template <class T>
void RequireWithin(std::string_view name, T value, T min, T max) {
    if (value >= min && value <= max) return;
    throw ConsoleRefusal(fmt::format("{} must be from {} to {}", name, min, max));
}

// Returns a reference, so that callers change the counter itself. An id without a counter throws,
// so no caller has to check for a missing item.
CountableItem& RequireItem(CountService& resources, CountableItemId id) {
    const auto item = std::ranges::find(resources.CountableItems(), id, &CountableItem::Id);
    if (item == resources.CountableItems().end()) throw ConsoleRefusal(EnumName(id) + " is not a counted resource");
    return *item;
}

// The lower bound of 0 keeps a negative n from turning an addition into a removal; RemoveResource
// uses the same bounds for the opposite reason.
void AddResource(CountService& resources, CountableItemId type, float n) {
    RequireWithin("n", n, 0.f, LargestAmount);
    RequireItem(resources, type).Append(n, CountableChangerId::Debug);
}

void RemoveResource(CountService& resources, CountableItemId type, float n) {
    RequireWithin("n", n, 0.f, LargestAmount);
    RequireItem(resources, type).TrySpendResource(n, CountableChangerId::Debug);
}

void ResetResource(CountService& resources, CountableItemId type) {
    RequireItem(resources, type).ResetCountable();
}

// The checks come before the loop, so a refused call creates nothing. The config is found first
// because the highest level is read from it for the given rarity. An amount of 0 passes and does
// nothing.
void AddEquipment(EquipmentService& equipment, EquipmentId id, RarityTypeId rarity, int level, int amount) {
    const auto config = std::ranges::find(equipment.Configs(), id, &EquipmentConfig::Id);
    if (config == equipment.Configs().end()) throw ConsoleRefusal(EnumName(id) + " is not a kind of equipment");
    RequireWithin("lvl", level, 0, (*config)->MaxLevelAt(rarity));
    RequireWithin("amount", amount, 0, MostItemsAtOnce);
    for (int i = 0; i < amount; ++i) equipment.CreateNewEquipment(id, rarity, level);
}

void SetTutorCompleted(TutorController& tutor, TutorSequenceId id, bool isCompleted) {
    if (!tutor.IsActive() || id == TutorSequenceId::None) throw ConsoleRefusal("there is no such sequence");
    tutor.ForceSetSequenceCompleting(id, isCompleted);
}

void ClearEquipment(EquipmentService& equipment) {
    // Works on a copy of the list, since removing items while walking the service's own list could
    // disturb the loop.
    const std::vector<EquipmentPtr> items = equipment.AllEquipment();
    for (const EquipmentPtr& item : items) equipment.RemoveEquipment(*item);
}

void PrintEquipmentList(const EquipmentService& equipment) {
    std::string text = "EquipmentList:\n";
    for (const EquipmentPtr& item : equipment.AllEquipment()) {
        text += fmt::format("[{}, r: {}, lvl: {}, equipped: {}],\n", EnumName(item->Id()), EnumName(item->RarityId()),
                            item->Level(), item->IsActive() ? "True" : "False");
    }
    Log::Info("{}", text);
}

void PrintPlayerStats(const Entity& player) {
    Log::Info("{}", player.GetStatsString());
}

// A missing group is an ordinary outcome here: the lookup gives null and a warning names the id.
void PrintPropertyGroup(const Entity& player, PropertyGroupId id) {
    if (const PropertyGroup* group = player.TryGetPropertyGroup(id)) {
        Log::Info("{}", group->GetStatsString());
    } else {
        Log::Warning("Entity игрока не содержит PropertyGroup с идентификатором {}", EnumName(id));
    }
}

void PrintRemoteConfigParamById(const IRemoteConfigClient& client, int index) {
    const std::vector keys = client.Keys();
    // Valid indexes run from 0 to one less than the number of keys: with 3 keys, 2 prints a value
    // and 3 logs the error. std::ssize is signed, so a negative index is compared correctly too.
    if (index >= 0 && index < std::ssize(keys)) {
        Log::Info("{} : {}", keys[index], client.GetValue(keys[index]).StringValue);
    } else {
        Log::Error("Remote config doesn't contain parameter with id {}. Total amount of parameters is {}", index,
                   keys.size());
    }
}

void PrintRemoteConfigList(const IRemoteConfigClient& client) {
    std::string text = "Remote config list:\n";
    // Numbers the keys from 0 in the order of Keys(), which is the index that
    // PrintRemoteConfigValue expects.
    for (int index = 0; const std::string& key : client.Keys()) text += fmt::format("\t{}. {};\n", index++, key);
    Log::Info("{}", text);
}

void SwitchFPCCounterActivity(bool value) {
    Console::Get().ShowsStats = value;
}

// Outside a run there is no HUD to switch, so the call does nothing.
void SwitchUI(const LevelBuilder* run, bool isHidden) {
    if (!run) return;
    ItemsVisibilityController& items = run->Hud().ItemsVisibilityController();
    isHidden ? items.HideAll() : items.ShowAll();
}

void AppendExtraRewards(const LevelBuilder* run, int amount) {
    // The range is checked before the run, so a bad amount is refused in the menu too.
    // AppendExtraAbilities gets 1 to 12.
    RequireWithin("amount", amount, 1, MostExtraRewards);
    if (!run) return Log::Info("Extra args can only be called for race scene");
    run->PlayerControls().ControlledObject().InRaceRewardHandler().AppendExtraAbilities(amount);
}

void ToNextSpawnPart(const LevelBuilder* run) {
    if (!run) return Log::Info("Command 'ToNextSpawnPart' is only available for race scenes");
    // A run can be without a GameMaster, so it is tested separately from the run itself.
    if (run->GameMaster()) run->GameMaster()->GoToNextPart();
}

// Both ends are accepted, so 0 sets the scale to zero and 100 is the fastest.
void ChangeTimeScale(float speed) {
    RequireWithin("speed", speed, 0.f, FastestTimeScale);
    Time::SetScale(speed);
}

// The model is saved right after the attempt, so that an unlocked level outlasts the session.
void OpenLocation(LevelsModelContainer& records, LevelId id) {
    records.TryToUnlockLevel(id);
    records.SaveModel();
}

}  // namespace

// The container is kept by reference and must outlive this object. The data, resource and
// equipment services must be resolvable already, because the commands for them resolve during
// construction.
CheatsController::CheatsController(Container& application) : _services(application) {
    AddResourceCommands();
    AddEquipmentCommands();
    AddInfoCommands();
    AddCommonCommands();
    AddSceneCommands();
    AddGameplayCommands();
}

void CheatsController::AddResourceCommands() {
    Console& console = Console::Get();
    CountService& resources = _services.Resolve<CountService>();
    // std::ref is needed because bind_front stores copies of its arguments, while the command has
    // to work on the service itself. The typed values then fill the remaining parameters, so
    // AddResource gets resources, type and n.
    console.Register<CountableItemId, float>(
        this, {"Append", ResourcesGroup, "Добавляет n ресурсов типа type", {"type", "n"}},
        std::bind_front(AddResource, std::ref(resources)));
    console.Register<CountableItemId, float>(this,
                                             {"Remove", ResourcesGroup, "Удаляет n ресурсов типа type", {"type", "n"}},
                                             std::bind_front(RemoveResource, std::ref(resources)));
    console.Register<CountableItemId>(this,
                                      {"Reset", ResourcesGroup, "Сбрасывает значение ресурса типа type", {"type"}},
                                      std::bind_front(ResetResource, std::ref(resources)));
}

void CheatsController::AddEquipmentCommands() {
    Console& console = Console::Get();
    EquipmentService& equipment = _services.Resolve<EquipmentService>();
    // This is AddEquipment with the amount fixed at 1, so both commands share the same checks.
    console.Register<EquipmentId, RarityTypeId, int>(
        this, {"AddEquipment", EquipmentGroup, "Создает оборудование", {"id", "rarity", "lvl"}},
        [&equipment](EquipmentId id, RarityTypeId rarity, int lvl) { AddEquipment(equipment, id, rarity, lvl, 1); });
    console.Register<EquipmentId, RarityTypeId, int, int>(
        this,
        {"AddEquipments",
         EquipmentGroup,
         "Команда аналогичная AddEquipment, добавляет amount единиц снаряжения",
         {"id", "rarity", "lvl", "amount"}},
        std::bind_front(AddEquipment, std::ref(equipment)));
    console.Register(this, {"ClearEquipment", EquipmentGroup, "Удаляет все снаряжение"},
                     [&equipment] { ClearEquipment(equipment); });
    console.Register(this, {"PrintList", EquipmentGroup, "Выводит в консоль списко всего снаряжения"},
                     [&equipment] { PrintEquipmentList(equipment); });
}

void CheatsController::AddInfoCommands() {
    Console& console = Console::Get();
    // WithPlayerEntity picks the entity when the command is typed, so the output follows the
    // current scene.
    console.Register(this, {"PEntityInfo", InfoGroup, "Вывподит в консоль информацию о текущих статах Entity игрока."},
                     [this] { WithPlayerEntity(PrintPlayerStats); });
    console.Register<PropertyGroupId>(
        this, {"PGroupInfo", InfoGroup, "Вывподит в консоль информацию о текущих статах PropertyGroup игрока.", {"id"}},
        [this](PropertyGroupId id) {
            WithPlayerEntity([id](const Entity& player) { PrintPropertyGroup(player, id); });
        });
    console.Register<int>(
        this,
        {"PrintRemoteConfigValue", InfoGroup, "Выводит значение параметра удаленного конфига с индексом i", {"i"}},
        [this](int i) { PrintRemoteConfigParamById(_services.Resolve<IRemoteConfigClient>(), i); });
    console.Register(this,
                     {"PrintRemoteConfigList", InfoGroup, "Выводит список всех значений и индексов удаленного конфига"},
                     [this] { PrintRemoteConfigList(_services.Resolve<IRemoteConfigClient>()); });
    console.Register<bool>(this, {"SetFPSActivity", InfoGroup, "Включает/выключает счетчик ФПС", {"value"}},
                           SwitchFPCCounterActivity);
}

void CheatsController::AddCommonCommands() {
    Console& console = Console::Get();
    console.Register<TutorSequenceId, bool>(
        this, {"TutorSeqCmpl", CommonGroup, "Устанавливает статус последовательностии тутора", {"id", "isCompleted"}},
        [this](TutorSequenceId id, bool isCompleted) {
            SetTutorCompleted(_services.Resolve<TutorController>(), id, isCompleted);
        });
    console.Register<HapticPattern>(this, {"PlayVibration", CommonGroup, "Воспроизводит вибрацию", {"type"}},
                                    [this](HapticPattern type) {
                                        const auto& vibrations = _services.Resolve<VibrationsUtility>();
                                        // The warning doesn't end the command: Vibrate is called
                                        // in either case.
                                        if (!vibrations.IsVibrationsActive()) Log::Warning("Vibrations disabled");
                                        vibrations.Vibrate(type);
                                    });
    console.Register<int>(this,
                          {"AppendExtraRewards", CommonGroup, "Показывает окно дополнительных наград", {"amount"}},
                          [this](int amount) { AppendExtraRewards(CurrentRun(), amount); });
}

void CheatsController::AddSceneCommands() {
    // The model is looked up once, through the data service, and the command keeps a reference to
    // it, so the model must live as long as the command.
    auto& records = _services.Resolve<IDataService>().Models().Resolve<LevelsModelContainer>();
    Console::Get().Register<LevelId>(this, {"Open", SceneGroup, "Открывает выбранную локацию", {"levelId"}},
                                     [&records](LevelId levelId) { OpenLocation(records, levelId); });
}

void CheatsController::AddGameplayCommands() {
    Console& console = Console::Get();
    console.Register<bool>(this, {"HUD OFF/ON", GameplayGroup, "Включает/отключает UI элементы", {"value"}},
                           [this](bool isHidden) { SwitchUI(CurrentRun(), isHidden); });
    console.Register(this, {"ToNextSpawnPart", GameplayGroup, "Переход к следующей волне"},
                     [this] { ToNextSpawnPart(CurrentRun()); });
    console.Register<float>(this, {"ChangeTimeScale", GameplayGroup, "Изменить скорость игры", {"speed"}},
                            ChangeTimeScale);
}

// The pointer belongs to the loaded scene, so callers ask again for each command and don't store
// it.
LevelBuilder* CheatsController::CurrentRun() const {
    return _services.Resolve<SceneLoadService>().TryGetSceneRoot<LevelBuilder>();
}

// The entity passed to use may be a temporary that is destroyed when use returns, so the callback
// must not keep a reference to it. If the player's config isn't found, use isn't called and an
// error is logged.
void CheatsController::WithPlayerEntity(const std::function<void(const Entity&)>& use) const {
    if (const LevelBuilder* run = CurrentRun()) return use(run->PlayerControls().ControlledObject().CurrentEntity());
    const auto* config = Resources::Find<EntityConfig>(PlayerEntityName);
    if (!config) return Log::Error("EntityConfig with name 'Player' is not found");
    // Built from the same two parts as the menu's Entity in MainMenuInstaller.
    use(Entity(*config, _services.Resolve<EquipmentService>()));
}

}  // namespace app
