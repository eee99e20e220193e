/*
 * Turns quads and triangles into GL ES 2 draw calls. The draw methods skip what lies wholly
 * outside the clip, upload textures at first use and queue vertices in the batcher; flush lines
 * them up by batch and draws them. Clip and stencil are GL state that applies to whole draw calls,
 * so a change of either flushes first. A stencil takes beginStencil, the shape, beginClipped, the
 * contents and endClipped, in that order and possibly nested. The GL context must be current from
 * construction to destruction.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Batcher.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/View.h"

#include <GLES2/gl2.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Every instruction of a fragment shader counts on a software driver, so each job has its own.
constexpr const char* vertexShader = R"(
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    uniform vec2 scale;
    varying vec2 v_uv;
    varying vec4 v_color;
    void main() {
        gl_Position = vec4(position * scale - 1.0, 0.0, 1.0);
        v_uv = uv;
        v_color = color;
    })";
constexpr const char* fragmentPrelude = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    uniform float threshold;
    varying vec2 v_uv;
    varying vec4 v_color;
)";
constexpr const char* texturedShader = "void main() { gl_FragColor = texture2D(picture, v_uv) * v_color; }";
constexpr const char* plainShader = "void main() { gl_FragColor = v_color; }";
// A discarded pixel leaves the stencil buffer untouched, so alpha at or below the threshold lies
// outside the shape.
constexpr const char* stencilShader = R"(
    void main() {
        if (texture2D(picture, v_uv).a * v_color.a <= threshold)
            discard;
        gl_FragColor = vec4(0.0);
    })";

// Fixed slots, the same in all three programs, so one set of vertex pointers serves whichever is
// in use.
enum Attribute : GLuint { Position, Uv, Color };

class Program {
public:
    explicit Program(const char* fragmentShader) : name_(glCreateProgram())
    {
        attach(GL_VERTEX_SHADER, {vertexShader});
        attach(GL_FRAGMENT_SHADER, {fragmentPrelude, fragmentShader});
        // Slots take effect at linking, so they are bound before glLinkProgram.
        glBindAttribLocation(name_, Position, "position");
        glBindAttribLocation(name_, Uv, "uv");
        glBindAttribLocation(name_, Color, "color");
        glLinkProgram(name_);
        scale_ = glGetUniformLocation(name_, "scale");
        threshold_ = glGetUniformLocation(name_, "threshold");
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void use() const { glUseProgram(name_); }
    void setVisibleSize(Size size) const
    {
        use();
        // Together with the -1 in the vertex shader this maps the visible area to GL's range of -1
        // to 1: at a width of 480, x = 0 gives -1, 240 gives 0 and 480 gives 1.
        glUniform2f(scale_, 2 / size.width, 2 / size.height);
    }
    void setThreshold(float threshold) const
    {
        use();
        glUniform1f(threshold_, threshold);
    }

private:
    void attach(GLenum type, std::initializer_list<const char*> sources) const
    {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
        glCompileShader(shader);
        glAttachShader(name_, shader);
        glDeleteShader(shader);
    }

    GLuint name_;
    GLint scale_ = -1;
    GLint threshold_ = -1;
};

// Leaves the new texture bound, which upload counts on. ES 2 needs clamped edges for sizes that
// are not powers of two, and a filter without mipmaps because none are made. Null pixels reserve
// the storage alone.
GLuint makeTexture(int width, int height, const void* pixels)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return name;
}

/// The texture must be bound.
void uploadRows(const Texture& texture, int first, int count, const void* pixels)
{
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.width(), count, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

} // namespace

struct Renderer::State {
    State()
    {
        clips.reserve(8);
        stencils.reserve(8);
    }

    void upload(Texture& texture)
    {
        if (const Image* image = texture.pixels()) {
            texture.upload_ = uploads.emplace_back(std::make_shared<Texture::Upload>());
            // The image may hold fewer rows than its height. With 100 x 200 and 40,000 bytes there
            // are 10,000 pixels or 100 rows, so storage for all 200 is made and the first 100 are
            // sent.
            const auto rows = static_cast<int>(image->pixels.size() / 4) / image->width;
            const bool isWhole = rows == image->height;
            texture.upload_->name =
                makeTexture(image->width, image->height, isWhole ? image->pixels.data() : nullptr);
            if (!isWhole)
                uploadRows(texture, 0, rows, image->pixels.data());
            texture.dropPixels();
        }
    }

    static void bind(Texture& texture)
    {
        glBindTexture(GL_TEXTURE_2D, texture.upload_->name);
        // The dirty rows run from firstDirtyRow_ up to but not including endDirtyRow_. Waiting
        // until the texture is drawn lets several changes go up in one transfer.
        const int first = texture.firstDirtyRow_;
        if (const int rows = texture.endDirtyRow_ - first; rows > 0) {
            uploadRows(texture, first, rows, texture.paintRows(first, rows));
            texture.dropPixels();
        }
    }

    void flush()
    {
        const auto vertices = batcher.arrange();
        if (vertices.empty())
            return;
        glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].position);
        glVertexAttribPointer(Uv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].uv);
        glVertexAttribPointer(Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices[0].color);
        for (const Batcher::Batch& batch : batcher.batches()) {
            if (batch.texture)
                bind(*batch.texture);
            else if (shapingStencil)
                glBindTexture(GL_TEXTURE_2D, white);
            (shapingStencil ? stencil : batch.texture ? textured : plain).use();
            glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
            ++drawCalls;
        }
        batcher.clear();
    }

    void applyClip() const
    {
        const auto toPixels = [&](Vec2 point) { return glm::ivec2(glm::round(point * pixelsPerPoint)); };
        // Corners are rounded, not sizes, so neighbours share an edge: at 1.3 pixels per point, 2
        // to 4 becomes 3 to 5, and a rectangle from 4 on starts at 5.
        const glm::ivec2 low = toPixels(clips.back().low);
        // Clips that do not meet have high below low; GL refuses a negative size and would keep
        // the old rectangle.
        const glm::ivec2 size = glm::max(toPixels(clips.back().high) - low, 0);
        glScissor(viewportOrigin.x + low.x, viewportOrigin.y + low.y, size.x, size.y);
    }

    /// Lets through the pixels that lie inside `depth` nested shapes, and applies `operation` to their count.
    void applyStencil(std::size_t depth, GLenum operation)
    {
        // Anything but GL_KEEP means that a shape goes into the stencil buffer, during which
        // colours are masked off. Queued triangles must be flushed before this, as they belong to
        // the old setting.
        shapingStencil = operation != GL_KEEP;
        const GLboolean paints = !shapingStencil;
        glColorMask(paints, paints, paints, paints);
        glStencilFunc(GL_EQUAL, static_cast<GLint>(depth), 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, operation);
        (depth > 0 || shapingStencil ? glEnable : glDisable)(GL_STENCIL_TEST);
    }

    Program textured{texturedShader};
    Program plain{plainShader};
    Program stencil{stencilShader};
    // Takes the place of a texture for plain triangles while a stencil is shaped, because that
    // shader multiplies by a texture's alpha.
    GLuint white = makeTexture(1, 1, "\xff\xff\xff\xff");
    std::vector<std::shared_ptr<Texture::Upload>> uploads;

    glm::ivec2 viewportOrigin{0, 0};
    Vec2 pixelsPerPoint{1, 1};
    /// The whole visible area, then each clip rectangle in force.
    std::vector<Bounds> clips;
    /// Around each stencil shape in force.
    std::vector<Bounds> stencils;
    bool shapingStencil = false;
    bool stencilCleared = false;

    Batcher batcher;
    int drawCalls = 0;
};

Renderer::Renderer() : state_(std::make_unique<State>()) {}

Renderer::~Renderer()
{
    glDeleteTextures(1, &state_->white);
    for (const auto& upload : state_->uploads) {
        glDeleteTextures(1, &upload->name);
        // Textures may outlive the renderer and share this record, so no deleted name is left in
        // it.
        upload->name = 0;
    }
}

void Renderer::beginFrame(const View& view)
{
    State& state = *state_;
    std::erase_if(state.uploads, [](const auto& upload) {
        // A count of 1 means that the renderer's own reference is the last.
        const bool orphaned = upload.use_count() == 1;
        if (orphaned)
            glDeleteTextures(1, &upload->name);
        return orphaned;
    });

    const Rect port = view.viewport();
    const Size visible = view.visibleSize();
    state.viewportOrigin = port.origin;
    state.pixelsPerPoint = glm::max(port.size.at(1, 1), 1.f) / visible.at(1, 1);
    state.clips.assign(1, {{0, 0}, visible.at(1, 1)});
    state.stencilCleared = false;
    state.drawCalls = 0;

    glViewport(state.viewportOrigin.x, state.viewportOrigin.y, static_cast<GLsizei>(port.size.width),
               static_cast<GLsizei>(port.size.height));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const GLuint attribute : {Position, Uv, Color})
        glEnableVertexAttribArray(attribute);
    for (const Program* program : {&state.textured, &state.plain, &state.stencil})
        program->setVisibleSize(visible);
}

void Renderer::endFrame()
{
    flush();
}

int Renderer::drawCalls() const
{
    return state_->drawCalls;
}

Vec2 Renderer::pixelsPerPoint() const
{
    return state_->pixelsPerPoint;
}

void Renderer::flush()
{
    state_->flush();
}

bool Renderer::preload(Texture& texture)
{
    if (texture.isUploaded() || texture.broken_)
        return true;
    if (!texture.isDecoded())
        return false;
    // A driver finishes compiling a shader when it first draws with each kind of texture, which can take
    // several frames' time. A triangle without area makes that happen now.
    const Vertex point{{1, 1}, {0, 0}, {}};
    // The point lies at (1, 1) because one at (0, 0), on the corner of the visible area, would
    // fail the overlap test and be dropped before the upload.
    drawTriangles(&texture, Blend::Normal, std::array{point, point, point});
    flush();
    return true;
}

void Renderer::drawQuad(Texture* texture, Blend blend, const Quad& quad)
{
    const std::array triangles{quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
    drawTriangles(texture, blend, triangles);
}

void Renderer::drawTriangles(Texture* texture, Blend blend, std::span<const Vertex> vertices)
{
    State& state = *state_;
    if (vertices.empty())
        return;
    const Bounds bounds = Bounds::of(vertices);
    // Comes before the upload, so a texture is not uploaded for triangles outside the clip.
    if (!bounds.overlaps(state.clips.back()))
        return;
    if (texture && !texture->isUploaded()) {
        state.upload(*texture);
        if (!texture->isUploaded())
            return;
    }
    if (state.shapingStencil)
        state.stencils.back() = state.stencils.back().joined(bounds);

    // While a shape is drawn, alpha is kept even for Blend::Add, since the stencil shader tests
    // it.
    const auto queued = state.batcher.add(texture, vertices, bounds);
    // With premultiplied colours, light that covers nothing is added: no change of state is needed.
    if (blend == Blend::Add && !state.shapingStencil)
        for (Vertex& vertex : queued)
            vertex.color.a = 0;
}

void Renderer::drawFrame(const SpriteFrame& frame, const Transform& toWorld, Color4 color, Blend blend)
{
    if (!frame.texture)
        return;
    // The corner alone takes the translation; the two edges are added to it. With a plain scale of
    // 2, a frame of 10 x 20 trimmed at (2, 3) starts at (4, 6) and ends at (24, 46).
    const Vec2 corner = toWorld.apply(frame.trimmed.origin);
    const Vec2 across = toWorld.xAxis * frame.trimmed.size.width;
    const Vec2 up = toWorld.yAxis * frame.trimmed.size.height;
    const Vec2 low = frame.uvBottomLeft;
    const Vec2 high = frame.uvTopRight;
    drawQuad(frame.texture, blend,
             {{{corner, low, color},
               {corner + across, {high.x, low.y}, color},
               {corner + across + up, high, color},
               {corner + up, {low.x, high.y}, color}}});
}

void Renderer::pushClipRect(const Rect& rect)
{
    flush();
    // An inner clip can shrink the outer one but not reach beyond it.
    state_->clips.push_back(state_->clips.back().within({rect.origin, {rect.maxX(), rect.maxY()}}));
    state_->applyClip();
    glEnable(GL_SCISSOR_TEST);
}

void Renderer::popClipRect()
{
    flush();
    state_->clips.pop_back();
    if (state_->clips.size() > 1)
        state_->applyClip();
    else
        glDisable(GL_SCISSOR_TEST);
}

void Renderer::beginStencil(float alphaThreshold)
{
    State& state = *state_;
    flush();
    if (!std::exchange(state.stencilCleared, true)) {
        // glClear obeys the scissor, and a clip in force would leave old counts outside it.
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_STENCIL_BUFFER_BIT);
        if (state.clips.size() > 1)
            glEnable(GL_SCISSOR_TEST);
    }
    state.stencil.setThreshold(alphaThreshold);
    // Pixels at the present depth go up by one. Where triangles of the shape overlap, the second
    // finds the count already raised and fails the test, so no pixel is counted twice.
    state.applyStencil(state.stencils.size(), GL_INCR);
    // Starts inside out, with low at the far corner and high at zero, so that the first triangles
    // set it: in a width of 480, a shape from 100 to 200 gives just that range.
    state.stencils.push_back({state.clips.front().high, {0, 0}});
}

void Renderer::beginClipped()
{
    flush();
    state_->applyStencil(state_->stencils.size(), GL_KEEP);
}

void Renderer::endClipped()
{
    State& state = *state_;
    flush();

    // Takes the shape out of the stencil buffer again, ready for the next one.
    state.stencil.setThreshold(0);
    // stencils still includes this shape, so its pixels match and drop back to the outer depth.
    // The clip must be the one the shape was drawn under, or pixels outside it keep their raised
    // count.
    state.applyStencil(state.stencils.size(), GL_DECR);
    const Vec2 low = state.stencils.back().low - 1.f;
    const Vec2 high = state.stencils.back().high + 1.f;
    const auto corner = [](float x, float y) { return Vertex{{x, y}, {0, 0}, {}}; };
    drawQuad(nullptr, Blend::Normal,
             {corner(low.x, low.y), corner(high.x, low.y), corner(high.x, high.y), corner(low.x, high.y)});
    flush();

    state.stencils.pop_back();
    // Back to the enclosing shape, or to no stencil test at depth 0.
    state.applyStencil(state.stencils.size(), GL_KEEP);
}

} // namespace engine
