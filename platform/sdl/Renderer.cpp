#include "platform/sdl/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/sdl/MeshGeometry.h"
#include "platform/sdl/Shaders.h"
#include "platform/ui/UiRect.h"

namespace eng::sdl {

namespace {

constexpr MeshKind AllMeshes[] = {MeshKind::Box, MeshKind::Plane, MeshKind::Sphere, MeshKind::Cylinder,
                                  MeshKind::Cone};
constexpr Color NoCameraColor{0.08f, 0.08f, 0.1f, 1};

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(GlDialect dialect, std::string& error) {
    std::unique_ptr<Renderer> renderer(new Renderer());
    if (!renderer->Init(dialect, error)) return nullptr;
    return renderer;
}

bool Renderer::BuildScene(SceneBuild build, std::string& error) {
    const std::string fragment = shaders::SceneFragmentFor(build == SkyBuild, build == SymbolBuild);
    auto program = ShaderProgram::Build(dialect_, shaders::SceneVertex, fragment.c_str(), error);
    if (!program) return false;
    const ShaderProgram& p = *program;
    scenePrograms_[build] = {
        std::move(program),       p.Uniform("uViewProjection"), p.Uniform("uLightDirection"),
        p.Uniform("uLightColor"), p.Uniform("uCameraPosition"), p.Uniform("uFogColor"),
        p.Uniform("uFog"),        p.Uniform("uSkyTop")};
    return true;
}

Renderer::UiBuild Renderer::UiBuildFor(const UiBatch& batch) {
    if (batch.RareShapes) return EveryUi;
    if (batch.Fills) return FilledUi;
    if (batch.MaxShape > UiShape::RoundedRect) return CommonUi;
    return batch.MaxShape == UiShape::RoundedRect ? RoundedUi : PlainUi;
}

bool Renderer::SceneReady() {
    if (!sceneTried_) {
        sceneTried_ = true;
        sceneBuilt_ = true;
        for (SceneBuild build : {SkyBuild, PlainBuild, SymbolBuild})
            if (!BuildScene(build, buildError_)) {
                sceneBuilt_ = false;
                break;
            }
    }
    return sceneBuilt_;
}

ShaderProgram* Renderer::UiProgram(UiBuild build) {
    if (!uiTried_[build]) {
        uiTried_[build] = true;
        using shaders::UiShapeCode;
        // In the order of UiBuild.
        static constexpr std::pair<UiShapeCode, bool> builds[UiBuildCount] = {{UiShapeCode::Plain, false},
                                                                              {UiShapeCode::Rounded, false},
                                                                              {UiShapeCode::Common, false},
                                                                              {UiShapeCode::Common, true},
                                                                              {UiShapeCode::Every, true}};
        const std::string fragment = shaders::UiFragmentFor(builds[build].first, builds[build].second);
        std::string error;
        std::unique_ptr<ShaderProgram> program =
            ShaderProgram::Build(dialect_, shaders::UiVertex, fragment.c_str(), error);
        if (!program) {
            if (buildError_.empty()) buildError_ = error;
            return nullptr;
        }
        // The canvas and the texture unit never change: set once per program.
        program->Use();
        glUniform2f(program->Uniform("uCanvasSize"), UiRect::CanvasWidth, UiRect::CanvasHeight);
        glUniform1i(program->Uniform("uTexture"), 0);
        uiPrograms_[build] = std::move(program);
    }
    return uiPrograms_[build].get();
}

bool Renderer::Init(GlDialect dialect, std::string& error) {
    dialect_ = dialect;
    // The common shapes' UI build tells at once whether this driver builds the game's programs at
    // all, and draws every batch of plain and rounded quads too until the rest are made.
    if (!UiProgram(CommonUi)) {
        error = buildError_;
        return false;
    }
    glUseProgram(0);

    // The unit primitives, once.
    MeshGeometry geometry = MeshGeometry::Build();
    for (MeshKind mesh : AllMeshes) {
        const MeshRange& r = geometry.Range(mesh);
        ranges_[static_cast<size_t>(mesh)] = {r.FirstIndex, r.IndexCount};
    }
    glGenVertexArrays(1, &sceneVao_);
    glBindVertexArray(sceneVao_);
    glGenBuffers(1, &meshVertices_);
    glBindBuffer(GL_ARRAY_BUFFER, meshVertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.Vertices.size() * sizeof(MeshVertex)),
                 geometry.Vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          Offset(offsetof(MeshVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, Normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, Uv)));
    glGenBuffers(1, &meshIndices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, meshIndices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.Indices.size() * sizeof(uint16_t)),
                 geometry.Indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &sceneInstances_);
    glBindBuffer(GL_ARRAY_BUFFER, sceneInstances_);
    for (GLuint a = 3; a <= 8; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    PointSceneInstances(0);

    // The UI's unit quad, as a strip.
    static const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glGenVertexArrays(1, &uiVao_);
    glBindVertexArray(uiVao_);
    glGenBuffers(1, &uiCorners_);
    glBindBuffer(GL_ARRAY_BUFFER, uiCorners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), Offset(0));
    glGenBuffers(1, &uiInstances_);
    glBindBuffer(GL_ARRAY_BUFFER, uiInstances_);
    for (GLuint a = 1; a <= 5; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    PointUiInstances(0);
    glBindVertexArray(0);

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    frameInstances_.reserve(4096);
    if (GLenum e = glGetError(); e != GL_NO_ERROR) {
        error = "setting up the renderer failed (GL error " + std::to_string(e) + ")";
        return false;
    }
    return true;
}

bool Renderer::PrepareAll(std::string& error) {
    allPrepared_ = true;
    SceneReady();
    for (int build = 0; build < UiBuildCount; ++build) UiProgram(static_cast<UiBuild>(build));
    glUseProgram(0);
    error = buildError_;
    return buildError_.empty();
}

Renderer::~Renderer() {
    glDeleteVertexArrays(1, &sceneVao_);
    glDeleteVertexArrays(1, &uiVao_);
    GLuint buffers[] = {meshVertices_, meshIndices_, sceneInstances_, uiCorners_, uiInstances_};
    glDeleteBuffers(5, buffers);
    glDeleteTextures(1, &whiteTexture_);
}

void Renderer::PointSceneInstances(size_t first) {
    // ES 3.0 has no base instance: each bucket re-points the instance attributes at its first one.
    size_t base = first * sizeof(MeshInstance);
    glBindBuffer(GL_ARRAY_BUFFER, sceneInstances_);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              Offset(base + offsetof(MeshInstance, Model) + column * 4 * sizeof(float)));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          Offset(base + offsetof(MeshInstance, Tint)));
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          Offset(base + offsetof(MeshInstance, Symbol)));
}

