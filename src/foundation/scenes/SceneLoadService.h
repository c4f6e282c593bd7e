#pragma once

#include <any>

#include "engine/core/Log.h"
#include "foundation/scenes/ILoadingCurtain.h"
#include "foundation/scenes/SceneRoot.h"

namespace foundation {

/// Changes scenes, behind the curtain if asked, and carries one argument over to the next scene.
class SceneLoadService : public Tracked {
public:
    /// Without a curtain every scene change is uncovered.
    explicit SceneLoadService(Ref<ILoadingCurtain> curtain = nullptr) : _curtain(curtain) {}

    /// Starts the load and returns at once.
    void LoadScene(std::string sceneName, std::any args = {}, bool withCurtain = true);

    /// The argument of the last request when it is exactly a T; otherwise null, and an error is logged.
    template <class T>
    const T* TryGetArgs() const {
        const T* args = std::any_cast<T>(&_args);
        if (!args) Log::Error("Requested not existing args.");
        return args;
    }

    /// The loaded scene's root when it is a T; otherwise null.
    template <class T>
    T* TryGetSceneRoot() const {
        return dynamic_cast<T*>(SceneRoot::Current());
    }

    // In the order in which they are raised, with or without the curtain.
    Event<> LoadSceneRequestReceived;
    Event<> LoadCurtainShown;
    Event<const std::string&> SceneLoaded;
    /// Raised when the curtain starts to lift.
    Event<> LoadCurtainHidden;

private:
    Task Load(std::string sceneName, bool withCurtain);

    Ref<ILoadingCurtain> _curtain;
    std::any _args;
    TaskScope _loads{this};
};

}  // namespace foundation
