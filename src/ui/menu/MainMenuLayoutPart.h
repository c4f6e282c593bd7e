#pragma once

#include "engine/core/Event.h"
#include "engine/core/NamedEnum.h"
#include "engine/scene/Component.h"

namespace ui {

/// The menu's pages, numbered from the left.
NAMED_ENUM(MainMenuWindowType, None = 0, PremShop = 1, Equipment = 2, Main = 3);

/// One page of the menu, which hears when the view comes to rest on it and when it has left it.
class MainMenuLayoutPart : public Component {
public:
    explicit MainMenuLayoutPart(MainMenuWindowType windowType) : _windowType(windowType) {}

    Event<> OnShowed;
    Event<> OnHidden;

    MainMenuWindowType WindowType() const { return _windowType; }
    /// The scroll position, from 0 to 1, at which this page fills the screen.
    float LayoutPoint() const { return _layoutPoint; }

    void Initialize(float layoutPoint) { _layoutPoint = layoutPoint; }
    void OnShow() { OnShowed.Raise(); }
    void OnHide() { OnHidden.Raise(); }

private:
    MainMenuWindowType _windowType;
    float _layoutPoint = 0;
};

}  // namespace ui
