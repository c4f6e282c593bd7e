#include "engine/data/Json.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/data/Files.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/scene/Template.h"

namespace engine {

/// Converts to and from the parser's own tree.
struct JsonCodec {
    using Tree = nlohmann::ordered_json;

    static Json Read(const Tree& tree, std::string where) {
        Json json = ReadValue(tree);
        const std::string_view separator = where.ends_with(':') ? " " : tree.is_object() ? "." : "";
        if (tree.is_structured()) {
            json._children.reserve(tree.size());
            for (const auto& item : tree.items()) {
                const std::string field = tree.is_object() ? item.key() : '[' + item.key() + ']';
                json._children.push_back(Read(item.value(), (where + std::string(separator)).append(field)));
                if (tree.is_object()) json._children.back()._key = item.key();
            }
        }
        json._where = std::move(where);
        return json;
    }

    static Json ReadValue(const Tree& tree) {
        if (tree.is_object()) return Json::Object();
        if (tree.is_array()) return Json::Array();
        if (tree.is_string()) return tree.get<std::string>();
        if (tree.is_boolean()) return tree.get<bool>();
        const bool isHuge = tree.is_number_unsigned() && !std::in_range<int64_t>(tree.get<uint64_t>());
        if (tree.is_number_float() || isHuge) return tree.get<double>();
        if (tree.is_number()) return tree.get<int64_t>();
        return {};
    }

    static Tree Write(const Json& json) {
        Tree tree;
        switch (json._kind) {
            case Json::Kind::Null: break;
            case Json::Kind::Bool: return json._integer != 0;
            case Json::Kind::Integer: return json._integer;
            case Json::Kind::Number: return json._number;
            case Json::Kind::String: return json._text;
            case Json::Kind::Array:
                tree = Tree::array();
                for (const Json& item : json._children) tree.push_back(Write(item));
                break;
            case Json::Kind::Object:
                tree = Tree::object();
                for (const Json& member : json._children) tree[member._key] = Write(member);
                break;
        }
        return tree;
    }
};

Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json::Json(Kind kind, int64_t integer) : _kind(kind), _integer(integer) {}
Json::Json(std::string text) : _kind(Kind::String), _text(std::move(text)) {}
Json::Json(double number) : _kind(Kind::Number), _number(number) {}

Json::Json(float number) : Json(static_cast<double>(number)) {
    const std::string digits = fmt::format("{}", number);
    std::from_chars(digits.data(), digits.data() + digits.size(), _number);
}

Json Json::Array(std::vector<Json> items) {
    Json array(Kind::Array, 0);
    array._children = std::move(items);
    return array;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object(Kind::Object, 0);
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

Json Json::Parse(std::string_view text, std::string_view source) {
    // Everything that walks the tree recurses, so a damaged file must not nest without bound.
    constexpr int DeepestNesting = 100;
    using Step = JsonCodec::Tree::parse_event_t;
    // The parser would let the last of two equal keys win without a word.
    std::vector<std::set<std::string>> keysOfOpenObjects;
    const auto check = [&](int depth, Step step, JsonCodec::Tree& parsed) {
        if (depth > DeepestNesting) throw JsonError(fmt::format("{}: nested too deeply", source));
        if (step == Step::object_start) keysOfOpenObjects.emplace_back();
        if (step == Step::object_end) keysOfOpenObjects.pop_back();
        if (step == Step::key && !keysOfOpenObjects.back().insert(parsed.get<std::string>()).second) {
            throw JsonError(fmt::format("{}: the field '{}' is there twice", source, parsed.get<std::string>()));
        }
        return true;
    };
    try {
        return JsonCodec::Read(JsonCodec::Tree::parse(text, check), std::string(source) + ':');
    } catch (const nlohmann::json::exception& error) {
        const std::string_view message = error.what();
        throw JsonError(fmt::format("{}: {}", source, message.substr(message.find(' ') + 1)));
    }
}

Json Json::LoadAsset(const std::filesystem::path& name) {
    return Parse(ReadAsset(name), "assets/" + name.generic_string());
}

std::string Json::Dump(int indent) const {
    return JsonCodec::Write(*this).dump(indent, ' ', false, JsonCodec::Tree::error_handler_t::replace);
}

bool Json::operator==(const Json& other) const {
    return JsonCodec::Write(*this) == JsonCodec::Write(other);
}

const Json& Json::operator[](std::string_view key) const {
    if (const Json* member = Find(key)) return *member;
    Fail(fmt::format("the field '{}' is missing", key));
}

const Json& Json::operator[](size_t index) const {
    if (index >= Items().size()) Fail(fmt::format("expected at least {} elements", index + 1));
    return _children[index];
}

const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(Members(), key, &Json::_key);
    return found == _children.end() ? nullptr : &*found;
}

const std::vector<Json>& Json::Items() const {
    Check(IsArray(), "expected an array");
    return _children;
}

const std::vector<Json>& Json::Members() const {
    Check(IsObject(), "expected an object");
    return _children;
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Json& member : Members()) {
        member.Check(std::ranges::find(keys, member._key) != keys.end(), "unknown field");
    }
}

