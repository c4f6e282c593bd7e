#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// A tree of named groups, each with a volume that applies to everything below it. The root has the empty name.
class AudioMixer {
public:
    /// At this volume and below a group is silent.
    static constexpr float SilentDecibels = -80;

    AudioMixer();

    void AddGroup(const std::string& name, std::string_view parent = {});
    bool HasGroup(std::string_view name) const { return _groups.contains(name); }

    /// These throw for a group that does not exist.
    void SetDecibels(std::string_view group, float decibels);
    float Decibels(std::string_view group) const { return Find(group).Decibels; }
    /// The factor by which the group and its parents scale a sound.
    float Gain(std::string_view group) const;

private:
    struct Group {
        const Group* Parent = nullptr;
        float Decibels = 0;
    };

    const Group& Find(std::string_view name) const;

    std::map<std::string, Group, std::less<>> _groups;
};

}  // namespace engine
