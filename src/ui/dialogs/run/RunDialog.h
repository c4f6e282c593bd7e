#pragma once

#include "engine/di/Container.h"
#include "foundation/pause/PauseService.h"
#include "kit/dialog/DialogView.h"

namespace ui {

/// A dialog over a run, which stands still for exactly as long as the dialog is up.
class RunDialog : public DialogView {
public:
    using DialogView::DialogView;

    void Show() override;

protected:
    void Inject(Container& container) override;
    void OnDestroy() override;

    Container& Services() const { return *_container; }
    PauseService& Pause() const { return *_pauseService; }
    /// No button of the dialog answers any more.
    void LockButtons();
    void PlaySound(std::string_view name) const;

private:
    Ref<Container> _container;
    Ref<PauseService> _pauseService;
};

}  // namespace ui
