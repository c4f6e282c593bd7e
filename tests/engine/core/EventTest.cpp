/*
 * Checks that an event keeps its list of subscribers sound while handlers throw, unsubscribe, or
 * destroy the owner or the event itself.
 */
#include "engine/core/Event.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using EventTest = EngineTest;

struct Listener : Tracked {
    void Add(int value) { Sum += value; }
    // Takes no argument, yet it is subscribed to an Event<int> below: a handler may leave out the
    // event's value.
    void Count() { ++Calls; }
    int Sum = 0;
    int Calls = 0;
};

TEST_F(EventTest, UnsubscribingOneMethodLeavesTheOwnersOthers) {
    Event<int> event;
    Listener listener;
    event.Subscribe(&listener, &Listener::Add);
    event.Subscribe(&listener, &Listener::Count);
    event.Raise(2);
    event.Unsubscribe(&listener, &Listener::Add);
    event.Raise(5);
    EXPECT_EQ(listener.Sum, 2);
    EXPECT_EQ(listener.Calls, 2);
}

TEST_F(EventTest, ChangesDuringARaiseAreSafe) {
    auto event = std::make_unique<Event<>>();
    auto doomed = std::make_unique<Listener>();
    std::string calls;
    event->SubscribeOnce(this, [&] {
        calls += 'a';
        doomed.reset();
        event->Subscribe(this, [&] {
            event.reset();
            calls += 'c';
        });
        event->Subscribe(this, [&] { calls += '!'; });
    });
    event->Subscribe(doomed.get(), [&] { calls += '!'; });
    event->Subscribe(this, [&] { calls += 'b'; });
    // The first raise gives "ab": doomed is gone before its turn, and the two handlers added
    // meanwhile wait for the next raise. The second gives "bc", as the event dies inside the
    // handler that adds 'c', and the '!' behind it is not called.
    event->Raise();
    event->Raise();
    EXPECT_EQ(calls, "abbc");
}

TEST_F(EventTest, AThrowingSubscriberIsLoggedAndTheRestStillRun) {
    Event<> event;
    Listener listener;
    event.Subscribe(this, [] { throw std::runtime_error("boom"); });
    event.Subscribe(this, [] { throw 7; });
    event.Subscribe(&listener, &Listener::Count);
    event.Raise();
    EXPECT_EQ(listener.Calls, 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("boom", "Unknown exception"));
}

TEST_F(EventTest, AnEndedSubscriptionMayHoldTheLastShareOfItsSource) {
    auto source = std::make_shared<Event<>>();
    Event<>& event = *source;
    const std::weak_ptr watcher = source;
    Listener listener;
    // The closure now owns the event it is subscribed to. It must outlive Unsubscribe, because
    // Raise still goes through the reference; after that raise the event is gone.
    event.Subscribe(this, [source = std::move(source)] {});
    event.Subscribe(&listener, &Listener::Count);
    event.Unsubscribe(this);
    event.Raise();
    EXPECT_EQ(listener.Calls, 1);
    EXPECT_TRUE(watcher.expired());
}

}  // namespace
}  // namespace engine
