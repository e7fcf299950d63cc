/*
 * Holds the GLSL text of the scene and UI shaders and puts together the fragment variants. The
 * vertex sources lack only a version line, but the fragment sources also test macros that
 * SceneFragmentFor and UiFragmentFor define, so they must go through those functions before they
 * are compiled. Each vertex source feeds its fragment source through outputs matched by name, type
 * and flat qualifier, so a change to one of these has to be made on both sides. The attribute
 * locations are fixed in the text, and the vertex setup of the draws has to agree with them.
 */
#include "platform/sdl/Shaders.h"

namespace eng::sdl::shaders {

// The instance's matrix arrives as four attributes, one column each, because an attribute location
// holds at most a vec4. The normal leaves here without unit length: on a box stretched 4 times in
// x, the x face's normal (1, 0, 0) becomes (0.25, 0, 0), and the fragment stage normalises it
// after interpolation. vParams is flat since it carries codes that are compared with thresholds
// and must not drift between vertices. vWorld stays in world space for the fog, the rim and the
// measuring of symbol cells.
const char* const SceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iTint;
layout(location = 8) in vec4 iParams;  // symbol, emissive, rim, sky

uniform mat4 uViewProjection;

out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vTint;
flat out vec4 vParams;

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // Scaled primitives need the inverse transpose to keep their normals square to the faces.
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vWorld = world.xyz;
    vUv = aUv;
    vTint = iTint;
    vParams = iParams;
    gl_Position = uViewProjection * world;
}
)";

const char* const SceneFragment = R"(
// Built three ways (see Shaders.h): SCENE_SKY paints the sky's backdrop and nothing else;
// SCENE_SYMBOLS draws the symbols on the faces that carry one.
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vTint;
flat in vec4 vParams;

uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;  // the sky at the horizon
uniform vec4 uSkyTop;    // the sky above; alpha 0: a flat sky
uniform vec2 uFog;       // start, end

out vec4 outColor;

float Coverage(float d) {
    float w = max(fwidth(d), 1e-4);
    return clamp(0.5 - d / w, 0.0, 1.0);
}

// Distance to the symbol on a face, negative inside; p spans -1..1 across the face. The symbols
// fill most of the face, so that they still read on a far cube.
float SymbolDistance(float symbol, vec2 p) {
    if (symbol < 1.5) return length(p) - 0.52;                          // circle
    if (symbol < 2.5) {                                                  // cross
        vec2 q = abs(vec2(p.x + p.y, p.x - p.y)) * 0.7071;
        float arm = min(max(q.x - 0.15, q.y - 0.62), max(q.y - 0.15, q.x - 0.62));
        return arm;
    }
    if (symbol < 3.5) return abs(length(p) - 0.42) - 0.13;              // ring
    return (abs(p.x) + abs(p.y) - 0.65) * 0.7071;                       // diamond
}

// Where a face is long (a line across a lane), its symbol repeats along it in square cells: the
// face's sides are measured from how the world and the face's coordinates change across the pixel.
// Returns the symbol's coordinates in the cell (-1..1) and, in w, how far they move across a pixel,
// measured before the cells repeat, so that a cell's edge draws no seam.
vec2 SymbolCell(vec2 uv, out float w) {
    vec3 wx = dFdx(vWorld), wy = dFdy(vWorld);
    vec2 ux = dFdx(uv), uy = dFdy(uv);
    vec2 cells = vec2(1.0);
    float det = ux.x * uy.y - ux.y * uy.x;
    if (abs(det) > 1e-12) {
        // d(world)/du and d(world)/dv, from the inverse of the pixel's uv steps.
        vec3 du = (wx * uy.y - wy * ux.y) / det;
        vec3 dv = (wy * ux.x - wx * uy.x) / det;
        float aspect = length(du) / max(length(dv), 1e-6);
        if (aspect > 1.5) cells.x = floor(aspect + 0.5);
        else if (aspect < 0.6667) cells.y = floor(1.0 / aspect + 0.5);
    }
    vec2 scaled = uv * cells;
    w = max(length(fwidth(scaled)) * 2.0, 1e-4);
    return fract(scaled) * 2.0 - 1.0;
}

