// Typed reads, building and JSON text of Value.
#include "engine/scene/Value.h"

#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {
const Value kNull;
const std::string kEmpty;

template <typename V>
V readVector(const Value& v, V def) {
    constexpr int n = V::length();
    static const char* names[] = {"x", "y", "z", "w"};
    V out = def;
    if (v.IsArray()) {
        for (int i = 0; i < n && i < static_cast<int>(v.Size()); ++i)
            out[i] = v[static_cast<size_t>(i)].AsFloat(def[i]);
    } else if (v.IsObject()) {
        for (int i = 0; i < n; ++i) out[i] = v[names[i]].AsFloat(def[i]);
    }
    return out;
}

void appendEscaped(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += fmt::format("\\u{:04x}", static_cast<int>(c));
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void appendJson(std::string& out, const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Null:
            out += "null";
            break;
        case Value::Kind::Bool:
            out += v.AsBool() ? "true" : "false";
            break;
        case Value::Kind::Number:
            if (!v.RawNumber().empty()) {
                out += v.RawNumber();
            } else if (std::isfinite(v.AsDouble())) {
                out += fmt::format("{}", v.AsDouble());
            } else {
                out += "null";
            }
            break;
        case Value::Kind::String:
            appendEscaped(out, v.AsString());
            break;
        case Value::Kind::Array: {
            out += '[';
            bool first = true;
            for (const Value& item : v.Items()) {
                if (!first) out += ',';
                first = false;
                appendJson(out, item);
            }
            out += ']';
            break;
        }
        case Value::Kind::Object: {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : v.Members()) {
                if (!first) out += ',';
                first = false;
                appendEscaped(out, key);
                out += ':';
                appendJson(out, item);
            }
            out += '}';
            break;
        }
    }
}
}  // namespace

Value::Value(int64_t n) : kind_(Kind::Number), number_(static_cast<double>(n)), text_(std::to_string(n)) {}
Value::Value(double n) : kind_(Kind::Number), number_(n) {}

Value Value::Number(double n, std::string raw) {
    Value v(n);
    v.text_ = std::move(raw);
    return v;
}

Value Value::MakeArray(std::vector<Value> items) {
    Value v;
    v.kind_ = Kind::Array;
    v.items_ = std::move(items);
    return v;
}

Value Value::MakeObject(std::vector<Member> members) {
    Value v;
    v.kind_ = Kind::Object;
    v.members_ = std::move(members);
    return v;
}

int Value::AsInt(int def) const {
    if (!IsNumber() || !std::isfinite(number_)) return def;
    double t = std::trunc(number_);
    if (t < std::numeric_limits<int>::min() || t > std::numeric_limits<int>::max()) return def;
    return static_cast<int>(t);
}

int64_t Value::AsInt64(int64_t def) const {
    if (!IsNumber()) return def;
    // Large integers lose digits as doubles: read the raw text when it is a plain integer.
    if (!text_.empty() && text_.find_first_of(".eE") == std::string::npos) {
        errno = 0;
        char* end = nullptr;
        long long n = std::strtoll(text_.c_str(), &end, 10);
        if (errno == 0 && end && *end == '\0') return n;
        return def;
    }
    if (!std::isfinite(number_)) return def;
    double t = std::trunc(number_);
    if (t < -9.2233720368547758e18 || t >= 9.2233720368547758e18) return def;
    return static_cast<int64_t>(t);
}

const std::string& Value::RawNumber() const {
    return IsNumber() ? text_ : kEmpty;
}

glm::vec2 Value::AsVec2(glm::vec2 def) const {
    return readVector(*this, def);
}
glm::vec3 Value::AsVec3(glm::vec3 def) const {
    return readVector(*this, def);
}
glm::vec4 Value::AsVec4(glm::vec4 def) const {
    return readVector(*this, def);
}

size_t Value::Size() const {
    if (IsArray()) return items_.size();
    if (IsObject()) return members_.size();
    return 0;
}

const Value& Value::operator[](size_t index) const {
    if (!IsArray() || index >= items_.size()) return kNull;
    return items_[index];
}

const Value& Value::operator[](std::string_view key) const {
    if (!IsObject()) return kNull;
    for (const auto& [k, v] : members_)
        if (k == key) return v;
    return kNull;
}

bool Value::Has(std::string_view key) const {
    if (!IsObject()) return false;
    for (const auto& m : members_)
        if (m.first == key) return true;
    return false;
}

Value& Value::Push(Value v) {
    if (IsNull()) kind_ = Kind::Array;
    if (IsArray()) items_.push_back(std::move(v));
    return *this;
}

Value& Value::Set(std::string key, Value v) {
    if (IsNull()) kind_ = Kind::Object;
    if (!IsObject()) return *this;
    for (auto& m : members_) {
        if (m.first == key) {
            m.second = std::move(v);
            return *this;
        }
    }
    members_.emplace_back(std::move(key), std::move(v));
    return *this;
}

std::string Value::ToJson() const {
    std::string out;
    appendJson(out, *this);
    return out;
}

bool Value::operator==(const Value& o) const {
    if (kind_ != o.kind_) return false;
    switch (kind_) {
        case Kind::Null:
            return true;
        case Kind::Bool:
            return bool_ == o.bool_;
        case Kind::Number:
            return number_ == o.number_;
        case Kind::String:
            return text_ == o.text_;
        case Kind::Array:
            return items_ == o.items_;
        case Kind::Object:
            return members_ == o.members_;
    }
    return false;
}

}  // namespace engine
