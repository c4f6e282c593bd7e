#pragma once

#include <concepts>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/NamedEnum.h"
#include "engine/math/Vectors.h"

namespace engine {

struct Color;
class Curve;
class Template;

/// Says which file and which field is wrong, and why.
struct JsonError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A JSON value that remembers where it was read from. Members keep their order.
/// Reading anything that is missing or of another type throws a JsonError.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Number, String, Array, Object };
    using Member = std::pair<std::string, Json>;

    Json();
    Json(std::nullptr_t) : Json() {}
    Json(const char* text) : Json(std::string(text)) {}
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(std::string text);
    /// Written with the fewest digits that give the same float back.
    Json(float number);
    Json(double number);
    template <std::integral T>
    Json(T number) : Json(std::same_as<T, bool> ? Kind::Bool : Kind::Integer, static_cast<int64_t>(number)) {}
    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    /// `Json::Object({{"id", 3}, {"name", "Desert"}})`.
    static Json Object(std::initializer_list<Member> members = {});
    /// `source` names the text in messages.
    static Json Parse(std::string_view text, std::string_view source = "JSON");
    /// Parses a built asset, such as "config/kit.json".
    static Json LoadAsset(const std::filesystem::path& name);

    /// On one line, or indented by that many spaces.
    std::string Dump(int indent = -1) const;
    bool operator==(const Json& other) const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Number; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    /// Booleans, numbers, strings, named enumerations (by name), vectors of any of these, and every type with a
    /// `void ReadJson(const Json&, T&)` beside it.
    template <class T>
    T As() const {
        T value{};
        ReadJson(*this, value);
        return value;
    }

    template <class T>
    T Get(std::string_view key) const {
        return (*this)[key].As<T>();
    }

    /// The member, or the fallback when it is absent or null.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const Json* member = Find(key);
        return member && !member->IsNull() ? member->As<T>() : std::move(fallback);
    }

    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;
    /// Null when this object has no such member.
    const Json* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    /// The elements of an array.
    const std::vector<Json>& Items() const;
    /// The members of an object; each knows its Key.
    const std::vector<Json>& Members() const;
    const std::string& Key() const { return _key; }

    /// Fails on any other member, which catches a misspelt field.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    /// Throws a JsonError that names this value's file and field.
    [[noreturn]] void Fail(std::string_view reason) const;
    void Check(bool condition, std::string_view reason) const {
        if (!condition) Fail(reason);
    }

    Json& Set(std::string key, Json value);
    Json& Push(Json item);

    bool AsBool() const;
    int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;

private:
    friend struct JsonCodec;
    Json(Kind kind, int64_t integer);

    Kind _kind = Kind::Null;
    int64_t _integer = 0;
    double _number = 0;
    std::string _text;
    std::vector<Json> _children;
    std::string _key;
    std::string _where;
};

void ReadJson(const Json& json, bool& value);
void ReadJson(const Json& json, float& value);
void ReadJson(const Json& json, double& value);
void ReadJson(const Json& json, std::string& value);
/// `[x, y]` and `[x, y, z]`.
void ReadJson(const Json& json, Vec2& value);
void ReadJson(const Json& json, Vec3& value);
/// "#rrggbb" or "#rrggbbaa".
void ReadJson(const Json& json, Color& value);
/// `[[time, value], ...]`.
void ReadJson(const Json& json, Curve& value);
/// The name of a template that is defined already.
void ReadJson(const Json& json, Template& value);

template <std::integral T>
void ReadJson(const Json& json, T& value) {
    json.Check(std::in_range<T>(json.AsInteger()), "the number is out of range");
    value = static_cast<T>(json.AsInteger());
}

/// The enumeration member of that name; `json` is blamed when there is none. Good for keys: `EnumFrom<E>(m, m.Key())`.
template <NamedEnum E>
E EnumFrom(const Json& json, const std::string& name) {
    if (const auto value = ParseEnum<E>(name)) return *value;
    json.Fail("'" + name + "' is not one of " + EnumTable::Of<E>().ListNames());
}

template <NamedEnum E>
void ReadJson(const Json& json, E& value) {
    value = EnumFrom<E>(json, json.AsString());
}

template <class T>
void ReadJson(const Json& json, std::vector<T>& values) {
    for (const Json& item : json.Items()) values.push_back(item.As<T>());
}

}  // namespace engine
