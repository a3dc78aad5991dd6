// A small JSON-like value (null, bool, number with its raw text, string, array, object with ordered keys).
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Prefab and scene data reach components as Values. Getters never throw: a missing key or a value of the
// wrong kind yields the default, so a component can read optional fields in one line each.
class Value {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    using Member = std::pair<std::string, Value>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : kind_(Kind::Bool), bool_(b) {}
    Value(int n) : Value(static_cast<double>(n)) {}
    Value(int64_t n);
    Value(double n);
    Value(const char* s) : kind_(Kind::String), text_(s) {}
    Value(std::string s) : kind_(Kind::String), text_(std::move(s)) {}
    Value(std::string_view s) : kind_(Kind::String), text_(s) {}

    // A number as read from text: `raw` is kept exactly ("1.50", "12345678901234567890").
    static Value Number(double n, std::string raw);
    static Value MakeArray(std::vector<Value> items = {});
    static Value MakeObject(std::vector<Member> members = {});

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsNumber() const { return kind_ == Kind::Number; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    // Typed reads of this value. Numbers are not parsed from strings, nor strings made from numbers,
    // except RawNumber(), which gives a number's text.
    bool AsBool(bool def = false) const { return IsBool() ? bool_ : def; }
    double AsDouble(double def = 0) const { return IsNumber() ? number_ : def; }
    float AsFloat(float def = 0) const { return IsNumber() ? static_cast<float>(number_) : def; }
    int AsInt(int def = 0) const;  // truncates toward zero; out-of-range yields def
    int64_t AsInt64(int64_t def = 0) const;
    std::string AsString(std::string_view def = {}) const { return IsString() ? text_ : std::string(def); }
    // The text a number was read from ("" when it was built from a double without one).
    const std::string& RawNumber() const;
    // A vector from [x, y, ...] or {"x":..,"y":..,...}; missing parts take def's.
    glm::vec2 AsVec2(glm::vec2 def = {}) const;
    glm::vec3 AsVec3(glm::vec3 def = {}) const;
    glm::vec4 AsVec4(glm::vec4 def = {}) const;

    // Arrays and objects: Size() counts items or members; 0 for anything else.
    size_t Size() const;
    // Array item; a null Value when out of range or not an array.
    const Value& operator[](size_t index) const;
    const Value& operator[](int index) const {
        return (*this)[static_cast<size_t>(index < 0 ? SIZE_MAX : index)];
    }
    // Object member; a null Value when missing or not an object. With duplicate keys the first wins.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    bool Has(std::string_view key) const;

    // Keyed reads with defaults, the common case in ReadFields.
    bool GetBool(std::string_view key, bool def = false) const { return (*this)[key].AsBool(def); }
    int GetInt(std::string_view key, int def = 0) const { return (*this)[key].AsInt(def); }
    int64_t GetInt64(std::string_view key, int64_t def = 0) const { return (*this)[key].AsInt64(def); }
    float GetFloat(std::string_view key, float def = 0) const { return (*this)[key].AsFloat(def); }
    double GetDouble(std::string_view key, double def = 0) const { return (*this)[key].AsDouble(def); }
    std::string GetString(std::string_view key, std::string_view def = {}) const {
        return (*this)[key].AsString(def);
    }
    glm::vec2 GetVec2(std::string_view key, glm::vec2 def = {}) const { return (*this)[key].AsVec2(def); }
    glm::vec3 GetVec3(std::string_view key, glm::vec3 def = {}) const { return (*this)[key].AsVec3(def); }
    glm::vec4 GetVec4(std::string_view key, glm::vec4 def = {}) const { return (*this)[key].AsVec4(def); }

    const std::vector<Value>& Items() const { return items_; }
    const std::vector<Member>& Members() const { return members_; }

    // Building. Push turns a null into an array; Set turns a null into an object and replaces an
    // existing key in place, so key order stays that of first insertion.
    Value& Push(Value v);
    Value& Set(std::string key, Value v);

    // Compact JSON text, numbers by their raw text when they have one. For logs and tests.
    std::string ToJson() const;

    bool operator==(const Value& other) const;

private:
    Kind kind_ = Kind::Null;
    bool bool_ = false;
    double number_ = 0;
    std::string text_;  // string contents, or a number's raw text
    std::vector<Value> items_;
    std::vector<Member> members_;
};

}  // namespace engine
