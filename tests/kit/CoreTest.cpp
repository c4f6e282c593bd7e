/*
 * Starts a small world with two scenes and checks the kit's core through it: the scene it settles
 * in, the settings it takes from the device, saving, signals and dialogs. Prepare registers the
 * config, the templates and the scenes; Start then loads a scene, whose bootstrap object brings
 * the Core up. The order matters, because the scenes refer to the bootstrap template and Start
 * dereferences Core::Instance(). A test that restarts the world calls Prepare again before its
 * next Start.
 */
#include "kit/core/Core.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Groups.h"
#include "engine/data/Files.h"
#include "engine/data/Resources.h"
#include "engine/platform/Device.h"
#include "engine/platform/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "kit/core/CoreBootstrap.h"
#include "kit/data/IDataService.h"
#include "kit/dialog/DialogView.h"
#include "kit/dialog/IDialogService.h"
#include "support/EngineTest.h"

namespace kit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Ping {
    int Number;
};

// Serialises its text alone, so one more letter in Text makes the saved file one byte longer,
// which the progress test counts. Nothing here reads a Score back, hence the empty Deserialize.
struct Score : ProgressModel {
    Json Serialize() const override { return Json::Object({{"Text", Text}}); }
    void Deserialize(const Json&) override {}
    std::string Text;
};

struct NoteArgs : DialogArgs {
    std::string Text;
};

// Remembers the container handed to Inject, so that a test can tell a dialog built from the
// scene's container from one built from the application's.
struct NoteDialog : DialogView {
    using DialogView::CloseButton;
    using DialogView::DialogView;
    void Inject(Container& container) override { Maker = &container; }
    Container* Maker = nullptr;
};

class CoreTest : public EngineTest {
protected:
    CoreTest() { Prepare(); }

    void Prepare() {
        Config = &Resources::Add(MorvanthCoreKitConfig::ResourceName, std::make_unique<MorvanthCoreKitConfig>());
        // Advertisements are not switched on here, and the first test relies on that: it expects
        // asking for that service to throw.
        Config->DataSettings.IsEnabled = Config->SignalBusSettings.IsEnabled = Config->DialogsSettings.IsEnabled = true;
        const Template bootstrap = Template::Define("Bootstrap", [](SceneObject& root) {
            root.Add<CoreBootstrap>(
                {.Setup = {.Models = {ProgressModelType::Of<Score>()}, .Signals = {SignalType::Of<Ping>()}}});
        });
        Template::Define("Dialogs/NoteDialog", [](SceneObject& root) {
            SceneObject& close = root.AddChild("Close");
            close.Add<RectTransform>();
            root.Add<NoteDialog>({.CloseButton = close.Add<Button>()});
        });
        // Both scenes carry the bootstrap, so a start in either brings the Core up, and moving
        // from Second to First meets a second bootstrap.
        for (const char* name : {"First", "Second"}) AllScenes().Add({.Name = name, .EarlyObjects = {bootstrap}});
    }

    static Scenes& AllScenes() { return World::Get<Scenes>(); }

    static Core& Start(std::string_view scene = "First") {
        AllScenes().LoadNow(scene);
        return *Core::Instance();
    }

    MorvanthCoreKitConfig* Config = nullptr;
};

TEST_F(CoreTest, AStartInAnotherSceneGoesToTheFirstWithTheSameCore) {
    const Ref core = Start("Second");
    const Ref bootstrap = CoreBootstrap::Instance();
    EXPECT_TRUE(core->Initialized());
    // The move to First takes place within these frames. First has a bootstrap of its own, yet the
    // instance must remain the one made in Second.
    RunFrames(3);
    EXPECT_EQ(AllScenes().ActiveName(), "First");
    EXPECT_EQ(CoreBootstrap::Instance(), bootstrap.Get());
    EXPECT_EQ(&AllScenes().SceneContainer().Resolve<IDataService>(), &core->DataService());
    EXPECT_THAT([&] { core->AdvertisementService(); },
                testing::ThrowsMessage<std::logic_error>(
                    "Before using kit::AdvertisementService you must -turn (ON) it in config"));

    StopWorld();
    EXPECT_FALSE(Core::Instance() || CoreBootstrap::Instance());
}

TEST_F(CoreTest, TheFrameRateAndTheDialogCanvasFitTheDevice) {
    // Memory picks the frame rate: 2999 gives 30, 3999 gives 45, and from 4000 the screen's own 90
    // is used. The heights fit a canvas 720 wide on the tall screens, as 720 * 2400 / 1080 = 1600.
    // On 1536 by 2048 that width would give 960, and the height stays at 1280 instead.
    const struct {
        int MemoryMb, FrameRate;
        glm::ivec2 Size;
        float ReferenceHeight;
    } devices[]{{2999, 30, {1080, 1920}, 1280}, {3999, 45, {1080, 2400}, 1600}, {4000, 90, {1536, 2048}, 1280}};
    for (const auto& device : devices) {
        Device::Get().SystemMemoryMb = device.MemoryMb;
        Screen::Get().RefreshRate = 90;
        Screen::Get().Resize(device.Size);
        Start();
        EXPECT_EQ(Screen::Get().TargetFrameRate, device.FrameRate);
        const auto& canvas = CoreBootstrap::Instance()->Object().Find("DialogCanvas")->Require<Canvas>();
        EXPECT_NEAR(canvas.ReferenceResolution().y, device.ReferenceHeight, 0.01);
        RestartWorld();
        Prepare();
    }
}