// The sky's colour in a direction: the horizon's up to a little above it, then toward the top's.
vec3 SkyColor(vec3 direction) {
    float up = smoothstep(-0.02, 0.16, direction.y);
    return mix(uFogColor, uSkyTop.rgb, uSkyTop.a * up);
}

void main() {
    vec3 toEye = normalize(uCameraPosition - vWorld);
#if SCENE_SKY
    outColor = vec4(SkyColor(-toEye), 1.0);
#else
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 base = vTint.rgb;
#if SCENE_SYMBOLS
    if (vParams.x > 0.5) {
        float luminance = dot(base, vec3(0.2126, 0.7152, 0.0722));
        vec3 ink = luminance > 0.55 ? base * 0.3 : mix(base, vec3(1.0), 0.8);
        float w;
        vec2 cell = SymbolCell(vUv, w);
        base = mix(base, ink, clamp(0.5 - SymbolDistance(vParams.x, cell) / w, 0.0, 1.0));
    }
#endif

    vec3 color;
    if (vParams.y > 0.5) {
        color = base;
    } else {
        float diffuse = max(dot(n, -uLightDirection), 0.0);
        float sky = 0.8 + 0.2 * n.y;
        color = base * uLightColor * (0.5 * sky + 0.6 * diffuse);
    }

    float alpha = vTint.a;
    if (vParams.z > 0.0) {
        float edge = 1.0 - abs(dot(n, toEye));
        alpha = clamp(alpha + vParams.z * edge * edge * 0.7, 0.0, 1.0);
        color += vParams.z * edge * edge * edge * 0.5;
    }

    float fog = smoothstep(uFog.x, uFog.y, distance(vWorld, uCameraPosition));
    outColor = vec4(mix(color, SkyColor(-toEye), fog), alpha);
#endif
}
)";

const char* const UiVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iOriginAxisX;
layout(location = 2) in vec2 iAxisY;
layout(location = 3) in vec4 iTint;
layout(location = 4) in vec4 iUv;
layout(location = 5) in vec4 iParams;  // shape, fill method, fill amount, corner

uniform vec2 uCanvasSize;

out vec2 vLocal;
out vec2 vTexture;
out vec4 vTint;
flat out vec4 vParams;
flat out vec2 vSize;

void main() {
    vec2 position = iOriginAxisX.xy + iOriginAxisX.zw * aCorner.x + iAxisY * aCorner.y;
    vLocal = aCorner;
    vTexture = mix(iUv.xy, iUv.zw, aCorner);
    vTint = iTint;
    vParams = iParams;
    vSize = vec2(length(iOriginAxisX.zw), length(iAxisY));
    gl_Position = vec4(position.x / uCanvasSize.x * 2.0 - 1.0, 1.0 - position.y / uCanvasSize.y * 2.0, 0.0, 1.0);
}
)";

// Coverage is 0.5 on a shape's outline and reaches 0 or 1 half a pixel's change of distance away,
// which smooths edges at any scale. A shape above the build's level returns -1, wholly inside, and
// is drawn as a full rectangle, so the level must suit the highest shape in the batch. A 200 by
// 100 quad with corner 0.25 gets a radius of 25. In the edge frame, 45 units inward from a side
// gives d = -45 and coverage 0.5. Fill methods run from the left, from the bottom, or clockwise
// from the top, where 0.25 keeps the upper right quarter.
const char* const UiFragment = R"(
// Built for the shapes a batch holds (see Shaders.h): UI_SHAPES 0 draws plain quads only (texts,
// flat rectangles), 1 rounded rectangles too, 2 every shape up to the bolt, 3 every shape;
// UI_FILL cuts quads by their fill amount.
in vec2 vLocal;
in vec2 vTexture;
in vec4 vTint;
flat in vec4 vParams;
flat in vec2 vSize;

uniform sampler2D uTexture;

out vec4 outColor;

float Box(vec2 p, vec2 halfSize) {
    vec2 d = abs(p) - halfSize;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}

