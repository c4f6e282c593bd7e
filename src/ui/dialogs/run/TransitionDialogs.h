#pragma once

#include "engine/canvas/controls/Button.h"
#include "kit/dialog/DialogView.h"

namespace foundation {
class SceneLoadService;
}

namespace ui {

/// Its button loads the game's second scene at once, without the curtain.
class ArenaTransitionDialog final : public DialogView {
public:
    static constexpr std::string_view DialogName = "ArenaTransitionDialog";

    struct Settings {
        Ref<Button> CloseButton;
        Ref<Button> OkButton;
    };
    explicit ArenaTransitionDialog(const Settings& settings);

private:
    void Proceed();
};

/// A bare end of a level, without figures or rewards: closing it leads to the menu.
class LevelResultDialog final : public DialogView {
public:
    static constexpr std::string_view DialogName = "LevelResultDialog";

    using DialogView::DialogView;

    void Hide() override;

private:
    void Inject(Container& container) override;

    Ref<SceneLoadService> _sceneLoadService;
};

}  // namespace ui
