#pragma once
// The renderer's two shader programs as source text, written in the part of GLSL that OpenGL 3.3
// core and OpenGL ES 3.0 share; only the first line (the version) differs, see ShaderProgram.
//
// Scene: lit, fogged primitives with per-instance colour, the colour-blind symbols on box faces,
// emissive and rim terms for effects. UI: quads in canvas units cut into their sprite's shape and
// fill, sampled from a texture (a white texel for plain quads, glyphs for texts).
//
// Each fragment source is built in a few ways, each with only the code its draws need: a software
// rasteriser runs every branch of a fragment shader for each pixel, whichever the pixel takes, so
// the sky, the faces without symbols and the texts and flat rectangles (most of a frame's pixels)
// get builds without the symbol and shape code.

#include <string>

namespace eng::sdl::shaders {

extern const char* const SceneVertex;
extern const char* const SceneFragment;
extern const char* const UiVertex;
extern const char* const UiFragment;

// The scene's fragment source for the sky's backdrop alone, or for primitives with or without the
// symbols on their faces.
std::string SceneFragmentFor(bool sky, bool symbols);

// How much of the UI's shape code a build holds: each level draws the shapes of those below it.
enum class UiShapeCode { Plain, Rounded, Common, Every };
// The UI's fragment source for quads of shapes up to that level, cut by their fill or not.
std::string UiFragmentFor(UiShapeCode shapes, bool fill);

}  // namespace eng::sdl::shaders
