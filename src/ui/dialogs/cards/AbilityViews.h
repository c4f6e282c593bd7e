#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/di/Container.h"
#include "foundation/view/ActiveSwitcher.h"
#include "model/entity/PropertyGroup.h"

namespace ui {

/// An ability's level, as a row of stars under its object.
class LevelStars final : public Component {
public:
    /// The template's root is an ActiveSwitcher: a lit star, and a dark one.
    explicit LevelStars(Template starTemplate) : _starTemplate(starTemplate) {}

    void Setup(int level, int maxLevel);
    ActiveSwitcher& Star(int index) const { return *_stars.at(index); }

private:
    void Inject(Container& container) override { _container = container; }

    Template _starTemplate;
    Ref<Container> _container;
    std::vector<Ref<ActiveSwitcher>> _stars;
};

/// A place for one of the player's abilities; empty until it is set up.
class AbilitySlot : public Component {
public:
    virtual void Setup(const PropertyGroup& ability) = 0;
};

/// The places for the player's weapons and for the passives.
struct AbilitySlots {
    std::vector<Ref<AbilitySlot>> Active;
    std::vector<Ref<AbilitySlot>> Passive;

    /// Each in the next free place of its kind, as many as there are places; a weapon that an evolution replaced
    /// too. A place that the template hides shows once it is filled.
    void Show(std::span<PropertyGroup* const> abilities) const;
};

/// An ability's small icon.
class AbilityIndicator final : public AbilitySlot {
public:
    explicit AbilityIndicator(Image& abilityIcon) : _abilityIcon(abilityIcon) {}

    void Setup(const PropertyGroup& ability) override;

private:
    Ref<Image> _abilityIcon;
};

/// An ability's icon on a tile, with its stars.
class AbilityPauseView final : public AbilitySlot {
public:
    struct Settings {
        Ref<Image> BackgroundImage;
        Ref<Image> AbilityImage;
        /// The tile of a filled slot.
        std::string AbilityBackground;
        Ref<LevelStars> Stars;
    };
    explicit AbilityPauseView(Settings settings) : _settings(std::move(settings)) {}

    void Setup(const PropertyGroup& ability) override;

private:
    Settings _settings;
};

}  // namespace ui