float Cross2(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

float Triangle(vec2 p, vec2 p0, vec2 p1, vec2 p2) {
    vec2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
    vec2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
    vec2 pq0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
    vec2 pq1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
    vec2 pq2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
    float s = sign(Cross2(e0, e2));
    vec2 d = min(min(vec2(dot(pq0, pq0), s * Cross2(v0, e0)), vec2(dot(pq1, pq1), s * Cross2(v1, e1))),
                 vec2(dot(pq2, pq2), s * Cross2(v2, e2)));
    return -sqrt(d.x) * sign(d.y);
}

float Heart(vec2 p) {
    p.x = abs(p.x);
    if (p.y + p.x > 1.0) return length(p - vec2(0.25, 0.75)) - 0.35355;
    vec2 a = p - vec2(0.0, 1.0);
    vec2 b = p - 0.5 * max(p.x + p.y, 0.0);
    return sqrt(min(dot(a, a), dot(b, b))) * sign(p.x - p.y);
}

float Star(vec2 p, float r, float rf) {
    const vec2 k1 = vec2(0.809016994, -0.587785252);
    const vec2 k2 = vec2(-k1.x, k1.y);
    p.x = abs(p.x);
    p -= 2.0 * max(dot(k1, p), 0.0) * k1;
    p -= 2.0 * max(dot(k2, p), 0.0) * k2;
    p.x = abs(p.x);
    p.y -= r;
    vec2 ba = rf * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
    float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
    return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}

const float FrameWidth = 90.0;

// Distance to the sprite's outline, negative inside. q spans -1..1 with y up.
float ShapeDistance(float shape, vec2 q, vec2 pixel) {
    if (shape < 0.5) return -1.0;                                        // rectangle
    if (shape < 1.5) {                                                   // rounded rectangle
        float r = vParams.w * min(vSize.x, vSize.y);
        return Box(pixel, vSize * 0.5 - r) - r;
    }
#if UI_SHAPES < 2
    return -1.0;
#else
    if (shape < 2.5) return length(q) - 1.0;                             // circle
    if (shape < 3.5) return Heart(vec2(q.x * 0.62, q.y * 0.6 + 0.55)) / 0.6;  // heart, all inside
    if (shape < 4.5) return Star(vec2(q.x, q.y + 0.08), 0.98, 0.45);     // star
    if (shape < 5.5) return (abs(q.x) + abs(q.y) - 1.0) * 0.7071;        // diamond
    if (shape < 6.5) {                                                   // shield
        float lens = max(length(q - vec2(-0.9, 0.35)) - 1.6, length(q - vec2(0.9, 0.35)) - 1.6);
        return max(lens, q.y - 0.85);
    }
    if (shape < 7.5) return min(Box(q - vec2(-0.38, 0.0), vec2(0.2, 0.75)), Box(q - vec2(0.38, 0.0), vec2(0.2, 0.75)));
    if (shape < 8.5) return Triangle(q, vec2(-0.6, 0.8), vec2(-0.6, -0.8), vec2(0.8, 0.0));   // play
    if (shape < 9.5) return abs(length(q) - 0.8) - 0.16;                 // ring
    if (shape < 10.5) {                                                  // cross
        vec2 r = vec2(q.x + q.y, q.x - q.y) * 0.7071;
        return min(Box(r, vec2(0.9, 0.17)), Box(r, vec2(0.17, 0.9)));
    }
    if (shape < 11.5) {                                                  // arrow to the left
        float shaft = Box(q - vec2(0.25, 0.0), vec2(0.55, 0.15));
        float head = Triangle(q, vec2(-0.85, 0.0), vec2(-0.1, 0.65), vec2(-0.1, -0.65));
        return min(shaft, head);
    }
    if (shape < 12.5)
        return min(Triangle(q, vec2(0.35, 1.0), vec2(-0.5, -0.1), vec2(0.12, -0.1)),  // bolt
                   Triangle(q, vec2(-0.12, 0.1), vec2(0.5, 0.1), vec2(-0.35, -1.0)));
#if UI_SHAPES >= 3
    if (shape < 13.5) {                                                  // hand pointing up
        float palm = Box(q - vec2(0.1, -0.3), vec2(0.32, 0.36)) - 0.14;  // the fist
        float finger = Box(q - vec2(-0.2, 0.38), vec2(0.03, 0.42)) - 0.11;
        float thumb = Box(q - vec2(-0.42, -0.2), vec2(0.05, 0.18)) - 0.1;
        return min(min(palm, finger), thumb);
    }
    if (shape < 14.5) {                                                  // skull
        float head = min(length(q - vec2(0.0, 0.2)) - 0.72, Box(q - vec2(0.0, -0.45), vec2(0.3, 0.22)) - 0.12);
        float eyes = length(vec2(abs(q.x), q.y) - vec2(0.3, 0.12)) - 0.2;
        float nose = Box(q - vec2(0.0, -0.16), vec2(0.05, 0.08));
        return max(head, -min(eyes, nose));
    }
    if (shape < 15.5) {                                                  // speed: two chevrons
        vec2 c = vec2(q.x + 0.3, abs(q.y));
        vec2 d = vec2(q.x - 0.3, abs(q.y));
        vec2 a = vec2(-0.3, 0.62), b = vec2(0.2, 0.0);
        vec2 ab = b - a;
        float first = length(c - a - ab * clamp(dot(c - a, ab) / dot(ab, ab), 0.0, 1.0)) - 0.13;
        float second = length(d - a - ab * clamp(dot(d - a, ab) / dot(ab, ab), 0.0, 1.0)) - 0.13;
        return min(first, second);
    }
    return -Box(pixel, vSize * 0.5 - FrameWidth);                        // edge frame
#else
    return -1.0;
#endif
#endif
}

float FillMask(float method, float amount, vec2 local) {
    if (method < 0.5) return 1.0;
    if (method < 1.5) return step(local.x, amount);
    if (method < 2.5) return step(1.0 - local.y, amount);
    vec2 d = local - 0.5;
    float angle = atan(d.x, -d.y);                 // 0 at the top, clockwise
    if (angle < 0.0) angle += 6.2831853;
    return step(angle / 6.2831853, amount);
}

void main() {
    vec4 color = vTint * texture(uTexture, vTexture);
#if UI_SHAPES > 0
    vec2 q = vec2(vLocal.x * 2.0 - 1.0, 1.0 - vLocal.y * 2.0);
    vec2 pixel = (vLocal - 0.5) * vSize;
    float d = ShapeDistance(vParams.x, q, pixel);
    float w = max(fwidth(d), 1e-4);
    float coverage = clamp(0.5 - d / w, 0.0, 1.0);
#if UI_SHAPES >= 3
    // The edge frame glows: full at the edge, fading to nothing FrameWidth inward.
    if (vParams.x > 15.5) coverage = clamp(-d / FrameWidth, 0.0, 1.0);
#endif
    color.a *= coverage;
#endif
#if UI_FILL
    color.a *= FillMask(vParams.y, vParams.z, vLocal);
#endif
    if (color.a <= 0.002) discard;
    outColor = color;
}
)";

