#pragma once
// Draws a frame of the running application: the scene through the main camera, then the UI on top,
// into the canvas's letterboxed viewport of the bound framebuffer (bars black).
//
// GL use stays within what OpenGL 3.3 core and OpenGL ES 3.0 share: a scene and a UI program, each
// built in a few ways (see Shaders.h), one vertex and one index buffer for the unit primitives, one
// quad for the UI, and per frame one instance buffer per pass, filled once; every bucket of the draw
// lists is one instanced draw call (the boxes two: those without symbols, then those with; the sky
// one of its own). The draw lists keep their capacity and the GPU buffers grow only when a frame
// needs more, so a steady frame allocates nothing.
//
// A UI quad that covers the canvas in an opaque flat colour (UiDrawList::Cover) is drawn as a clear,
// and what lies under it, the scene included, is not drawn at all.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SceneDrawList.h"
#include "platform/sdl/ShaderProgram.h"
#include "platform/sdl/UiDrawList.h"

namespace eng {
class World;
}

namespace eng::sdl {

struct RenderStats {
    int DrawCalls = 0;
    size_t SceneInstances = 0;
    size_t UiQuads = 0;
};

class Renderer {
public:
    // Needs a current GL context. Null, with the driver's message, when the shaders do not build.
    static std::unique_ptr<Renderer> Create(GlDialect dialect, std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // A software rasteriser takes long to build a program, and a program holds only the code its
    // draws need (see Shaders.h), so each build is made when a frame first needs it: the UI's of
    // the common shapes by Create (it draws plain and rounded quads as well until the rest are
    // made), the scene's when a frame first shows the scene (the menu's first frame has none), the
    // UI's fills and rare shapes at their first batch. Or ahead of that here, all of them at
    // once: a window calls it once its first frame is up. False, with the driver's message, when
    // one does not build.
    bool PrepareAll(std::string& error);
    // Why a program built after Create did not build; empty while all did or were not needed yet.
    // Draws that need it are left out.
    const std::string& BuildError() const { return buildError_; }

    // Draws the world into the bound framebuffer of that size; texts may be null (none drawn).
    void Draw(World& world, int framebufferWidth, int framebufferHeight, TextSource* texts, double seconds);

    const RenderStats& Stats() const { return stats_; }
    const SceneDrawList& Scene() const { return scene_; }
    const UiDrawList& Ui() const { return ui_; }

private:
    Renderer() = default;
    bool Init(GlDialect dialect, std::string& error);
    void DrawScene();
    void DrawUi(size_t firstQuad);
    void PointSceneInstances(size_t firstInstance);
    void PointUiInstances(size_t firstQuad);
    static void Upload(uint32_t buffer, size_t& capacity, const void* data, size_t bytes);

    GlDialect dialect_ = GlDialect::Desktop33;
    struct SceneProgram {
        std::unique_ptr<ShaderProgram> Program;
        int ViewProjection, LightDirection, LightColor, CameraPosition, FogColor, Fog, SkyTop;
    };
    enum SceneBuild { SkyBuild, PlainBuild, SymbolBuild, SceneBuildCount };
    bool BuildScene(SceneBuild build, std::string& error);
    // Every build of the scene's program, made at the first call; false once one has failed.
    bool SceneReady();
    void UseScene(SceneBuild build);
    enum UiBuild { PlainUi, RoundedUi, CommonUi, FilledUi, EveryUi, UiBuildCount };
    static UiBuild UiBuildFor(const UiBatch& batch);
    // The build, made at its first use; null when it does not build (BuildError() says why).
    ShaderProgram* UiProgram(UiBuild build);

    SceneProgram scenePrograms_[SceneBuildCount];
    bool sceneTried_ = false, sceneBuilt_ = false;
    std::unique_ptr<ShaderProgram> uiPrograms_[UiBuildCount];
    bool uiTried_[UiBuildCount]{};
    bool allPrepared_ = false;
    std::string buildError_;
    uint32_t sceneVao_ = 0, meshVertices_ = 0, meshIndices_ = 0, sceneInstances_ = 0;
    uint32_t uiVao_ = 0, uiCorners_ = 0, uiInstances_ = 0;
    uint32_t whiteTexture_ = 0;
    size_t sceneInstanceCapacity_ = 0, uiInstanceCapacity_ = 0;
    struct Range {
        uint32_t FirstIndex, IndexCount;
    };
    Range ranges_[MeshKindCount]{};

    SceneDrawList scene_;
    UiDrawList ui_;
    std::vector<MeshInstance> frameInstances_;  // every bucket of the frame, back to back
    RenderStats stats_;
};

}  // namespace eng::sdl
