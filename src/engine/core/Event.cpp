#include "engine/core/Event.h"

#include "engine/core/Log.h"

namespace engine {

/// Shared with every raise in progress, so that the event itself may die in the middle of one.
struct EventBase::Subscribers {
    struct Entry {
        Lifeline Owner;
        MethodKey Key;
        bool Once;
        Handler Call;
    };

    /// Entries are only marked while a raise walks them, and taken out later. The caller lets them go last, because
    /// what a callback has captured may be the event's own source.
    std::vector<std::unique_ptr<Entry>> TakeEnded() {
        std::vector<std::unique_ptr<Entry>> ended;
        if (Raises > 0) return ended;
        for (auto& entry : Entries) {
            if (!entry->Owner.IsAlive()) ended.push_back(std::move(entry));
        }
        std::erase(Entries, nullptr);
        return ended;
    }

    std::vector<std::unique_ptr<Entry>> Entries;
    int Raises = 0;
};

EventBase::EventBase() = default;

EventBase::~EventBase() {
    Clear();
}

void EventBase::Clear() {
    if (!_subscribers) return;
    for (const auto& entry : _subscribers->Entries) entry->Owner = {};
    _subscribers->TakeEnded();
}

void EventBase::Add(const Tracked* owner, MethodKey key, bool once, Handler handler) {
    if (!_subscribers) _subscribers = std::make_shared<Subscribers>();
    auto& entries = _subscribers->Entries;
    std::vector<std::unique_ptr<Subscribers::Entry>> ended;
    if (entries.size() == entries.capacity()) ended = _subscribers->TakeEnded();
    entries.push_back(std::make_unique<Subscribers::Entry>(owner->GetLifeline(), key, once, std::move(handler)));
}

void EventBase::Remove(const Tracked* owner, const MethodKey* key) {
    if (!_subscribers) return;
    for (const auto& entry : _subscribers->Entries) {
        if (entry->Owner == owner->GetLifeline() && (!key || entry->Key == *key)) entry->Owner = {};
    }
}

void EventBase::Dispatch(void* arguments) {
    if (!_subscribers) return;
    const std::shared_ptr subscribers = _subscribers;
    bool anyEnded = false;
    ++subscribers->Raises;
    for (size_t i = 0, count = subscribers->Entries.size(); i < count; ++i) {
        auto& entry = *subscribers->Entries[i];
        if (!entry.Owner.IsAlive()) {
            anyEnded = true;
            continue;
        }
        if (entry.Once) entry.Owner = {};
        Guarded([&] { entry.Call(arguments); });
    }
    --subscribers->Raises;
    if (anyEnded) subscribers->TakeEnded();
}

}  // namespace engine
