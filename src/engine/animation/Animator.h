#pragma once

#include <map>

#include "engine/models/ModelInstance.h"

namespace engine {

/// Plays a model's clips by a state machine. It runs in every frame, drawn or not, so the game may rely on its events,
/// its root motion and the places of the nodes it moves.
class Animator : public Component {
public:
    struct State {
        std::string Name;
        /// Empty for the clip that has the state's name.
        std::string Clip;
        float Speed = 1;
        /// A float parameter that multiplies the speed once it has been set.
        std::string SpeedParameter;
    };

    enum class Test { IsTrue, IsFalse, Greater, Less, Triggered };

    struct Condition {
        std::string Parameter;
        Test Is = Test::IsTrue;
        float Threshold = 0;
    };

    struct Transition {
        /// Empty for any state but the target itself.
        std::string From;
        std::string To;
        /// All must hold.
        std::vector<Condition> When;
        /// Not before this many passes of the clip have been played: 1 lets it finish.
        std::optional<float> ExitTime;
        /// The seconds of the cross-fade.
        float Fade = 0.15f;
    };

    struct Settings {
        Ref<ModelInstance> Model;
        /// It starts in the first, and returns there when it is switched off.
        std::vector<State> States;
        /// The first that applies is taken, and at most one in a frame.
        std::vector<Transition> Transitions;
    };
    /// Throws when a state's clip or a transition's state does not exist.
    explicit Animator(Settings settings);

    // Parameters need no declaring: one that was never set is false, or zero.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float unset = 0) const;
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }

    /// Enters a state at once, from the start of its clip.
    void Play(std::string_view stateName, float fade = 0);
    /// During a cross-fade, this is already the state that is faded to.
    const std::string& CurrentState() const { return _settings.States[_state].Name; }

    /// A frozen animator holds its pose, its transitions, its events and its root motion.
    void SetFrozen(bool isFrozen) { _isFrozen = isFrozen; }

    /// Raised, with the event's value, whenever the current clip passes an event of that name.
    Event<float>& On(const std::string& eventName) { return _events[eventName]; }
    /// Raised at every update with the way that the clip travelled, in world space. The animator itself moves nothing.
    Event<const Vec3&> RootMoved;

private:
    void OnCreate() override;
    void OnDisable() override;

    size_t IndexOf(std::string_view stateName) const;
    bool Holds(const Condition& condition) const;
    bool Applies(const Transition& transition) const;
    void TakeTransition();
    void Advance();
    void ShowPose();
    void RaiseEvents(const Clip& clip, double from, double to);

    Settings _settings;
    std::map<std::string, float, std::less<>> _parameters;
    std::map<std::string, Event<float>> _events;

    size_t _state = 0;
    const Clip* _clip = nullptr;
    double _time = 0;
    bool _isFrozen = false;

    std::vector<NodePose> _pose;
    std::vector<NodePose> _fadingPose;
    float _fadeLength = 0;
    float _fadeLeft = 0;
};

}  // namespace engine
