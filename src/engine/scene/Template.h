#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

/// Names a function that builds an object tree. It is as cheap to copy and compare as a pointer, and may be empty.
class Template {
public:
    /// Fills the root, which is inactive meanwhile, with components and children.
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string_view name);
    Template(const std::string& name) : Template(std::string_view(name)) {}
    Template(const char* name) : Template(std::string_view(name)) {}

    /// Registers the builder with the running world. A name can be taken only once.
    static Template Define(std::string_view name, Builder builder);

    const std::string& Name() const;
    bool IsDefined() const;
    explicit operator bool() const { return _name != nullptr; }
    bool operator==(const Template&) const = default;
    size_t Hash() const { return std::hash<const void*>()(_name); }

    /// A new inactive instance that no container has injected; see Container::Instantiate.
    SceneObject& Build(SceneObject* parent = nullptr) const;
    /// Makes an instance a switched-on part of the template that is being built.
    SceneObject& Embed(SceneObject& parent) const;

private:
    const std::string* _name = nullptr;
};

}  // namespace engine

/// For lookups only: the order of a hashed container is not the same from run to run.
template <>
struct std::hash<engine::Template> {
    size_t operator()(const engine::Template& value) const { return value.Hash(); }
};
