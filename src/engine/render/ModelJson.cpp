// Models from their data text.
#include "engine/render/ModelJson.h"

#include "engine/assets/JsonValue.h"

namespace engine {

// Turns a model's JSON into ModelData in two stages: ModelFromText parses the text into a Value,
// and ModelFromValue reads the name and then the parts in order. The first bad part stops the
// reading with an error that gives its index, counted from 0. By then `out` already holds the new
// name and the parts before the bad one, so callers should use it only after true.
bool ModelFromValue(const Value& value, ModelData& out, std::string& error) {
    if (!value.IsObject()) {
        error = "a model is an object";
        return false;
    }
    out = ModelData{value["name"].AsString(), {}};
    const Value& parts = value["parts"];
    out.parts.reserve(parts.Size());
    for (size_t i = 0; i < parts.Size(); ++i) {
        const Value& p = parts[i];
        ModelPart part;
        // A part without a kind becomes a box; only a name that matches no kind fails.
        auto kind = PrimitiveKindFromName(p["kind"].AsString("box"));
        if (!kind) {
            error =
                "model " + out.name + " part " + std::to_string(i) + ": unknown kind " + p["kind"].AsString();
            return false;
        }
        part.kind = *kind;
        // Null is tested before parsing so that a missing colour keeps the part's default while an
        // unreadable one fails the model.
        if (!p["color"].IsNull()) {
            auto c = Color::Parse(p["color"].AsString());
            if (!c) {
                error = "model " + out.name + " part " + std::to_string(i) + ": bad colour";
                return false;
            }
            part.color = *c;
        }
        // Each read passes the field's current value as the fallback, which keeps ModelPart's own
        // default.
        part.position = p["position"].AsVec3(part.position);
        part.rotation = p["rotation"].AsVec3(part.rotation);
        part.scale = p["scale"].AsVec3(part.scale);
        part.size = p["size"].AsVec3(part.size);
        part.segments = p["segments"].AsInt(part.segments);
        part.rings = p["rings"].AsInt(part.rings);
        const Value& points = p["points"];
        for (size_t k = 0; k < points.Size(); ++k) part.points.push_back(points[k].AsVec2());
        out.parts.push_back(std::move(part));
    }
    return true;
}

bool ModelFromText(std::string_view text, ModelData& out, std::string& error) {
    Value v;
    if (!assets::ParseJson(text, v, error)) return false;
    return ModelFromValue(v, out, error);
}

}  // namespace engine
