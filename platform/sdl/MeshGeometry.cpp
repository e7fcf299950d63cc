#include "platform/sdl/MeshGeometry.h"

#include <cmath>

namespace eng::sdl {

namespace {

constexpr float Pi = 3.14159265f;

class Writer {
public:
    explicit Writer(MeshGeometry& g) : g_(g) {}
    void Begin(MeshKind mesh) {
        current_ = mesh;
        g_.Ranges[static_cast<size_t>(mesh)].FirstIndex = static_cast<uint32_t>(g_.Indices.size());
    }
    void End() {
        MeshRange& r = g_.Ranges[static_cast<size_t>(current_)];
        r.IndexCount = static_cast<uint32_t>(g_.Indices.size()) - r.FirstIndex;
    }
    uint16_t Vertex(Vec3 p, Vec3 n, float u, float v) {
        g_.Vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {u, v}});
        return static_cast<uint16_t>(g_.Vertices.size() - 1);
    }
    void Triangle(uint16_t a, uint16_t b, uint16_t c) { g_.Indices.insert(g_.Indices.end(), {a, b, c}); }
    void Quad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

private:
    MeshGeometry& g_;
    MeshKind current_ = MeshKind::Box;
};

// A face of the box from its outward normal and the directions of u (right) and v (down) on it.
void BoxFace(Writer& w, Vec3 normal, Vec3 right, Vec3 down) {
    Vec3 centre = normal * 0.5f;
    Vec3 r = right * 0.5f, d = down * 0.5f;
    uint16_t a = w.Vertex(centre - r - d, normal, 0, 0);
    uint16_t b = w.Vertex(centre + r - d, normal, 1, 0);
    uint16_t c = w.Vertex(centre + r + d, normal, 1, 1);
    uint16_t e = w.Vertex(centre - r + d, normal, 0, 1);
    w.Quad(a, b, c, e);
}

void Box(Writer& w) {
    w.Begin(MeshKind::Box);
    // Faces as the game's camera sees them (x right, y up, z away): the symbol stands upright.
    BoxFace(w, {0, 0, -1}, {1, 0, 0}, {0, -1, 0});   // front, toward the camera
    BoxFace(w, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0});   // back
    BoxFace(w, {0, 1, 0}, {1, 0, 0}, {0, 0, -1});    // top, its far edge up
    BoxFace(w, {0, -1, 0}, {1, 0, 0}, {0, 0, 1});    // bottom
    BoxFace(w, {-1, 0, 0}, {0, 0, -1}, {0, -1, 0});  // left
    BoxFace(w, {1, 0, 0}, {0, 0, 1}, {0, -1, 0});    // right
    w.End();
}

void Plane(Writer& w) {
    w.Begin(MeshKind::Plane);
    BoxFace(w, {0, 1, 0}, {1, 0, 0}, {0, 0, -1});
    w.End();
}

void Sphere(Writer& w) {
    w.Begin(MeshKind::Sphere);
    constexpr int slices = MeshGeometry::Segments, stacks = 12;
    uint16_t first = 0;
    for (int i = 0; i <= stacks; ++i) {
        float phi = Pi * i / stacks;
        for (int j = 0; j <= slices; ++j) {
            float theta = 2 * Pi * j / slices;
            Vec3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
            uint16_t index =
                w.Vertex(n * 0.5f, n, static_cast<float>(j) / slices, static_cast<float>(i) / stacks);
            if (i == 0 && j == 0) first = index;
        }
    }
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j) {
            auto at = [&](int row, int col) {
                return static_cast<uint16_t>(first + row * (slices + 1) + col);
            };
            w.Quad(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
        }
    w.End();
}

// A cylinder (top radius 0.5) or a cone (top radius 0), axis y, from -0.5 to 0.5.
void Round(Writer& w, MeshKind mesh, float topRadius) {
    w.Begin(mesh);
    constexpr int segments = MeshGeometry::Segments;
    constexpr float bottomRadius = 0.5f;
    // The side's normal leans up by the slope of the side.
    float slope = bottomRadius - topRadius;
    float ny = slope / std::sqrt(1 + slope * slope), nr = 1 / std::sqrt(1 + slope * slope);
    for (int j = 0; j < segments; ++j) {
        float a0 = 2 * Pi * j / segments, a1 = 2 * Pi * (j + 1) / segments;
        Vec3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
        Vec3 n0{d0.x * nr, ny, d0.z * nr}, n1{d1.x * nr, ny, d1.z * nr};
        float u0 = static_cast<float>(j) / segments, u1 = static_cast<float>(j + 1) / segments;
        uint16_t b0 = w.Vertex(d0 * bottomRadius + Vec3{0, -0.5f, 0}, n0, u0, 1);
        uint16_t b1 = w.Vertex(d1 * bottomRadius + Vec3{0, -0.5f, 0}, n1, u1, 1);
        uint16_t t1 = w.Vertex(d1 * topRadius + Vec3{0, 0.5f, 0}, n1, u1, 0);
        uint16_t t0 = w.Vertex(d0 * topRadius + Vec3{0, 0.5f, 0}, n0, u0, 0);
        w.Quad(b0, t0, t1, b1);
    }
    for (float y : {-0.5f, 0.5f}) {
        float radius = y < 0 ? bottomRadius : topRadius;
        if (radius <= 0) continue;
        Vec3 n{0, y < 0 ? -1.0f : 1.0f, 0};
        uint16_t centre = w.Vertex({0, y, 0}, n, 0.5f, 0.5f);
        for (int j = 0; j < segments; ++j) {
            float a0 = 2 * Pi * j / segments, a1 = 2 * Pi * (j + 1) / segments;
            uint16_t p0 = w.Vertex({std::cos(a0) * radius, y, std::sin(a0) * radius}, n,
                                   0.5f + std::cos(a0) * 0.5f, 0.5f + std::sin(a0) * 0.5f);
            uint16_t p1 = w.Vertex({std::cos(a1) * radius, y, std::sin(a1) * radius}, n,
                                   0.5f + std::cos(a1) * 0.5f, 0.5f + std::sin(a1) * 0.5f);
            // Wound like every face here: counter-clockwise seen from outside in the math's
            // right-handed sense (see Renderer: the mirrored view shows that as clockwise).
            if (y < 0)
                w.Triangle(centre, p0, p1);
            else
                w.Triangle(centre, p1, p0);
        }
    }
    w.End();
}

}  // namespace

MeshGeometry MeshGeometry::Build() {
    MeshGeometry g;
    Writer w(g);
    Box(w);
    size_t planeFirst = g.Vertices.size();
    Plane(w);
    // The plane is the box's top face, lowered to the plane's own origin.
    for (size_t i = planeFirst; i < g.Vertices.size(); ++i) g.Vertices[i].Position[1] = 0;
    Sphere(w);
    Round(w, MeshKind::Cylinder, 0.5f);
    Round(w, MeshKind::Cone, 0.0f);
    return g;
}

}  // namespace eng::sdl