void Renderer::PointUiInstances(size_t first) {
    size_t base = first * sizeof(UiQuad);
    glBindBuffer(GL_ARRAY_BUFFER, uiInstances_);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(UiQuad), Offset(base + offsetof(UiQuad, Origin)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(UiQuad), Offset(base + offsetof(UiQuad, AxisY)));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(UiQuad), Offset(base + offsetof(UiQuad, Tint)));
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, sizeof(UiQuad), Offset(base + offsetof(UiQuad, U0)));
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, sizeof(UiQuad), Offset(base + offsetof(UiQuad, Shape)));
}

void Renderer::Upload(uint32_t buffer, size_t& capacity, const void* data, size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacity) capacity = std::max(bytes, capacity * 2);
    // Orphaning lets the driver hand out fresh storage instead of waiting for the last frame's.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

void Renderer::Draw(World& world, int fbWidth, int fbHeight, TextSource* texts, double seconds) {
    stats_ = {};
    Letterbox box(fbWidth, fbHeight);
    PixelRect vp = box.Viewport();

    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, fbWidth, fbHeight);
    glDepthMask(GL_TRUE);
    // The bars, if any: a viewport over the whole frame leaves none, and its own clear follows (a
    // clear is a pass over every pixel for a software rasteriser).
    if (vp.X != 0 || vp.Y != 0 || vp.Width != fbWidth || vp.Height != fbHeight) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (vp.Width <= 0 || vp.Height <= 0) return;

    // GL's window origin is the bottom left.
    int glY = fbHeight - vp.Y - vp.Height;
    glViewport(vp.X, glY, vp.Width, vp.Height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.X, glY, vp.Width, vp.Height);

    scene_.Build(world, static_cast<float>(vp.Width) / static_cast<float>(vp.Height));
    ui_.Build(world, texts, static_cast<float>(vp.Width) / UiRect::CanvasWidth, seconds);
    const size_t cover = ui_.Cover();
    if (cover != UiDrawList::NoCover) {
        // The screen's own background hides the scene and whatever the UI drew before it.
        // The UI draws without the depth buffer, and the next scene clears it before use.
        const Color c = ui_.Quads()[cover].Tint;
        glClearColor(c.r, c.g, c.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        DrawUi(cover + 1);
    } else {
        Color sky = scene_.View().HasCamera ? scene_.View().Background : NoCameraColor;
        glClearColor(sky.r, sky.g, sky.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (scene_.View().HasCamera) DrawScene();
        DrawUi(0);
    }
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::UseScene(SceneBuild build) {
    const SceneProgram& p = scenePrograms_[build];
    const SceneView& view = scene_.View();
    p.Program->Use();
    glUniformMatrix4fv(p.ViewProjection, 1, GL_FALSE, view.ViewProjection.m);
    glUniform3f(p.LightDirection, view.LightDirection.x, view.LightDirection.y, view.LightDirection.z);
    glUniform3f(p.LightColor, view.LightColor.r, view.LightColor.g, view.LightColor.b);
    glUniform3f(p.CameraPosition, view.CameraPosition.x, view.CameraPosition.y, view.CameraPosition.z);
    glUniform3f(p.FogColor, view.Background.r, view.Background.g, view.Background.b);
    glUniform2f(p.Fog, view.FogStart, view.FogEnd);
    glUniform4f(p.SkyTop, view.SkyTop.r, view.SkyTop.g, view.SkyTop.b, view.SkyTop.a);
}

void Renderer::DrawScene() {
    // The frame's draws in order, each a run of frameInstances_: the opaque ones (boxes without
    // symbols before those with, so that a line still lies over the ground it shares a depth with;
    // the sky last, where the depth test spares the pixels the ground hides), then the blended.
    struct Run {
        MeshKind Mesh;
        SceneBuild Build;
        bool Blended;
        size_t First, Count;
    };
    Run runs[3 * MeshKindCount + 1];  // per primitive two opaque runs and a blended one; the sky
    size_t runCount = 0;
    frameInstances_.clear();
    auto add = [&](MeshKind mesh, SceneBuild build, bool blended, size_t first) {
        if (frameInstances_.size() > first)
            runs[runCount++] = {mesh, build, blended, first, frameInstances_.size() - first};
    };
    const MeshInstance* sky = nullptr;
    for (MeshKind mesh : AllMeshes) {
        const auto& bucket = scene_.Opaque(mesh);
        size_t first = frameInstances_.size();
        for (const MeshInstance& m : bucket) {
            if (m.Reserved == SceneDrawList::SkyCode)
                sky = &m;
            else if (m.Symbol == 0)
                frameInstances_.push_back(m);
        }
        add(mesh, PlainBuild, false, first);
        first = frameInstances_.size();
        for (const MeshInstance& m : bucket)
            if (m.Symbol != 0 && m.Reserved != SceneDrawList::SkyCode) frameInstances_.push_back(m);
        add(mesh, SymbolBuild, false, first);
    }
    if (sky) {
        frameInstances_.push_back(*sky);
        add(MeshKind::Plane, SkyBuild, false, frameInstances_.size() - 1);
    }
    for (MeshKind mesh : AllMeshes) {
        // Sorted far to near: kept in one draw, with symbols if any of them has one.
        const auto& bucket = scene_.Blended(mesh);
        const bool symbols =
            std::any_of(bucket.begin(), bucket.end(), [](const MeshInstance& m) { return m.Symbol != 0; });
        size_t first = frameInstances_.size();
        frameInstances_.insert(frameInstances_.end(), bucket.begin(), bucket.end());
        add(mesh, symbols ? SymbolBuild : PlainBuild, true, first);
    }
    stats_.SceneInstances = frameInstances_.size();
    if (frameInstances_.empty()) return;
    // Built here when nothing prepared it; a program that does not build leaves the scene undrawn
    // (BuildError() says why) and is not tried again.
    if (!SceneReady()) return;

    glBindVertexArray(sceneVao_);
    Upload(sceneInstances_, sceneInstanceCapacity_, frameInstances_.data(),
           frameInstances_.size() * sizeof(MeshInstance));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The view mirrors z (see SceneDrawList::ViewMatrix), so outward faces show clockwise; the draw
    // list keeps every instance wound outward, so the far sides can be culled (half the fragments).
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    int used = -1;
    bool blending = false;
    for (size_t i = 0; i < runCount; ++i) {
        const Run& run = runs[i];
        if (run.Blended && !blending) {
            blending = true;
            glEnable(GL_BLEND);
            // The frame stays opaque (alpha 1) so that screenshots show what the window shows.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        if (run.Build != used) {
            used = run.Build;
            UseScene(run.Build);
        }
        const Range& r = ranges_[static_cast<size_t>(run.Mesh)];
        PointSceneInstances(run.First);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(r.IndexCount), GL_UNSIGNED_SHORT,
                                Offset(r.FirstIndex * sizeof(uint16_t)), static_cast<GLsizei>(run.Count));
        ++stats_.DrawCalls;
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

void Renderer::DrawUi(size_t firstQuad) {
    const auto& quads = ui_.Quads();
    if (quads.size() <= firstQuad) return;
    stats_.UiQuads = quads.size() - firstQuad;
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(uiVao_);
    Upload(uiInstances_, uiInstanceCapacity_, quads.data(), quads.size() * sizeof(UiQuad));
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    int used = -1;
    for (const UiBatch& batch : ui_.Batches()) {
        const size_t end = size_t{batch.First} + batch.Count;
        if (end <= firstQuad) continue;
        const size_t first = std::max<size_t>(batch.First, firstQuad);
        UiBuild build = UiBuildFor(batch);
        // Before the rest are made, a batch that a build made already can draw takes that one: a
        // build costs a software rasteriser tens of milliseconds on a machine's first start.
        if (!allPrepared_ && build < CommonUi && !uiPrograms_[build]) build = CommonUi;
        if (build != used) {
            ShaderProgram* program = UiProgram(build);
            if (!program) continue;  // said by BuildError()
            used = build;
            program->Use();
        }
        glBindTexture(GL_TEXTURE_2D, batch.Texture ? batch.Texture : whiteTexture_);
        PointUiInstances(first);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(end - first));
        ++stats_.DrawCalls;
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace eng::sdl
