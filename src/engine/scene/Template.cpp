#include "engine/scene/Template.h"

#include "engine/core/World.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

struct Registry : System {
    std::unordered_map<Template, Template::Builder> Builders;
};

const std::string& Intern(std::string_view name) {
    static std::set<std::string, std::less<>> names;
    const auto found = names.find(name);
    return found != names.end() ? *found : *names.emplace(name).first;
}

}  // namespace

Template::Template(std::string_view name) : _name(name.empty() ? nullptr : &Intern(name)) {}

Template Template::Define(std::string_view name, Builder builder) {
    if (!World::Get<Registry>().Builders.emplace(name, std::move(builder)).second) {
        throw std::logic_error(fmt::format("The template '{}' is defined twice", name));
    }
    return name;
}

const std::string& Template::Name() const {
    return _name ? *_name : Intern("");
}

bool Template::IsDefined() const {
    return World::Get<Registry>().Builders.contains(*this);
}

SceneObject& Template::Build(SceneObject* parent) const {
    if (!IsDefined()) throw std::logic_error(fmt::format("There is no template named '{}'", Name()));
    SceneObject& root = SceneObject::Create(_name->substr(_name->rfind('/') + 1), parent);
    root.SetActive(false);
    try {
        World::Get<Registry>().Builders.at (*this)(root);
    } catch (...) {
        root.Destroy();
        throw;
    }
    return root;
}

SceneObject& Template::Embed(SceneObject& parent) const {
    SceneObject& root = Build(&parent);
    root.SetActive(true);
    return root;
}

}  // namespace engine
