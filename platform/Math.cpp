/*
 * Implements the rotation, matrix and stepping arithmetic behind the value types. Products apply
 * the right operand first, for quaternions and matrices alike, and element (row, column) of a
 * matrix is m[column * 4 + row]. Rotate and Trs expect unit quaternions, which AxisAngle yields
 * and products keep but for rounding.
 */
#include "platform/Math.h"

namespace eng {

Vec3 Vec3::MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    Vec3 delta = to - from;
    float distance = delta.Length();
    // Returning the target itself avoids overshoot and a division by zero. From (0,0,0) to
    // (10,0,0) with a step of 3, the factor below is 0.3 and the result (3,0,0).
    if (distance <= maxStep || distance == 0.0f) return to;
    return from + delta * (maxStep / distance);
}

Quat Quat::AxisAngle(Vec3 axis, float degrees) {
    float half = degrees * DegToRad * 0.5f;
    float s = std::sin(half);
    float len = axis.Length();
    // An axis without length has no direction to turn about, so the result is the identity.
    if (len == 0.0f) return {};
    return {axis.x / len * s, axis.y / len * s, axis.z / len * s, std::cos(half)};
}

Quat Quat::FromEuler(Vec3 degrees) {
    // z first, then x, then y: q = qy * qx * qz.
    return AxisAngle({0, 1, 0}, degrees.y) * AxisAngle({1, 0, 0}, degrees.x) * AxisAngle({0, 0, 1}, degrees.z);
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Gives q * v * q⁻¹ for a unit quaternion with two cross products instead of two quaternion
// products.
Vec3 Quat::Rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * w + Vec3::Cross(u, t);
}

Vec3 Quat::ToEuler() const {
    // Inverse of FromEuler's y * x * z order.
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin returns NaN, so it is held at 90 degrees
    // with its sign.
    float ex = std::abs(sinX) >= 1.0f ? std::copysign(90.0f, sinX) : std::asin(sinX) / DegToRad;
    float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) / DegToRad;
    float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) / DegToRad;
    // atan2 and asin give negative angles too: -90 becomes 270.
    auto wrap = [](float a) { return a < 0 ? a + 360.0f : a; };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

// Each rotation column is multiplied by one scale factor, so a point is scaled first, then
// rotated, then moved.
Mat4 Mat4::Trs(Vec3 t, Quat q, Vec3 s) {
    Mat4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.m[0] = (1 - 2 * (yy + zz)) * s.x;
    r.m[1] = (2 * (xy + wz)) * s.x;
    r.m[2] = (2 * (xz - wy)) * s.x;
    r.m[3] = 0;
    r.m[4] = (2 * (xy - wz)) * s.y;
    r.m[5] = (1 - 2 * (xx + zz)) * s.y;
    r.m[6] = (2 * (yz + wx)) * s.y;
    r.m[7] = 0;
    r.m[8] = (2 * (xz + wy)) * s.z;
    r.m[9] = (2 * (yz - wx)) * s.z;
    r.m[10] = (1 - 2 * (xx + yy)) * s.z;
    r.m[11] = 0;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    r.m[15] = 1;
    return r;
}

// The camera looks down -z, and depth maps to -1..1 after the division by w: z = -zNear gives -1,
// z = -zFar gives 1.
Mat4 Mat4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    Mat4 r;
    float f = 1.0f / std::tan(fovYDegrees * DegToRad * 0.5f);
    for (float& v : r.m) v = 0;
    r.m[0] = f / aspect;
    r.m[5] = f;
    r.m[10] = (zFar + zNear) / (zNear - zFar);
    r.m[11] = -1;
    r.m[14] = 2 * zFar * zNear / (zNear - zFar);
    return r;
}

// Starts from the identity, whose last element of 1 keeps w at 1, so there is no perspective
// division.
Mat4 Mat4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Mat4 r;
    r.m[0] = 2 / (right - left);
    r.m[5] = 2 / (top - bottom);
    r.m[10] = -2 / (zFar - zNear);
    r.m[12] = -(right + left) / (right - left);
    r.m[13] = -(top + bottom) / (top - bottom);
    r.m[14] = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[c * 4 + k];
            r.m[c * 4 + row] = sum;
        }
    return r;
}

// Takes w as 1 and never divides by it, so it suits affine matrices, not Perspective.
Vec3 Mat4::TransformPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out the translation: directions turn and scale but do not move.
Vec3 Mat4::TransformVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::InverseRigid() const {
    Mat4 r;
    // Transpose the rotation, then rotate the negated translation.
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row) r.m[c * 4 + row] = m[row * 4 + c];
    Vec3 t = Translation();
    // Uses the rotation already transposed into r, so the loop must come first. With no rotation,
    // a translation of (0,0,5) becomes (0,0,-5).
    r.m[12] = -(r.m[0] * t.x + r.m[4] * t.y + r.m[8] * t.z);
    r.m[13] = -(r.m[1] * t.x + r.m[5] * t.y + r.m[9] * t.z);
    r.m[14] = -(r.m[2] * t.x + r.m[6] * t.y + r.m[10] * t.z);
    return r;
}

}  // namespace eng
