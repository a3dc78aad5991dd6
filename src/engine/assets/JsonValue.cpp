// A RapidJSON SAX handler that builds engine::Value trees.
#include "engine/assets/JsonValue.h"

#include <fmt/format.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace engine::assets {
namespace {

// Turns parser events into one tree: ParseJson measures the nesting, runs the RapidJSON reader
// over the text, and this handler collects the values until root holds the result. stack_ holds
// the containers still open and keys_ has one slot for each of them, so the two grow and shrink
// together. A finished value goes into the innermost open container, or becomes root when none is
// open.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    Value root;

    bool Null() { return add(Value()); }
    bool Bool(bool b) { return add(Value(b)); }
    // Numbers arrive here as text because of kParseNumbersAsStringsFlag. strtod needs a terminated
    // string, hence the copy; 1.50 becomes the number 1.5 with the text "1.50" beside it.
    bool RawNumber(const char* s, rapidjson::SizeType n, bool) {
        std::string raw(s, n);
        return add(Value::Number(std::strtod(raw.c_str(), nullptr), raw));
    }
    bool String(const char* s, rapidjson::SizeType n, bool) { return add(Value(std::string(s, n))); }
    bool StartObject() { return open(Value::MakeObject()); }
    bool Key(const char* s, rapidjson::SizeType n, bool) {
        keys_.back() = std::string(s, n);
        return true;
    }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(Value::MakeArray()); }
    bool EndArray(rapidjson::SizeType) { return close(); }

private:
    // Containers are built on a stack and attached to their parent when they close, so that no
    // reference into a growing vector is ever held.
    bool add(Value v) {
        if (stack_.empty()) {
            root = std::move(v);
        } else if (stack_.back().IsArray()) {
            stack_.back().Push(std::move(v));
        } else {
            stack_.back().Set(keys_.back(), std::move(v));
        }
        return true;
    }
    bool open(Value container) {
        stack_.push_back(std::move(container));
        // Arrays get a slot too, though they don't use it, so that after close() pops one the back
        // of keys_ is again the parent's pending key.
        keys_.emplace_back();
        return true;
    }
    bool close() {
        Value done = std::move(stack_.back());
        stack_.pop_back();
        keys_.pop_back();
        return add(std::move(done));
    }
    std::vector<Value> stack_;
    std::vector<std::string> keys_;
};

}  // namespace

int JsonNestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    char quote = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quote) {
            // A backslash skips the character after it, so an escaped quote doesn't end the
            // string.
            if (c == '\\')
                ++i;
            else if (c == quote)
                quote = 0;
            continue;
        }
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '/' && next == '/') {
            size_t end = text.find('\n', i);
            i = end == std::string_view::npos ? text.size() : end;
        } else if (c == '/' && next == '*') {
            size_t end = text.find("*/", i + 2);
            // end + 1 is the closing slash; the loop's own step then moves past it, so that slash
            // can't start another comment.
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // Depth grows by one at a time, so the value returned past the limit is limit + 1: 257
            // for 256.
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

bool ParseJson(std::string_view text, Value& out, std::string& error) {
    if (JsonNestingDepth(text) > kMaxJsonNesting) {
        error = fmt::format("JSON nested more than {} levels deep", kMaxJsonNesting);
        return false;
    }
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::Reader reader;
    Builder builder;
    constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseCommentsFlag |
                                rapidjson::kParseTrailingCommasFlag;
    rapidjson::ParseResult ok = reader.Parse<kFlags>(stream, builder);
    if (!ok) {
        error =
            fmt::format("JSON error at offset {}: {}", ok.Offset(), rapidjson::GetParseError_En(ok.Code()));
        return false;
    }
    // Assigned only on success, so a failed parse leaves the caller's value as it was.
    out = std::move(builder.root);
    return true;
}

}  // namespace engine::assets
