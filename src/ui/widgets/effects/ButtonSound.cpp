#include "ui/widgets/effects/ButtonSound.h"

#include "engine/di/Container.h"

namespace ui {

ButtonSound::ButtonSound(Settings settings) : _sound(std::move(settings.Sound)) {
    // Ahead of the button's other listeners, one of which may destroy it.
    settings.Button->Clicked.Subscribe(this, &ButtonSound::Play);
}

void ButtonSound::Inject(Container& container) {
    _audio = container.TryResolve<AudioService>();
}

void ButtonSound::Play() {
    if (_audio) _audio->Player().PlaySound(Sound(_sound));
}

}  // namespace ui
