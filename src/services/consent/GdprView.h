#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Groups.h"
#include "services/consent/GdprConfig.h"

namespace services {

/// What the consent popup's four buttons do.
class GDPR : public Tracked {
public:
    struct Buttons {
        Ref<Button> UsingLink;
        Ref<Button> PrivacyLink;
        Ref<Button> Accept;
        Ref<Button> Decline;
    };
    GDPR(const Buttons& buttons, const GdprConstants& links);

    void ClearLinks();

    Event<> Accepted;
    Event<> Decline;
};

/// The consent popup, which pops in when it is created.
class GdprView final : public Component {
public:
    static constexpr std::string_view TemplateName = "Gdpr/GDPR";

    struct Settings {
        GDPR::Buttons Buttons;
        GdprConstants Links;
        /// The panel that fades and scales.
        Ref<CanvasGroup> ViewCanvasGroup;
    };
    explicit GdprView(const Settings& settings)
        : _gdpr(settings.Buttons, settings.Links), _viewCanvasGroup(settings.ViewCanvasGroup) {}

    GDPR& Gdpr() { return _gdpr; }

private:
    void OnCreate() override;

    GDPR _gdpr;
    Ref<CanvasGroup> _viewCanvasGroup;
};

}  // namespace services
