/*
 * Runs the ads, analytics and remote config services against a scripted ads provider and real
 * files in the test's data folder. The fixture holds one Wiring, which Restart replaces to stand
 * for a new launch, while preferences and consent carry over. Calls and signals go in through
 * Game, and results are read from the provider's fields, the log file or the logged messages.
 * TakeEvents deletes the log after reading it, so an expectation sees just the events since the
 * previous one.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/core/Time.h"
#include "engine/data/FileWriter.h"
#include "engine/data/Files.h"
#include "engine/di/Container.h"
#include "engine/platform/Preferences.h"
#include "kit/ads/AdvertisementService.h"
#include "kit/core/IntentService.h"
#include "kit/data/DataService.h"
#include "kit/remoteconfig/RemoteConfigService.h"
#include "kit/remoteconfig/RemoteConfigTestValues.h"
#include "services/analytics/MetricsAdvertisementImpressionReceiver.h"
#include "services/analytics/MetricsSender.h"
#include "services/analytics/MetricsService.h"
#include "services/consent/StoredConsent.h"
#include "services/gamestate/GameStateService.h"
#include "services/local/FileRemoteConfigClient.h"
#include "services/local/LocalAnalytics.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace services {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A provider whose callbacks the test raises.
struct ScriptedAds : IAdsProvider {
    std::string_view PlatformName() const override { return "scripted"; }
    void SetConsent(bool isGranted) override { HasConsent = isGranted; }
    void SetMetaData(std::string_view, std::string_view value) override { DoNotSell = value; }
    void Start(std::string_view, std::span<const AdUnit>) override {}
    void SetApplicationPaused(bool) override {}
    void RunSelfCheck() override {}
    void LoadInterstitial() override {}
    bool HasRewardedVideo() const override { return IsAvailable; }
    void ShowRewardedVideo() override { VideoStarted.Raise(); }
    void AddImpressionListener(std::weak_ptr<IImpressionListener> listener) override { Listener = listener; }

    // Empty means that nobody has called SetConsent. An empty optional does not equal false, so a
    // check for false also proves that the call was made.
    std::optional<bool> HasConsent;
    std::string DoNotSell;
    bool IsAvailable = true;
    std::weak_ptr<IImpressionListener> Listener;
};

/// The services as the game wires them, around that provider.
struct Wiring {
    explicit Wiring(bool hasAds = true) {
        Data.PrepareService();
        Ads.PrepareService();
        Services.BindInstance<IDataService>(Data);
        Services.Construct<GameStateService, IDataService>();
        // Without ads just the two bindings are left out. Ads itself is still built and prepared,
        // but nothing created from the container can find it.
        if (hasAds) {
            Services.BindInstance<IAdsProvider>(Provider);
            Services.BindInstance<IAdvertisementService>(Ads);
        }
        Services.BindInstance<IEventAnalytics>(Analytics);
        Services.BindInstance<IRevenueAnalytics>(Analytics);
        Services.BindInstance<ISocialAnalytics>(Analytics);
        Services.CreateComponent<MetricsService>("Metrics", nullptr, MetricsService::Settings{});
        Services.CreateComponent<MetricsAdvertisementImpressionReceiver>("Impressions", nullptr);
    }

    // Members are built in this order and destroyed in reverse. Ads takes Provider, and Services
    // refers to the objects above it, so Services has to stay last and go first.
    DataService Data{{ProgressModelType::Of<GameStateModel>()}};
    ScriptedAds Provider;
    AdvertisementService Ads{SceneObject::Create("Intents").Add<IntentService>(), {}, Provider, StoredConsent::Get()};
    LocalAnalytics Analytics;
    Container Services;
};

class OutsideServicesTest : public EngineTest {
protected:
    // The world restarts while the old Wiring still exists. Then emplace destroys that one and
    // builds the next, so a reference into Game from before the call must not be used afterwards.
    // The closing frame gets MetricsSender past its activation.
    void Restart(double secondsLater = 0, bool hasAds = true) {
        RestartWorld(secondsLater);
        Game.emplace(hasAds);
        RunFrames(1);
    }

    /// The names of the events recorded since the last call.
    std::vector<std::string> TakeEvents() {
        // Before the first event the file is missing: the stream then yields no lines and the
        // removal does nothing, so the result is empty.
        std::vector<std::string> names;
        std::ifstream log(DataPath("analytics.jsonl"));
        for (std::string line; std::getline(log, line);) names.push_back(Json::Parse(line).Get<std::string>("event"));
        std::filesystem::remove(DataPath("analytics.jsonl"));
        return names;
    }

    // The first Wiring is built with the fixture and no frame follows, unlike in Restart, so a
    // test that expects events has to run one itself.
    std::optional<Wiring> Game{std::in_place};
};

TEST_F(OutsideServicesTest, TheAdsProviderHearsOfConsentOnlyOnceItIsGiven) {
    EXPECT_EQ(Game->Provider.HasConsent, false);
    EXPECT_EQ(Game->Provider.DoNotSell, "True");
    StoredConsent::Get().SetState(GdprState::ACCEPTED);
    EXPECT_EQ(Game->Provider.HasConsent, true);
    Restart();
    EXPECT_EQ(Game->Provider.HasConsent, true);
    EXPECT_EQ(Game->Provider.DoNotSell, "False");
}

TEST_F(OutsideServicesTest, ARewardGoesToTheRequestThatEarnedIt) {
    std::string rewards;
    Game->Ads.PlayRewarded([&] { rewards += "replaced "; });
    // Replaces the first request before the reward signal, so the reward belongs to this one. The
    // third request arrives between the reward and the close and must not take it over.
    Game->Ads.PlayRewarded([&] { rewards += "watched "; });
    Game->Provider.VideoRewarded.Raise();
    RunFor(0.5);
    Game->Ads.PlayRewarded([&] { rewards += "skipped "; });
    Game->Provider.VideoClosed.Raise();
    // The reward is paid some time after the close: not yet at about 0.4 seconds, but by about
    // 2.4.
    RunFor(0.4);
    EXPECT_EQ(rewards, "");
    RunFor(2);
    EXPECT_EQ(rewards, "watched ");
}

TEST_F(OutsideServicesTest, AFailedVideoReleasesTheGameAndAMissingOneDoesNothing) {
    RunFrames(1);
    int failures = 0;
    Game->Ads.PlayRewarded({}, [&] { ++failures; });
    EXPECT_EQ(Time::Scale(), 0);
    Game->Provider.VideoShowFailed.Raise();
    // The first signal has used up the request, so a repeat must not call the failure callback
    // again.
    Game->Provider.VideoShowFailed.Raise();
    Game->Provider.IsAvailable = false;
    Game->Ads.PlayRewarded({}, [&] { ++failures; });
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("ad_reward_show"));
}

TEST_F(OutsideServicesTest, AnEventCanBeSentOncePerInstallation) {
    MetricsSender::Instance().SendMetricsEvent("tutorial", true);
    RunFrames(1);
    EXPECT_THAT(TakeEvents(), IsEmpty()) << "before the activation";
    // The attempt before the activation did not use up the single sending, so this one still goes
    // out.
    MetricsSender::Instance().SendMetricsEvent("tutorial", true);
    MetricsSender::Instance().SendMetricsEvent("race", "1");
    MetricsSender::Instance().SendMetricsEvent("race", "2");
    EXPECT_EQ(MetricsSender::Instance().PlayingDay(), 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("tutorial", "race", "race"));

    Restart(2.5 * 24 * 3600);
    MetricsSender::Instance().SendMetricsEvent("tutorial", true);
    // The earlier race events were sent with values and not as one-time events, yet they count as
    // sent and hold this one back.
    MetricsSender::Instance().SendMetricsEvent("race", true);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(MetricsSender::Instance().PlayingDay(), 3);
}

TEST_F(OutsideServicesTest, WithoutAdsEveryOtherEventIsSent) {
    Restart(0, false);
    MetricsSender::Instance().SendMetricsEvent("race", "1");
    EXPECT_THAT(TakeEvents(), ElementsAre("race"));
}

TEST_F(OutsideServicesTest, MilestonesAreReportedInOrderAndOnlyOnce) {
    const auto show = [this](AdImpression impression) {
        Game->Provider.Listener.lock()->ImpressionHandle(impression);
        RunFrames(1);
        std::vector<std::string> events = TakeEvents();
        std::erase(events, "achievement_unlocked");
        return events;
    };
    // A banner is neither reported nor counted: its 9 would already pass the revenue milestone,
    // and the next impression is still the first.
    EXPECT_THAT(show({.Unit = "banner", .Revenue = 9}), IsEmpty());
    // Revenue per thousand impressions is 0.02 * 1000 / 1 = 20, which passes the marks at 5 and 15
    // but not the one at 25.
    EXPECT_THAT(show({.Revenue = 0.02}), ElementsAre("ad_impression_mediation", "ad_impression", "total_revenue",
                                                     "ecpm_5_usd", "ecpm_15_usd", "ad_impressions_1"));
    Restart();
    EXPECT_THAT(show({}), ElementsAre("ad_impression_mediation", "ad_impression", "total_revenue"));
    // The total survives the restart and becomes 0.02 + 0.49 = 0.51, enough for the revenue
    // milestone. The subspan skips the three names that the plain impression above gave and
    // compares the next two, so later ones are left open.
    const auto events = show({.Revenue = 0.49});
    EXPECT_THAT(std::span(events).subspan(3, 2), testing::ElementsAreArray({"ad_revenue_05_usd", "ecpm_25_usd"}));
}

TEST_F(OutsideServicesTest, TheCountOfImpressionsStopsAtItsLargestNumber) {
    Preferences::Get().SetInt("userImpressions", std::numeric_limits<int>::max());
    Restart();
    // One more than the largest int would overflow, which is undefined for signed numbers, so the
    // count has to stay put.
    Game->Provider.Listener.lock()->ImpressionHandle({});
    RunFrames(1);
    EXPECT_EQ(Preferences::Get().GetInt("userImpressions"), std::numeric_limits<int>::max());
}

TEST_F(OutsideServicesTest, NoImpressionFromAnotherThreadIsLost) {
    std::atomic<bool> isDone = false;
    // The listener is locked before the thread starts, and the captured shared pointer keeps it
    // alive there. Since isDone is declared first, the thread is joined before the flag goes away.
    std::jthread network([&, listener = Game->Provider.Listener.lock()] {
        for (int i = 0; i < 25; ++i) {
            listener->ImpressionHandle({});
            std::this_thread::yield();
        }
        isDone = true;
    });
    while (!isDone) RunFrames(1);
    // The last impressions can arrive after the loop's final frame has done its work, so one more
    // frame picks them up.
    RunFrames(1);
    EXPECT_THAT(TakeEvents(),
                testing::AllOf(Contains("ad_impression").Times(25), Contains("ad_impressions_25").Times(1)));
}

TEST_F(OutsideServicesTest, TheLogStaysBoundedAndKeepsTheLatestWholeLines) {
    AnalyticsLog log;
    for (int i = 0; i <= 700; ++i) log.Append("events", std::to_string(i), std::string(1000, 'x'));
    EXPECT_LE(std::filesystem::file_size(DataPath("analytics.jsonl")), AnalyticsLog::MaxBytes);
    // TakeEvents parses each remaining line, so this also checks that trimming cuts at line ends
    // and leaves no fragment.
    const auto events = TakeEvents();
    ASSERT_GT(events.size(), 100);
    EXPECT_EQ(events.back(), "700");
}

TEST_F(OutsideServicesTest, ALogThatCannotBeReadIsNotTrimmedAway) {
    AnalyticsLog log;
    for (int i = 0; i < 200; ++i) log.Append("events", std::to_string(i), std::string(1000, 'x'));
    const auto size = std::filesystem::file_size(DataPath("analytics.jsonl"));
    {
        // Trimming has to read the log to know what to keep. While reads fail, until the end of
        // this block, the log may grow but must not be cut down.
        DiskFaults faults;
        faults.FailReads(DataPath("analytics.jsonl"));
        for (int i = 0; i < 100; ++i) log.Append("events", "unread", std::string(1000, 'x'));
    }
    EXPECT_TRUE(WasLogged("Cannot record the event unread"));
    EXPECT_GE(std::filesystem::file_size(DataPath("analytics.jsonl")), size) << "kept whole";
    log.Append("events", "readable again", {});
    EXPECT_LE(std::filesystem::file_size(DataPath("analytics.jsonl")), AnalyticsLog::MaxBytes);
    const auto events = TakeEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "readable again");
}

TEST_F(OutsideServicesTest, TheLogKeepsWholeLinesThroughACrashAndAFullDisk) {
    AnalyticsLog log;
    log.Append("events", "before", {});
    std::ofstream(DataPath("analytics.jsonl"), std::ios::app) << R"({"time":1,"backend":"ev)";
    const auto read = log.ReadEvents();
    ASSERT_EQ(read.size(), 1) << "the line that a crash cut short is left out";
    EXPECT_EQ(read[0].Get<std::string>("event"), "before");

    // This append has to clear the fragment away first: joined to it, the new event would be
    // unreadable, and TakeEvents parses each line at the end.
    log.Append("events", "after the crash", {});
    const auto before = ReadFile(DataPath("analytics.jsonl"));
    {
        // Ten bytes of room are fewer than the event's name alone takes, so the write stops
        // partway and the log has to return to its former length.
        const FullDisk full(before->size() + 10);
        log.Append("events", "on a full disk", {});
    }
    EXPECT_TRUE(WasLogged("Cannot record the event on a full disk"));
    EXPECT_EQ(ReadFile(DataPath("analytics.jsonl")), before) << "the part that fitted is taken back";
    log.Append("events", "with room again", {});
    EXPECT_THAT(TakeEvents(), ElementsAre("before", "after the crash", "with room again"));
}

TEST_F(OutsideServicesTest, ALogThatIsNotAFileIsLeftAsItIsAndSaysSo) {
    AnalyticsLog log;
    std::filesystem::create_directory(DataPath("analytics.jsonl"));
    log.Append("events", "into a folder", {});
    EXPECT_TRUE(WasLogged("Cannot record the event into a folder: The log " + DataPath("analytics.jsonl").string() +
                          " is not a file: Is a directory"));
    std::filesystem::remove(DataPath("analytics.jsonl"));
    // Opening a pipe to write into it does not block, and it would take the lines, until it is full.
    ASSERT_EQ(mkfifo(DataPath("analytics.jsonl").c_str(), 0600), 0);
    log.Append("events", "into a pipe", {});
    EXPECT_TRUE(WasLogged("Cannot record the event into a pipe: The log " + DataPath("analytics.jsonl").string() +
                          " is not a file"));
    EXPECT_TRUE(std::filesystem::is_fifo(DataPath("analytics.jsonl")));
}

TEST_F(OutsideServicesTest, TheLogIsWrittenAndTrimmedWithoutHoldingUpAFrame) {
    // With the FileWriter in the world, log lines queue behind earlier writes. In the tests above
    // the log is on disk as soon as Append returns.
    World::Get<FileWriter>();
    // Opening a pipe blocks until somebody reads it, which holds up the writes behind it.
    const auto stall = DataPath("slow.tmp");
    ASSERT_EQ(mkfifo(stall.c_str(), 0600), 0);
    // The text for slow goes through slow.tmp first, so this write waits at the pipe and the log
    // lines wait behind it.
    FileWriter::Write(DataPath("slow"), "", *this, [](const std::system_error*) {});
    AnalyticsLog log;
    for (int i = 1; i <= 300; ++i) log.Append("events", std::to_string(i), std::string(1000, 'x'));
    RunFrames(1);
    EXPECT_FALSE(std::filesystem::exists(DataPath("analytics.jsonl")));

    // The two ends of a pipe wait for each other, so opening it for reading releases the writer.
    // The text is empty, so there is nothing to read and the end can be closed at once.
    close(open(stall.c_str(), O_RDONLY));
    FileWriter::WaitForDisk();
    const auto events = TakeEvents();
    ASSERT_LT(events.size(), 300) << "trimmed";
    // The n events left must be the newest ones without gaps: for n = 120 they run from 181 to
    // 300. The assertion above also keeps 301 - n from wrapping around.
    for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i], std::to_string(301 - events.size() + i));
}

TEST_F(OutsideServicesTest, RemoteValuesReplaceTheDefaultsOnlyAfterASuccessfulFetch) {
    RemoteConfigServiceConfig config{
        .IsLoggingEnabled = true,
        .Values = {{.Name = "test_int_parameter", .Type = ValType::Long, .LongValue = 1},
                   {.Name = "test_string_parameter", .Type = ValType::String, .StringValue = "default"}}};
    // No file, broken JSON, JSON that is not an object, and a good file naming one of the two
    // parameters. The missing file has to come first, since the later cases write the file and
    // leave it there.
    const std::pair<std::optional<std::string>, bool> files[]{
        {std::nullopt, false}, {"{broken", false}, {"[]", false}, {R"({"test_int_parameter": 7})", true}};
    for (const auto& [text, isFetched] : files) {
        if (text) WriteFileAtomically(DataPath("remote-config.json"), *text);
        FileRemoteConfigClient client;
        const RemoteConfigService service(config, client);
        RunFrames(2);
        EXPECT_EQ(RemoteConfigTestValues(client).TestIntParameter(), isFetched ? 7 : 1);
        EXPECT_EQ(RemoteConfigTestValues(client).TestStringParameter(), "default");
        // The flag turns into a count: exactly one such error after a failed fetch, none after a
        // good one.
        EXPECT_THAT(
            TakeErrors(),
            Contains("[RemoteConfig] Fetching data was unsuccessful\nLastFetchStatus: Failure").Times(!isFetched));
        EXPECT_EQ(WasLogged("Remote data loaded and ready for use. Last fetch time 01/01/2030"), isFetched);
    }
}

}  // namespace
}  // namespace services