// The first save is written at once and a second one soon after it has to wait. Losing focus or
// being suspended writes what waits, since the application may not get another chance.
TEST_F(CoreTest, PendingProgressIsWrittenWhenThePlayerLeaves) {
    Score& score = Start().DataService().Models().Resolve<Score>();
    const auto grow = [&] {
        score.Text += 'x';
        score.DemandSave();
    };
    const auto size = [] { return std::filesystem::file_size(DataPath("Data/Models/Score.mvd")); };
    grow();
    const auto first = size();
    grow();
    EXPECT_EQ(size(), first);
    Lifecycle::Get().SetFocus(false);
    EXPECT_EQ(size(), first + 1);
    grow();
    Lifecycle::Get().SetSuspended(true);
    EXPECT_EQ(size(), first + 2);
    // While suspended a save is not held back, so this letter reaches the file immediately. After
    // the resume below, the next one waits again and the size stays at first + 3.
    grow();
    EXPECT_EQ(size(), first + 3);
    Lifecycle::Get().SetSuspended(false);
    grow();
    EXPECT_EQ(size(), first + 3);
}

TEST_F(CoreTest, OnlyDeclaredSignalsTravel) {
    ISignalBusService& bus = Start().SignalBusService();
    int sum = 0;
    bus.Subscribe<Ping>(this, [&](const Ping& ping) { sum += ping.Number; });
    bus.Fire(Ping{2});
    // The subscriber's address is the key that ends the subscription, so Ping{3} no longer counts
    // and the sum stays at 2.
    bus.Unsubscribe<Ping>(this);
    bus.Fire(Ping{3});
    EXPECT_EQ(sum, 2);

    // NoteArgs was not among the signals given to the bootstrap. Firing it does not throw,
    // subscribing to it does, and the two together leave exactly one error.
    bus.Fire(NoteArgs{});
    EXPECT_ANY_THROW(bus.Subscribe<NoteArgs>(this, [] {}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NoteArgs. Subscriber is")));
}

TEST_F(CoreTest, ADialogGetsItsArgumentsFadesInAndIsDestroyedByItsCloseButton) {
    IDialogService& dialogs = Start().DialogService();
    std::vector<std::string> shown;
    dialogs.DialogShown.Subscribe(this, [&](const std::string& name) { shown.push_back(name); });
    dialogs.CallDialog("NoteDialog", NoteArgs{.Text = "Hello"});
    // Without arguments, and with the project's context in place of the default one, which is the
    // scene's.
    dialogs.CallDialog("NoteDialog", SourceContext::PROJECT_CONTEXT);
    ASSERT_THAT(shown, ElementsAre("NoteDialog", "NoteDialog"));

    const Ref first = dialogs.ActiveDialogs()[0]->As<NoteDialog>();
    const Ref second = dialogs.ActiveDialogs()[1]->As<NoteDialog>();
    EXPECT_EQ(first->Maker, &AllScenes().SceneContainer());
    EXPECT_EQ(second->Maker, &AllScenes().ApplicationContainer());
    EXPECT_EQ(first->GetArgs<NoteArgs>()->Text, "Hello");
    // Asking for arguments that were not passed gives an empty result and logs an error rather
    // than throwing.
    EXPECT_FALSE(second->GetArgs<NoteArgs>());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NoteArgs - NULL args")));

    // The fade is unfinished after 0.2 seconds and complete by 0.35.
    RunFor(0.2);
    EXPECT_LT(first->Object().Require<CanvasGroup>().Alpha(), 1);
    RunFor(0.15);
    EXPECT_EQ(first->Object().Require<CanvasGroup>().Alpha(), 1);

    // Open dialogs outlive a change of scene: the close button of the first still works
    // afterwards.
    AllScenes().LoadNow("Second");
    first->CloseButton().Click();
    EXPECT_FALSE(first);
    EXPECT_THAT(dialogs.ActiveDialogs().size(), 1);
    // Destroyed directly, without Hide, and the service must still drop it from its active
    // dialogs.
    second->Object().Destroy();
    EXPECT_FALSE(dialogs.HasActiveDialog());

    dialogs.CallDialog("NoSuchDialog");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("You try to instantiate dialog that has no instance")));
}

TEST_F(CoreTest, ADialogThatItsListenerHidesAgainIsHiddenOnce) {
    IDialogService& dialogs = Start().DialogService();
    dialogs.CallDialog("NoteDialog");
    const Ref dialog = dialogs.ActiveDialogs()[0];
    int notices = 0;
    // The handler hides the dialog again from inside its own notice. Without a guard against that,
    // the second Hide would notify once more and the count would reach 2.
    dialog->AddHiddenHandler(this, [&notices](DialogView& hidden) {
        if (++notices == 1) hidden.Hide();
    });
    dialog->Hide();
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(dialog);
}

}  // namespace
}  // namespace kit
