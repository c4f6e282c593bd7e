#pragma once

#include "engine/di/Container.h"
#include "kit/audio/AudioService.h"

namespace kit {

/// Lets a template wire an event to a sound at its object's place.
class AudioServiceComposer : public Component {
public:
    void SimplePlay3D(const AudioData* data) { _audioService->Player3D().Play(data, Object()); }

private:
    void Inject(Container& container) override { _audioService = container.Resolve<AudioService>(); }

    Ref<AudioService> _audioService;
};

}  // namespace kit
