/*
 * Declares a view that shows one property through a StatText, and the panel that gives such views
 * their entity.
 */
#pragma once

#include "model/entity/PropertyHandler.h"
#include "ui/equipment/stats/StatText.h"

namespace ui {

/// Shows one property of the player.
class PropertyGroupUIView final : public PropertyHandler {
public:
    struct Settings {
        PropertyAddress Property;
        StatText::Settings Text;
    };
    explicit PropertyGroupUIView(const Settings& settings);

    // Only requests a read, so several calls before the next frame cost one update.
    void UpdateProperties() override { _text.RequestUpdate(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    StatText _text;
};

/// Binds its stat texts to the player.
class StatsPanel final : public Component {
public:
    struct Settings {
        std::vector<Ref<PropertyGroupUIView>> StatsViews;
    };
    // The views are only referenced here; they get their entity in Inject, not on construction.
    explicit StatsPanel(Settings settings) : _settings(std::move(settings)) {}

private:
    void Inject(Container& container) override;

    Settings _settings;
};

}  // namespace ui
