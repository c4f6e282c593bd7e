#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "ui/tutorial/TutorController.h"

namespace ui {

/// A wobbling sign that points the player at something to do. None shows during the tutorial.
class Notification final : public Component {
public:
    struct Settings {
        Ref<SceneObject> Sign;
    };
    explicit Notification(const Settings& settings) : _sign(settings.Sign) {}

    /// Raised by every SetVisibility.
    Event<> VisibilityChanged;

    bool IsVisible() const { return _isVisible; }
    bool CanBeVisible() const { return _tutorController->AllTutorsCompleted(); }
    void SetVisibility(bool isVisible);

private:
    void Inject(Container& container) override;
    Tween Wobble();

    Ref<SceneObject> _sign;
    Ref<TutorController> _tutorController;
    Tween _animationSequence;
    /// What was last asked for, which the tutorial may be holding back.
    bool _isDue = false;
    bool _isVisible = false;
};

/// Decides whether the Notification on its object shows: when it is enabled, and after each event that it watches.
class NotificationSource : public Component {
protected:
    /// Subscribes `listener`, whose subscriptions end when this component is disabled, to whatever calls for Refresh.
    virtual void Watch(Tracked* listener) = 0;
    virtual bool IsDue() = 0;

    void Refresh() { Object().Require<Notification>().SetVisibility(IsDue()); }
    template <class... Args>
    void RefreshOn(Event<Args...>& event, Tracked* listener) {
        event.Subscribe(listener, [this] { Refresh(); });
    }

private:
    struct Listener : Tracked {};

    void OnEnable() final;
    void OnDisable() final { _listener.reset(); }

    std::optional<Listener> _listener;
};

}  // namespace ui
