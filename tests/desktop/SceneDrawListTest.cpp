/*
 * Checks what SceneDrawList::Build gathers from a world, without any GL context. Build sorts
 * shapes, runners and effects into opaque and blended instance lists for each primitive mesh, and
 * fills a SceneView with the camera, light and sky values. Each test sets up objects through the
 * fixture, calls Build, then reads the lists. Changes made to the world afterwards show only after
 * another Build, which is why several tests build twice.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/Effect.h"
#include "platform/Light.h"
#include "platform/Shape.h"
#include "platform/sdl/SceneDrawList.h"

namespace eng::sdl {
namespace {

// Adds both lists, so a test can count a primitive without caring whether its tint made it opaque
// or blended.
size_t Count(const SceneDrawList& list, MeshKind mesh) {
    return list.Opaque(mesh).size() + list.Blended(mesh).size();
}

// A world with a camera behind the origin looking down +z, as the runs place theirs.
class SceneDrawListTest : public ::testing::Test {
protected:
    // A new world is made for each test, and camera_ points at a component living in it. The
    // camera is not rotated and sits at height 2, so the horizon is at y = 2 and a shape's depth
    // is its z plus 10.
    SceneDrawListTest() : app_(Application::Services{}) {
        Object& cameraObject = World().Create("Main Camera");
        cameraObject.SetLocalPosition({0, 2, -10});
        camera_ = &cameraObject.Add<Camera>();
        camera_->Background = {0.2f, 0.3f, 0.4f, 1};
    }
    eng::World& World() { return app_.GetWorld(); }
    // The position is local, so with a parent it is relative to that parent. Size and Tint keep
    // their defaults, and callers change them through the returned reference before Build.
    Shape& AddShape(std::string_view name, ShapeKind kind, Vec3 position, Object* parent = nullptr) {
        Object& o = World().Create(name, parent);
        o.SetLocalPosition(position);
        Shape& shape = o.Add<Shape>();
        shape.Kind = kind;
        return shape;
    }
    // The aspect is width over height, 0.5625 for the upright canvas.
    void Build() { list_.Build(World(), 1080.0f / 1920.0f); }

    Application app_;
    Camera* camera_ = nullptr;
    SceneDrawList list_;
};

// A sky with a top colour is a backdrop across the whole view behind everything within the far
// plane, drawn as sky; without one the sky is the flat clear colour and nothing is added.
TEST_F(SceneDrawListTest, ASkyWithATopColourIsABackdropBehindEverythingAcrossTheView) {
    // With the camera at z = -10 the far plane lies at z = 90. The tree at 85 leaves only a narrow
    // gap, and the sky's centre must fall between 86 and 90.
    camera_->Far = 100;
    AddShape("Far Tree", ShapeKind::Cylinder, {0, 1, 85});
    Build();
    EXPECT_EQ(Count(list_, MeshKind::Plane), 0u);

    camera_->SkyTop = {0.3f, 0.5f, 0.9f, 1};
    Build();
    ASSERT_EQ(list_.Opaque(MeshKind::Plane).size(), 1u);
    const MeshInstance& sky = list_.Opaque(MeshKind::Plane)[0];
    // The sky shares the plane list with ordinary ground planes, and this code is what marks it
    // out. Its tint carries the horizon colour, while the top colour travels in the view.
    EXPECT_EQ(sky.Reserved, SceneDrawList::SkyCode);
    EXPECT_EQ(sky.Tint, camera_->Background);
    EXPECT_EQ(list_.View().SkyTop, camera_->SkyTop);
    const Vec3 centre = sky.Model.Translation();
    EXPECT_GT(centre.z, 85 + 1.0f) << "behind the farthest shape";
    EXPECT_LT(centre.z, -10 + 100.0f) << "within the far plane";
    // It spans the view's width and reaches above its top, and down to a little below the horizon,
    // where the ground takes over: no higher, so the sky is shaded only where it shows.
    const float* m = sky.Model.m;
    for (float u : {-0.5f, 0.5f})
        for (float v : {-0.5f, 0.5f}) {
            // The plane mesh lies in its local x and z, so a corner is u times the first matrix
            // column plus v times the third plus the translation. The second column, local y,
            // plays no part.
            const Vec3 corner{m[0] * u + m[8] * v + m[12], m[1] * u + m[9] * v + m[13],
                              m[2] * u + m[10] * v + m[14]};
            // The same column-major product takes the corner to clip space. After dividing by w,
            // the visible frame runs from -1 to 1 on both axes.
            const float* p = list_.View().ViewProjection.m;
            const float x = p[0] * corner.x + p[4] * corner.y + p[8] * corner.z + p[12];
            const float y = p[1] * corner.x + p[5] * corner.y + p[9] * corner.z + p[13];
            const float w = p[3] * corner.x + p[7] * corner.y + p[11] * corner.z + p[15];
            EXPECT_GT(std::abs(x / w), 1) << "u " << u << " v " << v;
            if (corner.y > 2)
                EXPECT_GT(y / w, 1) << "the top edge lies above the view";
            else
                EXPECT_LT(corner.y, 2 - 1.0f) << "the bottom edge lies below the horizon";
            EXPECT_GT(y / w, -0.5f) << "the lower half of the view is ground";
        }
}

TEST_F(SceneDrawListTest, EachShownShapeIsOneInstanceOfItsPrimitive) {
    AddShape("Ground", ShapeKind::Plane, {0, 0, 10});
    AddShape("Cube", ShapeKind::Box, {1, 0.5f, 5}).Size = {0.8f, 0.8f, 0.8f};
    AddShape("Ball", ShapeKind::Sphere, {0, 1, 8});
    AddShape("Tree", ShapeKind::Cylinder, {-3, 1, 8});
    // One box is switched off through its object and the other through its component. Listing
    // either would raise the box count above 1.
    Shape& hidden = AddShape("Hidden", ShapeKind::Box, {0, 0, 3});
    hidden.Owner().SetActive(false);
    Shape& disabled = AddShape("Disabled", ShapeKind::Box, {0, 0, 3});
    disabled.SetEnabled(false);
    Build();

    EXPECT_EQ(Count(list_, MeshKind::Plane), 1u);
    EXPECT_EQ(Count(list_, MeshKind::Box), 1u);
    EXPECT_EQ(Count(list_, MeshKind::Sphere), 1u);
    EXPECT_EQ(Count(list_, MeshKind::Cylinder), 1u);
    const MeshInstance& cube = list_.Opaque(MeshKind::Box)[0];
    // With no rotation, m[0] is simply the scale along x.
    EXPECT_FLOAT_EQ(cube.Model.m[0], 0.8f);  // the primitive's size scales the unit box
    EXPECT_EQ(cube.Model.Translation(), (Vec3{1, 0.5f, 5}));
}

TEST_F(SceneDrawListTest, AHiddenParentHidesItsChildren) {
    Shape& parent = AddShape("Group", ShapeKind::Box, {0, 0, 10});
    AddShape("Child", ShapeKind::Sphere, {1, 0, 0}, &parent.Owner());
    parent.Owner().SetActive(false);
    Build();
    // The child is itself active, so a count of 0 shows that the parent's state is taken into
    // account.
    EXPECT_EQ(list_.InstanceCount(), 0u);
}

TEST_F(SceneDrawListTest, TheCameraSeesWhatIsAheadOnTheRightOnTheRight) {
    Build();
    const SceneView& view = list_.View();
    ASSERT_TRUE(view.HasCamera);
    // The point is 10 units in front of the camera, hence z = -10 in eye space. Since x and y keep
    // their signs below, the view flips z alone; a half turn about the vertical would also swap
    // left and right.
    Vec3 ahead = view.View.TransformPoint({0, 2, 0});
    EXPECT_LT(ahead.z, 0);  // GL's eye looks down -z
    EXPECT_NEAR(ahead.z, -10, 1e-4f);
    EXPECT_GT(view.View.TransformPoint({1, 2, 0}).x, 0);
    EXPECT_GT(view.View.TransformPoint({0, 3, 0}).y, 0);
    EXPECT_EQ(view.Background, camera_->Background);
}

TEST_F(SceneDrawListTest, TheShakeMovesTheViewNotTheCameraObject) {
    camera_->ShakeOffset = {0.3f, 0, 0};
    Build();
    EXPECT_EQ(list_.View().CameraPosition, (Vec3{0.3f, 2, -10}));
    // A point at x = 0.3 is now straight ahead, so the offset reached the view matrix and not just
    // the reported position.
    EXPECT_NEAR(list_.View().View.TransformPoint({0.3f, 2, 0}).x, 0, 1e-5f);
    // The object must stay put, otherwise each shake would be left behind in the camera's real
    // position.
    EXPECT_EQ(camera_->Owner().Position(), (Vec3{0, 2, -10}));
}

TEST_F(SceneDrawListTest, WithoutACameraNothingIsSeen) {
    camera_->Owner().SetActive(false);
    Build();
    EXPECT_FALSE(list_.View().HasCamera);
}

TEST_F(SceneDrawListTest, TheLightsIntensityScalesItsColour) {
    Object& lightObject = World().Create("Light");
    Light& light = lightObject.Add<Light>();
    light.Intensity = 0.5f;
    light.Tint = {1, 0.8f, 0.6f, 1};
    light.Direction = {0, -2, 0};
    Build();
    // Each channel is the tint times the intensity: 1 * 0.5 = 0.5 for red and 0.6 * 0.5 = 0.3 for
    // blue. The direction (0, -2, 0) comes out at unit length.
    EXPECT_FLOAT_EQ(list_.View().LightColor.r, 0.5f);
    EXPECT_FLOAT_EQ(list_.View().LightColor.b, 0.3f);
    EXPECT_EQ(list_.View().LightDirection, (Vec3{0, -1, 0}));
    // Unclamped, green would be 0.8 * -3 = -2.4.
    light.Intensity = -3;  // dark, not negative
    Build();
    EXPECT_FLOAT_EQ(list_.View().LightColor.g, 0);
}

TEST_F(SceneDrawListTest, SeeThroughShapesAreBlendedFarthestFirst) {
    // The near shape, 12 units from the camera in depth, is created before the far one at 40, so
    // creation order alone would give the wrong result. Blending needs the farther shape drawn
    // first.
    Shape& near = AddShape("Near", ShapeKind::Sphere, {0, 1, 2});
    Shape& far = AddShape("Far", ShapeKind::Sphere, {0, 1, 30});
    Shape& solid = AddShape("Solid", ShapeKind::Sphere, {0, 1, 10});
    near.Tint = {1, 0, 0, 0.5f};
    far.Tint = {0, 0, 1, 0.5f};
    solid.Tint = {0, 1, 0, 1};
    // An alpha of 0 puts a shape in neither list, which the two counts below confirm.
    AddShape("Invisible", ShapeKind::Sphere, {0, 1, 5}).Tint = {1, 1, 1, 0};
    Build();
    ASSERT_EQ(list_.Blended(MeshKind::Sphere).size(), 2u);
    EXPECT_EQ(list_.Blended(MeshKind::Sphere)[0].Tint.b, 1);  // the far one first
    EXPECT_EQ(list_.Blended(MeshKind::Sphere)[1].Tint.r, 1);
    EXPECT_EQ(list_.Opaque(MeshKind::Sphere).size(), 1u);
}

TEST_F(SceneDrawListTest, SymbolsAreDrawnOnBoxesOnly) {
    Shape& cube = AddShape("Cube", ShapeKind::Box, {0, 0, 5});
    cube.Symbol = ShapeSymbol::Cross;
    Shape& ball = AddShape("Ball", ShapeKind::Sphere, {0, 0, 5});
    ball.Symbol = ShapeSymbol::Cross;
    Build();
    EXPECT_EQ(list_.Opaque(MeshKind::Box)[0].Symbol, SymbolCode(ShapeSymbol::Cross));
    // Code 0 stands for no symbol, even though the ball's shape asks for a cross.
    EXPECT_EQ(list_.Opaque(MeshKind::Sphere)[0].Symbol, 0);
    EXPECT_NE(SymbolCode(ShapeSymbol::Circle), SymbolCode(ShapeSymbol::Diamond));
}

TEST_F(SceneDrawListTest, AMirroredShapeIsListedTheRightWayRound) {
    Shape& mirrored = AddShape("Mirrored", ShapeKind::Box, {2, 0, 5});
    // One negative axis mirrors the box and reverses the winding of its triangles, so back-face
    // culling would drop the outer faces and show the inner ones.
    mirrored.Owner().SetLocalScale({-1, 2, 1});
    mirrored.Symbol = ShapeSymbol::Diamond;
    Build();
    ASSERT_EQ(list_.Opaque(MeshKind::Box).size(), 1u);
    const Mat4& model = list_.Opaque(MeshKind::Box)[0].Model;
    EXPECT_GT(SceneDrawList::Handedness(model), 0);  // faces wound outward, for the culling
    // The same box in the world: centred where it was, as wide, twice as tall.
    EXPECT_EQ(model.Translation(), (Vec3{2, 0, 5}));
    // A box is symmetric, so the mirroring can be undone without changing its look, but this
    // corner may then land at x = 1.5 or 2.5. Hence the absolute value; y is 0.5 * 2 = 1 either
    // way.
    Vec3 corner = model.TransformPoint({0.5f, 0.5f, 0.5f});
    EXPECT_FLOAT_EQ(std::abs(corner.x - 2), 0.5f);
    EXPECT_FLOAT_EQ(corner.y, 1);
}

TEST_F(SceneDrawListTest, ACapsuleIsACylinderBetweenTwoRoundEnds) {
    Shape& capsule = AddShape("Pill", ShapeKind::Capsule, {0, 0, 5});
    capsule.Size = {1, 3, 1};
    Build();
    ASSERT_EQ(Count(list_, MeshKind::Cylinder), 1u);
    ASSERT_EQ(Count(list_, MeshKind::Sphere), 2u);
    const MeshInstance& body = list_.Opaque(MeshKind::Cylinder)[0];
    EXPECT_FLOAT_EQ(body.Model.m[5], 2);  // 3 tall less the two half-spheres
    // Takes the higher of the two ends, so the test does not depend on the order they are listed
    // in.
    float top = std::max(list_.Opaque(MeshKind::Sphere)[0].Model.Translation().y,
                         list_.Opaque(MeshKind::Sphere)[1].Model.Translation().y);
    EXPECT_FLOAT_EQ(top, 1);  // the cap's centre, half a diameter below the top at 1.5
}

TEST_F(SceneDrawListTest, ARunnerIsDrawnInItsAnimatorsPose) {
    Shape& runner = AddShape("Left Red Runner", ShapeKind::Runner, {-1, 0.5f, 0});
    runner.Tint = {1, 0, 0, 1};
    Animator& animator = runner.Owner().Add<Animator>();
    animator.AddPose("Run", Pose::Run).AddPose("Die", Pose::Die);
    animator.Play("Run");
    Build();
    size_t standing = list_.InstanceCount();
    EXPECT_GE(standing, 10u);  // body, head, limbs: far more than one box
    // The highest sphere centre stands in for the head, since an instance does not say which body
    // part it came from.
    float runningHeadY = -1e9f;
    for (const MeshInstance& m : list_.Opaque(MeshKind::Sphere))
        runningHeadY = std::max(runningHeadY, m.Model.Translation().y);
    // Every part stays where the runner stands.
    for (const MeshInstance& m : list_.Opaque(MeshKind::Sphere))
        EXPECT_NEAR(m.Model.Translation().x, -1, 0.5f);

    animator.Play("Die");
    // Sixty frames let one second of the fall play out. Build only reads the animator's present
    // state, and at time 0 the Die pose still stands upright.
    for (int i = 0; i < 60; ++i) app_.Frame(1.0 / 60);
    Build();
    float dyingHeadY = -1e9f;
    for (const MeshInstance& m : list_.Opaque(MeshKind::Sphere))
        dyingHeadY = std::max(dyingHeadY, m.Model.Translation().y);
    EXPECT_LT(dyingHeadY, runningHeadY - 0.3f);
}

TEST_F(SceneDrawListTest, ARunnerStandsOnItsOriginAPersonTall) {
    Shape& runner = AddShape("Runner", ShapeKind::Runner, {3, 0, 4});
    runner.Owner().Add<Animator>().AddPose("Idle", Pose::Idle).Play("Idle");
    Build();
    float low = 1e9f, high = -1e9f;
    for (MeshKind mesh : {MeshKind::Sphere, MeshKind::Cylinder})
        for (const MeshInstance& m : list_.Opaque(mesh))
            for (float x : {-0.5f, 0.5f})
                for (float y : {-0.5f, 0.5f})
                    for (float z : {-0.5f, 0.5f}) {
                        // Corners of the unit box around each primitive are taken to world space,
                        // so the height is measured from the placed parts themselves.
                        float py = m.Model.TransformPoint({x, y, z}).y;
                        low = std::min(low, py);
                        high = std::max(high, py);
                    }
    // The rig is centred on its origin, from -0.5 to 0.5, but in the scene the feet belong at the
    // object's position. The list therefore has to lift the model as well as scale it.
    EXPECT_NEAR(low, 0, 0.06f);
    EXPECT_NEAR(high, SceneDrawList::RunnerHeight, 0.06f);

    runner.Size = {1, 0.5f, 1};  // the shape's size scales the model
    Build();
    float scaledHigh = -1e9f;
    for (const MeshInstance& m : list_.Opaque(MeshKind::Sphere))
        scaledHigh = std::max(scaledHigh, m.Model.Translation().y);
    // This compares a sphere's centre, not its top, so it is a loose limit that a full-height
    // runner should exceed.
    EXPECT_LT(scaledHigh, 1.0f);
}

TEST_F(SceneDrawListTest, EffectsAreSizedByTheirRadiusNotTheirObjectsScale) {
    // The scale of 5 is there to be ignored: if it counted, the bubble would be 15 wide and not 3.
    Object& o = World().Create("Shield");
    o.SetLocalPosition({2, 1, 0});
    o.SetLocalScale({5, 5, 5});
    Effect& effect = o.Add<Effect>();
    effect.Kind = EffectKind::Bubble;
    effect.Radius = 1.5f;
    effect.Tint = {0.6f, 0.3f, 1, 1};
    for (int i = 0; i < 30; ++i) app_.Frame(1.0 / 60);  // past the bubble's pop-in
    Build();
    ASSERT_FALSE(list_.Blended(MeshKind::Sphere).empty());
    float widest = 0;
    // On the unit sphere m[0] is the diameter along x. Taking the largest keeps the check
    // independent of how many spheres make up the bubble.
    for (const MeshInstance& m : list_.Blended(MeshKind::Sphere)) widest = std::max(widest, m.Model.m[0]);
    EXPECT_NEAR(widest, 3.0f, 0.15f);  // diameter: twice the radius
}

}  // namespace
}  // namespace eng::sdl