// Each macro is defined as 0 or 1 rather than left out, because the source tests them with #if,
// and GLSL does not take an undefined name there as 0. The symbol code sits inside the branch for
// everything but the sky, so symbols makes no difference when sky is true.
std::string SceneFragmentFor(bool sky, bool symbols) {
    std::string source = sky ? "#define SCENE_SKY 1\n" : "#define SCENE_SKY 0\n";
    source += symbols ? "#define SCENE_SYMBOLS 1\n" : "#define SCENE_SYMBOLS 0\n";
    // The text still has no version line. That has to precede these defines, and Compile in
    // ShaderProgram.cpp puts it there as a separate string.
    return source + SceneFragment;
}

// The result is a string by value, so a caller passing its c_str() to ShaderProgram::Build must
// keep it alive until that call returns.
std::string UiFragmentFor(UiShapeCode shapes, bool fill) {
    // The enum's numeric value goes straight into the shader: Rounded becomes "#define UI_SHAPES
    // 1". The source compares it with < and >=, so the enumerators' order and values are part of
    // the shader's contract, and a new level means revisiting those tests.
    std::string source = "#define UI_SHAPES " + std::to_string(static_cast<int>(shapes)) + "\n";
    // Without the fill code the fill method and amount are ignored, and a partly filled quad is
    // drawn whole, so such quads need a build with fill set.
    source += fill ? "#define UI_FILL 1\n" : "#define UI_FILL 0\n";
    return source + UiFragment;
}

}  // namespace eng::sdl::shaders
