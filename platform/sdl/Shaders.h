#pragma once
// The renderer's two shader programs as source text, written in the part of GLSL that OpenGL 3.3
// core and OpenGL ES 3.0 share; only the first line (the version) differs, see ShaderProgram.
//
// Scene: lit, fogged primitives with per-instance colour, the colour-blind symbols on box faces,
// emissive and rim terms for effects. UI: quads in canvas units cut into their sprite's shape and
// fill, sampled from a texture (a white texel for plain quads, glyphs for texts).

namespace eng::sdl::shaders {

extern const char* const SceneVertex;
extern const char* const SceneFragment;
extern const char* const UiVertex;
extern const char* const UiFragment;

}  // namespace eng::sdl::shaders
