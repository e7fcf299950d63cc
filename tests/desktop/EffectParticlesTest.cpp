#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/EffectParticles.h"

namespace eng::sdl {
namespace {

constexpr EffectKind AllKinds[] = {
    EffectKind::Burst,   EffectKind::Bubble, EffectKind::Spotlight, EffectKind::Lightning, EffectKind::Smoke,
    EffectKind::Sparkle, EffectKind::Warp,   EffectKind::Clouds,    EffectKind::Glow,      EffectKind::Skull};
constexpr Color Blue{0.2f, 0.4f, 1, 1};

float Farthest(const EffectPieces& pieces) {
    float far = 0;
    for (int i = 0; i < pieces.Count; ++i)
        far = std::max(far, pieces.Pieces[i].Instance.Model.Translation().Length());
    return far;
}

TEST(EffectParticles, EveryKindDrawsSomethingWhileItRuns) {
    EffectPieces pieces;
    for (EffectKind kind : AllKinds)
        for (bool loop : {false, true})
            for (float age : {0.05f, 0.3f, 0.6f}) {
                EffectParticles::Build(kind, Blue, age, 1, loop, pieces);
                EXPECT_GT(pieces.Count, 0) << "kind " << static_cast<int>(kind) << " age " << age;
                for (int i = 0; i < pieces.Count; ++i) {
                    const MeshInstance& m = pieces.Pieces[i].Instance;
                    for (float v : m.Model.m) ASSERT_TRUE(std::isfinite(v));
                    EXPECT_GT(m.Tint.a, 0);
                    EXPECT_LE(m.Tint.a, 1);
                    // Within a few radii of the origin: effects belong to their object.
                    EXPECT_LT(m.Model.Translation().Length(), 7.0f);
                }
            }
}

TEST(EffectParticles, OneShotsEndWithTheirDurationUnlessTheyLoop) {
    EffectPieces pieces;
    for (EffectKind kind : {EffectKind::Burst, EffectKind::Lightning}) {
        EffectParticles::Build(kind, Blue, 1.01f, 1, false, pieces);
        EXPECT_EQ(pieces.Count, 0) << static_cast<int>(kind);
        EffectParticles::Build(kind, Blue, 1.1f, 1, true, pieces);
        EXPECT_GT(pieces.Count, 0) << static_cast<int>(kind);
    }
    // Lasting kinds go on for as long as their object does, whatever their duration says.
    for (EffectKind kind : {EffectKind::Bubble, EffectKind::Spotlight, EffectKind::Smoke, EffectKind::Glow}) {
        EffectParticles::Build(kind, Blue, 30, 1, false, pieces);
        EXPECT_GT(pieces.Count, 0) << static_cast<int>(kind);
    }
}

TEST(EffectParticles, ABurstFliesOutwardAndFades) {
    EffectPieces early, late;
    EffectParticles::Build(EffectKind::Burst, Blue, 0.1f, 1, false, early);
    EffectParticles::Build(EffectKind::Burst, Blue, 0.8f, 1, false, late);
    EXPECT_GT(Farthest(late), Farthest(early) * 1.5f);
    EXPECT_LT(late.Pieces[late.Count - 1].Instance.Tint.a, early.Pieces[early.Count - 1].Instance.Tint.a);
}

TEST(EffectParticles, TheBubbleSpansItsRadiusAndShowsARim) {
    EffectPieces pieces;
    EffectParticles::Build(EffectKind::Bubble, Blue, 1, 1, true, pieces);
    const MeshInstance& shell = pieces.Pieces[0].Instance;
    EXPECT_EQ(pieces.Pieces[0].Mesh, MeshKind::Sphere);
    EXPECT_NEAR(shell.Model.m[0], 2.0f, 0.1f);  // a unit sphere scaled to a diameter of 2 radii
    EXPECT_GT(shell.Rim, 0);
    EXPECT_LT(shell.Tint.a, 0.5f);  // clear enough to see the runner inside
}

TEST(EffectParticles, LightningStrikesAnewEveryFewHundredthsOfASecond) {
    EffectPieces a, b, same;
    EffectParticles::Build(EffectKind::Lightning, Blue, 0.10f, 1, true, a);
    EffectParticles::Build(EffectKind::Lightning, Blue, 0.11f, 1, true, same);
    EffectParticles::Build(EffectKind::Lightning, Blue, 0.30f, 1, true, b);
    auto x = [](const EffectPieces& p) { return p.Pieces[1].Instance.Model.Translation().x; };
    EXPECT_FLOAT_EQ(x(a), x(same));
    EXPECT_NE(x(a), x(b));
    // The bolt ends at the origin, where it strikes.
    float lowest = 1e9f;
    for (int i = 0; i < a.Count; ++i) lowest = std::min(lowest, a.Pieces[i].Instance.Model.Translation().y);
    EXPECT_LT(lowest, 0.5f);
}

// The skull reads as one from the camera, which looks along +z: a light head with dark hollows
// (eyes, nose) lying in front of it, the eyes side by side above the nose.
TEST(EffectParticles, TheSkullShowsDarkEyesAndNoseOnItsFace) {
    EffectPieces pieces;
    const Color bone{0.93f, 0.9f, 0.82f, 1};
    EffectParticles::Build(EffectKind::Skull, bone, 0.4f, 1, true, pieces);
    auto brightness = [](Color c) { return c.r + c.g + c.b; };
    std::vector<Vec3> hollows;
    float headFront = 1e9f;
    for (int i = 0; i < pieces.Count; ++i) {
        const MeshInstance& m = pieces.Pieces[i].Instance;
        if (brightness(m.Tint) < 0.5f)
            hollows.push_back(m.Model.Translation());
        else
            headFront = std::min(headFront, m.Model.Translation().z);
    }
    ASSERT_GE(hollows.size(), 3u);
    for (const Vec3& h : hollows) EXPECT_LT(h.z, headFront) << "a hollow behind the head cannot be seen";
    // The two eyes: the highest hollows, one on each side of the middle.
    std::sort(hollows.begin(), hollows.end(), [](Vec3 a, Vec3 b) { return a.y > b.y; });
    EXPECT_LT(hollows[0].x * hollows[1].x, 0);
    EXPECT_GT(std::min(hollows[0].y, hollows[1].y), hollows[2].y);
}

TEST(EffectParticles, ProgressRepeatsWhenLoopingAndStopsOtherwise) {
    EXPECT_FLOAT_EQ(EffectParticles::Progress(0.5f, 2, false), 0.25f);
    EXPECT_FLOAT_EQ(EffectParticles::Progress(5, 2, false), 1);
    EXPECT_FLOAT_EQ(EffectParticles::Progress(5, 2, true), 0.5f);
    EXPECT_FLOAT_EQ(EffectParticles::Progress(-3, 2, true), 0);
    EXPECT_FLOAT_EQ(EffectParticles::Progress(NAN, 2, false), 0);
    EXPECT_FLOAT_EQ(EffectParticles::Progress(1, 0, false), 1);  // no duration: a one-shot is over
}

TEST(EffectParticles, AClearTintDrawsNothing) {
    EffectPieces pieces;
    for (EffectKind kind : AllKinds) {
        EffectParticles::Build(kind, {1, 1, 1, 0}, 0.3f, 1, true, pieces);
        EXPECT_EQ(pieces.Count, 0) << static_cast<int>(kind);
    }
}

}  // namespace
}  // namespace eng::sdl
