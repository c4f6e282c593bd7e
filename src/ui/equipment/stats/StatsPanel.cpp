/*
 * Connects stat texts to the player's entity, which the panel resolves and hands to its views.
 */
#include "ui/equipment/stats/StatsPanel.h"

#include "engine/di/Container.h"

namespace ui {

PropertyGroupUIView::PropertyGroupUIView(const Settings& settings)
    : PropertyHandler(settings.Property.GroupId), _text(settings.Text, [this, id = settings.Property.PropertyId] {
          // Reads as 0 until a group is bound.
          return IsBound() ? Group().Get<float>(id) : 0;
      }) {}

void PropertyGroupUIView::OnEnable() {
    PropertyHandler::OnEnable();
    // Asks for a read at once, as the value may have changed while the view was disabled.
    UpdateProperties();
}

void PropertyGroupUIView::OnDisable() {
    PropertyHandler::OnDisable();
    _text.Stop();
}

void StatsPanel::Inject(Container& container) {
    for (const auto& view : _settings.StatsViews) view->InitializePropertyGroup(container.Resolve<Entity>());
}

}  // namespace ui
