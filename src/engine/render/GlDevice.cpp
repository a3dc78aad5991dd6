// The OpenGL 3.3 core device: instanced flat-shaded meshes with outline shells, and the interface batch.
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

// The fill and the outline shell are two programs built from one source: a branch on a uniform would
// have the software rasteriser run both sides for every vertex.
const char* kMeshVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aEdge;
layout(location = 4) in vec4 iM0;
layout(location = 5) in vec4 iM1;
layout(location = 6) in vec4 iM2;
layout(location = 7) in vec4 iM3;
layout(location = 8) in vec4 iTint;
uniform mat4 uViewProj;
uniform vec3 uLight;
uniform vec2 uViewport;
uniform float uOutline;
out vec4 vColor;
void main() {
    mat4 m = mat4(iM0, iM1, iM2, iM3);
    vec4 clip = uViewProj * (m * vec4(aPos, 1.0));
    vec3 base = aColor.rgb * iTint.rgb;
#ifdef SHELL
    // Push the shell out by a fixed number of pixels, whatever the zoom.
    vec2 dir = (uViewProj * vec4(mat3(m) * aEdge, 0.0)).xy;
    float len = length(dir);
    if (len > 1e-6) dir /= len;
    clip.xy += dir * uOutline * 2.0 / uViewport * clip.w;
    clip.z += 0.002 * clip.w;
    vColor = vec4(mix(vec3(0.13, 0.10, 0.20), base, 0.28), aColor.a * iTint.a);
#else
    vec3 n = normalize(mat3(m) * aNormal);
    float diffuse = max(dot(n, uLight), 0.0);
    float sky = 0.5 + 0.5 * n.y;
    float light = 0.60 + 0.30 * diffuse + 0.14 * sky;
    vColor = vec4(base * light, aColor.a * iTint.a);
#endif
    gl_Position = clip;
}
)";

// Passes the colour through: lighting and the outline's tint are worked out per vertex in kMeshVs.
const char* kMeshFs = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The mode arrives as a float and is rounded to an integer by the added half. It has to be flat,
// as GLSL does not interpolate integers.
const char* kUiVs = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aColor2;
layout(location = 4) in vec2 aLocal;
layout(location = 5) in vec4 aShape;
layout(location = 6) in float aMode;
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
out vec4 vColor2;
out vec2 vLocal;
out vec4 vShape;
flat out int vMode;
void main() {
    vUv = aUv;
    vColor = aColor;
    vColor2 = aColor2;
    vLocal = aLocal;
    vShape = aShape;
    vMode = int(aMode + 0.5);
    gl_Position = uProj * vec4(aPos, 0.0, 1.0);
}
)";

