/*
 * Turns the source text of an enumeration's member list into names with values, then answers
 * lookups by searching them in declaration order.
 */
#include "engine/core/NamedEnum.h"

#include <sstream>

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
    std::string compact(declaration);
    // Without spaces, names match exactly and "=" directly follows the name.
    std::erase(compact, ' ');
    std::istringstream members(compact);
    int value = 0;
    for (std::string member; std::getline(members, member, ',');) {
        const size_t equals = member.find('=');
        // An explicit value restarts the count: "A, B = 5, C" gives 0, 5 and 6.
        if (equals != std::string::npos) value = std::stoi(member.substr(equals + 1));
        _members.push_back({member.substr(0, equals), value++});
    }
}

const EnumTable::Member* EnumTable::Find(int value) const {
    // When members share a value, the first declared is found.
    const auto found = std::ranges::find(_members, value, &Member::Value);
    return found == _members.end() ? nullptr : &*found;
}

const EnumTable::Member* EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(_members, name, &Member::Name);
    return found == _members.end() ? nullptr : &*found;
}

std::string EnumTable::NameOf(int value) const {
    const Member* member = Find(value);
    return member ? member->Name : std::to_string(value);
}

std::string EnumTable::ListNames() const {
    std::string names;
    for (const Member& member : _members) names += (names.empty() ? "" : ", ") + member.Name;
    return names;
}

}  // namespace engine