void Json::Fail(std::string_view reason) const {
    const std::string where = _where.empty() ? "JSON" : _where;
    throw JsonError(fmt::format("{}{} {}", where, where.ends_with(':') ? "" : ":", reason));
}

Json& Json::Set(std::string key, Json value) {
    value._key = std::move(key);
    if (const Json* existing = Find(value._key)) {
        _children[static_cast<size_t>(existing - _children.data())] = std::move(value);
    } else {
        _children.push_back(std::move(value));
    }
    return *this;
}

Json& Json::Push(Json item) {
    Check(IsArray(), "expected an array");
    _children.push_back(std::move(item));
    return *this;
}

bool Json::AsBool() const {
    Check(IsBool(), "expected true or false");
    return _integer != 0;
}

int64_t Json::AsInteger() const {
    if (_kind == Kind::Integer) return _integer;
    Check(_kind == Kind::Number && std::trunc(_number) == _number && std::abs(_number) < 9e18,
          "expected a whole number");
    return static_cast<int64_t>(_number);
}

double Json::AsNumber() const {
    Check(IsNumber(), "expected a number");
    return _kind == Kind::Integer ? static_cast<double>(_integer) : _number;
}

const std::string& Json::AsString() const {
    Check(IsString(), "expected a text");
    return _text;
}

void ReadJson(const Json& json, bool& value) {
    value = json.AsBool();
}
void ReadJson(const Json& json, float& value) {
    value = static_cast<float>(json.AsNumber());
    json.Check(std::isfinite(value), "the number is out of range");
}
void ReadJson(const Json& json, double& value) {
    value = json.AsNumber();
}
void ReadJson(const Json& json, std::string& value) {
    value = json.AsString();
}

void ReadJson(const Json& json, Vec2& value) {
    json.Check(json.Items().size() == 2, "expected [x, y]");
    value = {json[0].As<float>(), json[1].As<float>()};
}

void ReadJson(const Json& json, Vec3& value) {
    json.Check(json.Items().size() == 3, "expected [x, y, z]");
    value = {json[0].As<float>(), json[1].As<float>(), json[2].As<float>()};
}

void ReadJson(const Json& json, Color& value) {
    const std::string& text = json.AsString();
    const char* const end = text.data() + text.size();
    uint32_t bits = 0;
    json.Check((text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                   std::from_chars(text.data() + 1, end, bits, 16).ptr == end,
               "expected a colour such as #ffc832");
    value = text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255);
}

void ReadJson(const Json& json, Curve& value) {
    std::vector<Curve::Key> keys;
    for (const Json& item : json.Items()) {
        const auto key = item.As<Vec2>();
        item.Check(keys.empty() || keys.back().Time <= key.x, "keys must come in the order of their times");
        keys.push_back({key.x, key.y});
    }
    value = Curve(std::move(keys));
}

void ReadJson(const Json& json, Template& value) {
    value = json.AsString();
    if (!value.IsDefined()) json.Fail(fmt::format("there is no template named '{}'", json.AsString()));
}

}  // namespace engine