// One fragment program per kind of interface vertex (textured, rounded rectangle, plain colour): the
// software rasteriser runs every side of a branch for every pixel, so a plain full-screen backdrop drawn
// with the one program of all kinds would pay for the texture fetch and the shape's distance too.
const char* kUiFs = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vColor2;
in vec2 vLocal;
in vec4 vShape;
flat in int vMode;
uniform sampler2D uTex;
out vec4 fragColor;
float roundedBox(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + vec2(r);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
    vec4 c;
#if KIND == 1
    float r = min(vShape.z, min(vShape.x, vShape.y));
    float d = roundedBox(vLocal, vShape.xy, r);
    float outer = clamp(0.5 - d, 0.0, 1.0);
    float inner = vShape.w > 0.0 ? clamp(0.5 - (d + vShape.w), 0.0, 1.0) : 1.0;
    c = mix(vColor2, vColor, inner);
    c.a *= outer;
#elif KIND == 2
    c = vColor;
#else
    c = texture(uTex, vUv) * vColor;
#endif
    if ((vMode & 8) != 0) {
        float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
        c.rgb = vec3(g);
    }
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

// Returns 0 on failure, with the log written and the shader deleted. GL never gives out 0 as a
// shader name, so callers can test for it.
GLuint Compile(GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[2048];
        glGetShaderInfoLog(s, sizeof info, nullptr, info);
        log::Error("shader compile failed: {}", info);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

GLuint Link(const char* vs, const char* fs) {
    // Both stages are compiled before either is checked, so errors in both reach the log in one
    // run.
    GLuint v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // GL only marks an attached shader for deletion; it goes away with the program, so nothing has
    // to keep v and f.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[2048];
        glGetProgramInfoLog(p, sizeof info, nullptr, info);
        log::Error("shader link failed: {}", info);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// One program of the mesh pass and where its uniforms are.
struct MeshProgram {
    GLuint id = 0;
    // GL ignores a write to location -1. A uniform that one variant does not use, such as uLight
    // in the shell, may have no location, so DrawMeshes can set all four on both programs.
    GLint viewProj = -1, light = -1, viewport = -1, outline = -1;

    bool Build(bool shell) {
        // GLSL wants #version before anything else, so the define goes between it and the shared
        // source, which has no version line of its own.
        std::string vs = std::string("#version 330 core\n") + (shell ? "#define SHELL\n" : "") + kMeshVs;
        id = Link(vs.c_str(), kMeshFs);
        if (!id) return false;
        viewProj = glGetUniformLocation(id, "uViewProj");
        light = glGetUniformLocation(id, "uLight");
        viewport = glGetUniformLocation(id, "uViewport");
        outline = glGetUniformLocation(id, "uOutline");
        return true;
    }
};

// The interface program of one vertex kind.
struct UiProgram {
    GLuint id = 0;
    GLint proj = -1;

    bool Build(int kind) {
        // KIND picks the one branch of kUiFs that is compiled in; 0 falls to the textured branch.
        std::string fs = "#version 330 core\n#define KIND " + std::to_string(kind) + "\n" + kUiFs;
        id = Link(kUiVs, fs.c_str());
        if (!id) return false;
        proj = glGetUniformLocation(id, "uProj");
        // glUniform1i writes to the program in use, so it must be bound first. The sampler stays
        // on unit 0, the unit DrawUi activates, and need not be set again.
        glUseProgram(id);
        glUniform1i(glGetUniformLocation(id, "uTex"), 0);
        return true;
    }
};

// The program kind of a vertex mode: anything but a shape or a plain colour samples its texture.
int UiKind(float mode) {
    // The low three bits hold the kind, and the mask drops the grey flag that kUiFs tests as 8:
    // mode 10 gives kind 2. The result indexes ui_, so the kind constants must stay within 0 to 2
    // and agree with the KIND numbers of the shader.
    int kind = int(mode) & 7;
    return kind == kUiRoundedRect || kind == kUiSolid ? kind : kUiTextured;
}

// The vertices as built, drawn through two index lists: the fill's and the shell's, each pointing every
// vertex at the first one that its program sees as the same, so the rasteriser shades it once.
struct GlMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    // Also the number of indices in each of the two lists, as each has one index per vertex built.
    GLsizei vertexCount = 0;
    // CreateMesh widens this when the vertex numbers do not fit in 16 bits.
    GLenum indexType = GL_UNSIGNED_SHORT;
    size_t shellOffset = 0;  // bytes into the index buffer
};

// Fill indices come first and shell indices second, in one array, which is the layout shellOffset
// relies on. Index must be wide enough for the highest vertex number, as the cast would cut it
// silently.
template <typename Index>
std::vector<Index> FillAndShellIndices(const MeshData& data) {
    std::vector<Index> indices;
    indices.reserve(data.vertices.size() * 2);
    for (bool shell : {false, true})
        for (uint32_t i : SharedVertexIndices(data, shell)) indices.push_back(Index(i));
    return indices;
}

struct GlTexture {
    GLuint id = 0;
    int width = 0, height = 0;
};

// A triangle (three vertices from `at`) of a plain colour with no transparency: drawn over anything, it
// hides it, so the blend can be left out.
bool IsOpaqueSolid(const std::vector<UiVertex>& v, uint32_t at, uint32_t end) {
    // An incomplete triangle at the end counts as not opaque, which also keeps the loop below
    // inside the range.
    if (at + 3 > end) return false;
    // Alpha is the top byte of a packed colour, so 0xff there means fully opaque.
    for (uint32_t i = at; i < at + 3; ++i)
        if (UiKind(v[i].mode) != kUiSolid || (v[i].color >> 24) != 0xff) return false;
    return true;
}

// Whether the list opens with an opaque plain quad of one colour, not grey, over the whole frame: two
// triangles on the four corners of a rectangle that holds the clip square, split along a diagonal.
bool IsBackdrop(const UiDrawList& list) {
    const std::vector<UiVertex>& v = list.vertices;
    // The two calls cover the triangles starting at vertices 0 and 3.
    if (v.size() < 6 || !IsOpaqueSolid(v, 0, 6) || !IsOpaqueSolid(v, 3, 6)) return false;
    glm::vec2 p[6];
    glm::vec2 mn(1e30f), mx(-1e30f);
    for (int i = 0; i < 6; ++i) {
        // The clear colour is taken straight from vertex 0, so a second colour or a grey
        // conversion in the shader would make it differ from the drawn quad.
        if (v[size_t(i)].color != v[0].color || (int(v[size_t(i)].mode) & kUiGrey)) return false;
        glm::vec4 clip = list.projection * glm::vec4(v[size_t(i)].position, 0, 1);
        // A point with w at or below zero has no usable position after the divide.
        if (clip.w <= 0) return false;
        p[i] = glm::vec2(clip) / clip.w;
        mn = glm::min(mn, p[i]);
        mx = glm::max(mx, p[i]);
    }
    // The clip square runs from -1 to 1 on both axes; a smaller quad leaves part of the frame
    // uncovered, so it is drawn the normal way.
    if (mn.x > -1 || mn.y > -1 || mx.x < 1 || mx.y < 1) return false;
    const float eps = 1e-5f;
    // The corner numbers 0 to 3 add up to 6, so taking away the three a triangle touches leaves
    // the number of the one it misses.
    int missing[2] = {6, 6};
    for (int t = 0; t < 2; ++t) {
        unsigned seen = 0;
        for (int k = 0; k < 3; ++k) {
            glm::vec2 q = p[t * 3 + k];
            bool left = std::abs(q.x - mn.x) < eps, right = std::abs(q.x - mx.x) < eps;
            bool bottom = std::abs(q.y - mn.y) < eps, top = std::abs(q.y - mx.y) < eps;
            // Equal flags mean the point is on neither side, or on both because the rectangle has
            // no extent that way.
            if (left == right || bottom == top) return false;  // not on a corner
            // Bottom left is 0, bottom right 1, top left 2 and top right 3, so opposite corners
            // add up to 3.
            int corner = int(right) + 2 * int(top);
            if (seen & 1u << corner) return false;  // degenerate
            seen |= 1u << corner;
            missing[t] -= corner;
        }
    }
    // Triangles on 0, 1, 2 and 1, 3, 2 miss 3 and 0, which makes 3. Two that miss the same corner
    // give an even sum, and two that miss neighbours give 1, 2, 4 or 5.
    return missing[0] + missing[1] == 3;  // opposite corners left out: the halves of one diagonal
}

// Needs its GL context current for its whole life, destructor included. A frame starts with
// BeginFrame, which resets the flags that DrawMeshes and DrawUi use to decide what still has to be
// cleared; ReadPixels takes its size from there too. The draw calls leave scissoring off and depth
// writes on for whatever comes next.
class GlDevice final : public RenderDevice {
public:
    // May stop halfway and return false. The destructor copes with that, as GL ignores the name 0
    // when deleting.
    bool Init() {
        if (!fill_.Build(false) || !shell_.Build(true)) return false;
        for (int kind = 0; kind < 3; ++kind)
            if (!ui_[kind].Build(kind)) return false;

        // Has to exist before the first CreateMesh, because each mesh's vertex array records this
        // buffer as the source of its instance attributes.
        glGenBuffers(1, &instanceVbo_);
        glGenVertexArrays(1, &uiVao_);
        glGenBuffers(1, &uiVbo_);
        glBindVertexArray(uiVao_);
        // glVertexAttribPointer stores the buffer bound at that moment in the vertex array, so
        // uiVbo_ is bound before the attributes are described. DrawUi then only refills it.
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
        auto attr = [](GLuint loc, GLint n, GLenum type, bool norm, size_t offset) {
            glEnableVertexAttribArray(loc);
            glVertexAttribPointer(loc, n, type, norm ? GL_TRUE : GL_FALSE, sizeof(UiVertex),
                                  reinterpret_cast<void*>(offset));
        };
        // The locations and component counts must match the layout lines of kUiVs; the offsets
        // follow UiVertex.
        attr(0, 2, GL_FLOAT, false, offsetof(UiVertex, position));
        attr(1, 2, GL_FLOAT, false, offsetof(UiVertex, uv));
        // Normalised bytes: 255 in the buffer reads as 1.0 in the shader.
        attr(2, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, color));
        attr(3, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, color2));
        attr(4, 2, GL_FLOAT, false, offsetof(UiVertex, local));
        attr(5, 4, GL_FLOAT, false, offsetof(UiVertex, shape));
        attr(6, 1, GL_FLOAT, false, offsetof(UiVertex, mode));
        glBindVertexArray(0);

        uint32_t white = 0xffffffffu;
        // Bound when a command names no texture or one that is gone: white times the vertex colour
        // leaves that colour as it is.
        white_ = CreateTexture(1, 1, reinterpret_cast<const uint8_t*>(&white), false);
        return true;
    }

    ~GlDevice() override {
        for (auto& [id, m] : meshes_) {
            glDeleteVertexArrays(1, &m.vao);
            glDeleteBuffers(1, &m.vbo);
            glDeleteBuffers(1, &m.ibo);
        }
        // Includes white_, which was made through CreateTexture and sits in the same map.
        for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
        glDeleteBuffers(1, &instanceVbo_);
        glDeleteBuffers(1, &uiVbo_);
        glDeleteVertexArrays(1, &uiVao_);
        glDeleteProgram(fill_.id);
        glDeleteProgram(shell_.id);
        for (const UiProgram& p : ui_) glDeleteProgram(p.id);
    }

    bool IsNull() const override { return false; }

    MeshId CreateMesh(const MeshData& data) override {
        GlMesh m;
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        auto attr = [](GLuint loc, GLint n, GLenum type, bool norm, size_t offset) {
            glEnableVertexAttribArray(loc);
            glVertexAttribPointer(loc, n, type, norm ? GL_TRUE : GL_FALSE, sizeof(MeshVertex),
                                  reinterpret_cast<void*>(offset));
        };
        // These locations must match kMeshVs, and the offsets follow MeshVertex.
        attr(0, 3, GL_FLOAT, false, offsetof(MeshVertex, position));
        attr(1, 3, GL_FLOAT, false, offsetof(MeshVertex, normal));
        attr(2, 4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, color));
        attr(3, 3, GL_FLOAT, false, offsetof(MeshVertex, edgeNormal));
        // Pointers set from here on read the shared instance buffer, while locations 0 to 3 keep
        // reading the mesh's own.
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        // Four matrix columns at locations 4 to 7 and the tint at 8, so MeshInstanceData must open
        // with these five vec4 in that order.
        for (GLuint i = 0; i < 5; ++i) {
            glEnableVertexAttribArray(4 + i);
            glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstanceData),
                                  reinterpret_cast<void*>(sizeof(glm::vec4) * i));
            // Steps once per instance instead of once per vertex.
            glVertexAttribDivisor(4 + i, 1);
        }
        glGenBuffers(1, &m.ibo);
        // The index buffer binding belongs to the vertex array, so it is made while m.vao is
        // bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
        auto upload = [&](const auto& indices) {
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(indices[0])),
                         indices.data(), GL_STATIC_DRAW);
            // The shell's list starts after one fill index per vertex: 300 vertices with 16-bit
            // indices put it at byte 600.
            m.shellOffset = data.vertices.size() * sizeof(indices[0]);
        };
        // With 65535 vertices the highest index is 65534, which still fits in 16 bits.
        if (data.vertices.size() <= 0xffff) {
            upload(FillAndShellIndices<uint16_t>(data));
        } else {
            m.indexType = GL_UNSIGNED_INT;
            upload(FillAndShellIndices<uint32_t>(data));
        }
        // The vertex array is unbound first; clearing the index buffer binding while it was bound
        // would take the indices away from the mesh.
        glBindVertexArray(0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        m.vertexCount = GLsizei(data.vertices.size());
        // Meshes and textures share one counter that starts at 1, which leaves 0 free to mean no
        // texture in a UiCommand.
        MeshId id = nextId_++;
        meshes_[id] = m;
        return id;
    }

    void DestroyMesh(MeshId id) override {
        auto it = meshes_.find(id);
        // An unknown id, or one already destroyed, is ignored.
        if (it == meshes_.end()) return;
        glDeleteVertexArrays(1, &it->second.vao);
        glDeleteBuffers(1, &it->second.vbo);
        glDeleteBuffers(1, &it->second.ibo);
        meshes_.erase(it);
    }

    TextureId CreateTexture(int width, int height, const uint8_t* rgba, bool smooth) override {
        GlTexture t;
        t.width = width;
        t.height = height;
        glGenTextures(1, &t.id);
        glBindTexture(GL_TEXTURE_2D, t.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        // Only level 0 is uploaded, and GL's default minification filter expects mipmaps, so
        // without this the texture would be incomplete and not sample properly.
        GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        // Clamping keeps linear filtering at an edge from mixing in texels of the opposite side.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        TextureId id = nextId_++;
        textures_[id] = t;
        return id;
    }

    void UpdateTexture(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) override {
        auto it = textures_.find(id);
        if (it == textures_.end()) return;
        glBindTexture(GL_TEXTURE_2D, it->second.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Replaces only the given rectangle, which must lie inside the size the texture was
        // created with.
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    }

    void DestroyTexture(TextureId id) override {
        auto it = textures_.find(id);
        if (it == textures_.end()) return;
        glDeleteTextures(1, &it->second.id);
        // A command that still names this id is drawn with white_ instead.
        textures_.erase(it);
    }

    void BeginFrame(int width, int height, Color clear) override {
        // The counters cover one frame and add up over all its passes.
        stats_ = {};
        width_ = width;
        height_ = height;
        glViewport(0, 0, width, height);
        // A clear obeys the scissor box, so one left on would limit it to part of the frame.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(clear.r, clear.g, clear.b, clear.a);
        // Depth is cleared by the mesh pass that uses it: a frame of interface alone never writes it.
        glClear(GL_COLOR_BUFFER_BIT);
        drawnSinceClear_ = false;
        depthCleared_ = false;
    }

    void DrawMeshes(const ScenePass& pass, std::span<const MeshBatch> batches) override {
        drawnSinceClear_ = true;
        // Once a frame only: a second mesh pass is depth-tested against the first.
        if (!depthCleared_) {
            depthCleared_ = true;
            // glClear leaves depth untouched while depth writes are masked, so the mask comes
            // first.
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);  // the view mirrors z (see Camera.h)
        // Points towards the light, as kMeshVs lights normals that face along it. It must not be
        // zero, or normalising gives NaN.
        glm::vec3 l = glm::normalize(pass.lightDirection);
        // The array buffer binding is not part of a vertex array, so it survives the binds in the
        // loop and glBufferData below keeps filling this buffer.
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        // Pass 0 draws the front faces of the fill. Pass 1 draws the back faces of the enlarged
        // shell, so only the rim beyond the fill is left showing.
        for (int shell = 0; shell < 2; ++shell) {
            if (shell == 1 && pass.outlinePixels <= 0) break;
            // The fill first, so the shell's hidden fragments fail the depth test early.
            glCullFace(shell == 0 ? GL_BACK : GL_FRONT);
            const MeshProgram& program = shell == 0 ? fill_ : shell_;
            glUseProgram(program.id);
            glUniformMatrix4fv(program.viewProj, 1, GL_FALSE, &pass.viewProjection[0][0]);
            glUniform3f(program.light, l.x, l.y, l.z);
            glUniform2f(program.viewport, float(width_), float(height_));
            glUniform1f(program.outline, pass.outlinePixels);
            for (const MeshBatch& b : batches) {
                if (shell == 1 && !b.outline) continue;
                auto it = meshes_.find(b.mesh);
                if (it == meshes_.end() || b.instances.empty()) continue;
                // New storage for each batch: draws already issued keep the data they were given,
                // so one buffer serves them all.
                glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(b.instances.size_bytes()), b.instances.data(),
                             GL_STREAM_DRAW);
                const GlMesh& m = it->second;
                glBindVertexArray(m.vao);
                glDrawElementsInstanced(GL_TRIANGLES, m.vertexCount, m.indexType,
                                        reinterpret_cast<void*>(shell == 0 ? size_t(0) : m.shellOffset),
                                        GLsizei(b.instances.size()));
                stats_.drawCalls++;
                // Widened before multiplying, so large batches do not overflow an int. Shell
                // triangles count too, while meshInstances counts an instance once.
                stats_.triangles += (long long)(it->second.vertexCount / 3) * (long long)b.instances.size();
                if (shell == 0) stats_.meshInstances += int(b.instances.size());
            }
            // Hand the pass to the rasteriser now: on a software one its threads fill it in while this one
            // prepares the shell and the interface, instead of all waiting for the end of the frame.
            glFlush();
        }
        glBindVertexArray(0);
        glDisable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
    }

    void DrawUi(const UiDrawList& list) override {
        // Leaves drawnSinceClear_ alone, so a later list can still turn its backdrop into the
        // clear.
        if (list.vertices.empty()) return;
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage adds up: 0.5 over an opaque pixel gives 0.5 +
        // 1 * 0.5 = 1, where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Mirrors GL_BLEND, so the state is switched only when a run needs the other setting.
        bool blending = true;
        glBindVertexArray(uiVao_);
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(UiVertex)),
                     list.vertices.data(), GL_STREAM_DRAW);
        glActiveTexture(GL_TEXTURE0);
        // A backdrop that hides everything before it is the frame's clear colour instead of a pass.
        uint32_t skip = 0;
        // Holds only if the first command starts at vertex 0, has no scissor and owns all six
        // vertices of the quad. Scissoring is still off here, so the clear reaches the whole
        // frame.
        if (!drawnSinceClear_ && !list.commands.empty() && list.commands[0].first == 0 &&
            list.commands[0].scissor.z < 0 && list.commands[0].count >= 6 && IsBackdrop(list)) {
            // Red is the lowest byte, as Color::Packed lays it out.
            uint32_t c = list.vertices[0].color;
            glClearColor(float(c & 0xff) / 255.0f, float(c >> 8 & 0xff) / 255.0f,
                         float(c >> 16 & 0xff) / 255.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            skip = 6;
        }
        drawnSinceClear_ = true;
        // No interface program is chosen yet; a mesh pass may have left its own in use.
        int program = -1;
        // One bit per kind. A uniform belongs to its program and keeps its value, so the matrix is
        // sent once per program in a call.
        unsigned projSet = 0;
        const std::vector<UiVertex>& v = list.vertices;
        for (const UiCommand& c : list.commands) {
            // Only the first command gives up the backdrop's vertices; if it held nothing else, it
            // is empty now and is passed over.
            uint32_t at = c.first + (&c == &list.commands[0] ? skip : 0), end = c.first + c.count;
            if (at >= end) continue;
            auto it = textures_.find(c.texture ? c.texture : white_);
            if (it == textures_.end()) it = textures_.find(white_);
            glBindTexture(GL_TEXTURE_2D, it->second.id);
            // A negative width means no clipping, while a width of 0 clips everything away.
            if (c.scissor.z >= 0) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(c.scissor.x, c.scissor.y, c.scissor.z, c.scissor.w);
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            // Runs of triangles of one kind, each with its own program; an opaque plain run needs no blend.
            while (at < end) {
                const int kind = UiKind(v[at].mode);
                const bool opaque = IsOpaqueSolid(v, at, end);
                uint32_t runEnd = std::min(at + 3, end);
                // Runs follow list order and are not regrouped, since later triangles paint over
                // earlier ones. Two textured, two opaque plain and two textured triangles make
                // three draws.
                while (runEnd < end && UiKind(v[runEnd].mode) == kind &&
                       IsOpaqueSolid(v, runEnd, end) == opaque)
                    runEnd = std::min(runEnd + 3, end);
                // The program carries over from one command to the next, so neighbours of the same
                // kind cause no switch.
                if (kind != program) {
                    program = kind;
                    glUseProgram(ui_[kind].id);
                    if (!(projSet & 1u << kind)) {
                        projSet |= 1u << kind;
                        glUniformMatrix4fv(ui_[kind].proj, 1, GL_FALSE, &list.projection[0][0]);
                    }
                }
                // Equal means the state is wrong for this run: opaque with blending on, or
                // see-through with it off.
                if (opaque == blending) {
                    blending = !opaque;
                    if (blending)
                        glEnable(GL_BLEND);
                    else
                        glDisable(GL_BLEND);
                }
                glDrawArrays(GL_TRIANGLES, GLint(at), GLsizei(runEnd - at));
                stats_.drawCalls++;
                stats_.triangles += (runEnd - at) / 3;
                at = runEnd;
            }
        }
        // Counts the whole list, including a backdrop that became the clear.
        stats_.uiVertices += int(list.vertices.size());
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_BLEND);
        glBindVertexArray(0);
        // Depth writes go back on, as a depth clear needs them.
        glDepthMask(GL_TRUE);
    }

    // Blocks until GL has carried out everything issued so far.
    void Finish() override { glFinish(); }

    bool ReadPixels(Bitmap& out) override {
        // Has the size given to the last BeginFrame.
        out = Bitmap(width_, height_);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        std::vector<uint8_t> rows(out.pixels.size());
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        size_t stride = size_t(width_) * 4;
        // With a height of 3, output row 0 comes from GL row 2.
        for (int y = 0; y < height_; ++y)  // GL rows run bottom to top
            std::memcpy(out.pixels.data() + size_t(y) * stride,
                        rows.data() + size_t(height_ - 1 - y) * stride, stride);
        // Blending leaves its own alpha in the frame; forcing 255 keeps it from making the picture
        // see-through.
        for (size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
        return true;
    }

private:
    MeshProgram fill_, shell_;
    // Indexed by what UiKind returns.
    UiProgram ui_[3];
    bool drawnSinceClear_ = false;  // the frame so far is its clear colour alone
    bool depthCleared_ = false;
    GLuint instanceVbo_ = 0, uiVao_ = 0, uiVbo_ = 0;
    TextureId white_ = 0;
    uint32_t nextId_ = 1;
    int width_ = 0, height_ = 0;
    std::unordered_map<MeshId, GlMesh> meshes_;
    std::unordered_map<TextureId, GlTexture> textures_;
};

}  // namespace

// Needs a current GL context. Returns null when a shader fails to build, with the reason in the
// log.
std::unique_ptr<RenderDevice> CreateGlDevice() {
    auto device = std::make_unique<GlDevice>();
    if (!device->Init()) return nullptr;
    return device;
}

}  // namespace engine
