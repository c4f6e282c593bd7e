/*
 * Keeps the volume groups in a map whose entries stay put as it grows, so a group can point
 * straight at its parent.
 */
#include "engine/audio/AudioMixer.h"

namespace engine {

AudioMixer::AudioMixer() : _groups{{"", Group{}}} {}

void AudioMixer::AddGroup(const std::string& name, std::string_view parent) {
    _groups.try_emplace(name, Group{.Parent = &Find(parent)});
}

void AudioMixer::SetDecibels(std::string_view group, float decibels) {
    const_cast<Group&>(Find(group)).Decibels = decibels;
}

float AudioMixer::Gain(std::string_view group) const {
    // Decibels add up along the chain to the root: -6 inside a group at -14 makes -20, a factor of
    // 0.1.
    float decibels = 0;
    for (const Group* link = &Find(group); link; link = link->Parent) decibels += link->Decibels;
    return decibels <= SilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

const AudioMixer::Group& AudioMixer::Find(std::string_view name) const {
    const auto found = _groups.find(name);
    if (found == _groups.end()) throw std::invalid_argument(fmt::format("No mixer group \"{}\"", name));
    return found->second;
}

}  // namespace engine
