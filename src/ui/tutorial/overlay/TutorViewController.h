#pragma once

#include <deque>

#include "engine/canvas/graphics/Groups.h"
#include "engine/scene/Template.h"
#include "kit/dialog/IDialogService.h"
#include "ui/tutorial/overlay/CharacterView.h"

namespace ui {

/// The root of the tutorial's overlay, which outlives scenes. It shows one request at a time, in their order.
class TutorViewController final : public Component {
public:
    struct Settings {
        std::map<CharacterId, Template> CharacterTemplates;
        Ref<ui::BlackoutController> BlackoutController;
        Ref<TutorPointer> Pointer;
        Ref<SceneObject> CharacterPosition;
        /// Over the whole overlay.
        Ref<CanvasGroup> Group;
    };
    explicit TutorViewController(Settings settings) : _settings(std::move(settings)) {}

    bool IsCharacterShown() const { return _currentlyDisplayedRequest != nullptr; }
    bool IsDisplaying(const Request& request) const { return _currentlyDisplayedRequest == &request; }
    const TutorPointer& Pointer() const { return *_settings.Pointer; }

    /// The request must last until its display has ended; a change to its geometry shows at once.
    void SetViewDisplayRequest(const Request& request);
    void ForceHideCurrentView();
    /// Ends the request's display, or takes it out of the queue.
    void Withdraw(const Request& request);

private:
    void Inject(Container& container) override;
    void OnLateUpdate() override;

    bool MustStandBack(const Request& request) const;
    bool TryExecuteRequest();
    CharacterView& GetCharacter(CharacterId id);
    void OnCharacterShowed();

    Settings _settings;
    Ref<IDialogService> _dialogService;
    std::deque<const Request*> _characterDisplayRequests;
    std::map<CharacterId, Ref<CharacterView>> _charactersPool;
    const Request* _currentlyDisplayedRequest = nullptr;
    Ref<CharacterView> _displayedCharacterView;
};

}  // namespace ui
