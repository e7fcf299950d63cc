#pragma once
// The desktop's drawing code includes its GL loader by this name. In the browser there is nothing to
// load: emscripten binds the OpenGL ES 3.0 functions straight to WebGL 2, so its header stands in.
#include <GLES3/gl3.h>
