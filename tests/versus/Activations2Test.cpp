// The player's activations in scene "Level 2": one warp effect at a time, the eye button's two
// pictures, three hearts at the start, and both sides' icons showing the same saved counts, at the
// start and after either side spends one.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Image.h"
#include "tests/versus/ScoringFixture.h"

namespace swapline::testing {
namespace {

class PlayerActivations : public ScoringFixture {
protected:
    // Looks only at the direct children of MoveableObject and compares names, so an object nested
    // deeper is not counted. Objects that are being removed are not filtered out, which is why the
    // tests run a frame before they count.
    int Count(std::string_view name) const {
        int count = 0;
        for (const eng::Object* child : activations2->MoveableObject->Children()) count += child->Name() == name;
        return count;
    }
    static int ShownCount(const std::vector<eng::Object*>& icons) {
        int shown = 0;
        // An empty slot in the icon list counts as hidden instead of being dereferenced.
        for (const eng::Object* icon : icons) shown += icon && icon->ActiveSelf();
        return shown;
    }
};

TEST_F(PlayerActivations, ASecondFastRunWhileTheWarpLivesMakesNoSecondWarp) {
    StartRace();
    // The counts below go by this template's Name, so an unset template has to stop the test here.
    ASSERT_TRUE(activations2->WarpSpeedEffectParticle);
    activations2->FastRunSet();
    activations2->FastRunSet();
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(Count(activations2->WarpSpeedEffectParticle.Name), 1);
    activations2->FastRunReset();
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(Count(activations2->WarpSpeedEffectParticle.Name), 0);
    activations2->FastRunSet();
    ASSERT_TRUE(Frames(1));
    EXPECT_EQ(Count(activations2->WarpSpeedEffectParticle.Name), 1) << "a new fast run has its warp again";
}

TEST_F(PlayerActivations, TwoPressesOfTheEyeButtonBringBackTheFirstPicture) {
    StartRace();
    eng::Image& picture = *activations2->EyeBtn->Owner().Get<eng::Image>();
    // A copy, because the press changes picture.Sprite itself; a reference would compare the
    // sprite with itself.
    const std::string first = picture.Sprite;
    ASSERT_TRUE(Press("Activations2.OnClick_EyeBtn"));
    EXPECT_NE(picture.Sprite, first);
    // Being different from the first picture is not enough: an empty or unrelated sprite would
    // pass that check as well.
    EXPECT_TRUE(picture.Sprite == activations2->EyeBtnSprite[0] || picture.Sprite == activations2->EyeBtnSprite[1]);
    ASSERT_TRUE(Press("Activations2.OnClick_EyeBtn"));
    EXPECT_EQ(picture.Sprite, first);
}

TEST_F(PlayerActivations, BothSidesShowTheSameSavedExtraHeartsAndShields) {
    Store().SetInt(keys::ExteaHeartsNum, 2);
    Store().SetInt(keys::ShildNum, 3);
    StartRace();
    EXPECT_EQ(FieldInt("SceneManager2.Lifes"), 3);
    EXPECT_EQ(ShownCount(activations2->ExtraHearts), 2);
    EXPECT_EQ(ShownCount(activations2->Shields), 3);
    EXPECT_EQ(ShownCount(activations3->ExtraHearts), 2);
    EXPECT_EQ(ShownCount(activations3->Shields), 3);
    int hearts2 = 0, hearts3 = 0;
    for (const eng::Object* heart : activations2->Hearts) hearts2 += heart && heart->ActiveSelf();
    for (const eng::Object* heart : activations3->Hearts) hearts3 += heart && heart->ActiveSelf();
    EXPECT_EQ(hearts2, 3);
    EXPECT_EQ(hearts3, 3);
}

// Whichever side spends a shared shield or extra heart, both sides' icons show what is left at once.
TEST_F(PlayerActivations, ASharedIconSpentByEitherSideGoesFromBothSidesIcons) {
    struct Case {
        const char* Name;
        bool Player;  // the player's slot takes the wrong cube, else the computer's
        bool Shield;  // a shield is spent, else an extra heart
    };
    const Case cases[] = {
        {"player's shield", true, true},
        {"computer's shield", false, true},
        {"player's extra heart", true, false},
        {"computer's extra heart", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Store().SetInt(keys::ExteaHeartsNum, 2);
        Store().SetInt(keys::ShildNum, c.Shield ? 3 : 0);
        StartRace();
        // Out of its own hearts, the side spends an extra heart on a wrong cube.
        if (!c.Shield) {
            ASSERT_TRUE(SetField(c.Player ? "SceneManager2.Lifes" : "SceneManager3.Lifes", "0"));
        }
        if (c.Player)
            left2->WrongColorCube(Cube("Red Cube"), false);
        else
            left3->WrongColorCube(Cube("Red Cube"), false);
        const int shields = PrefInt(keys::ShildNum);
        const int extraHearts = PrefInt(keys::ExteaHeartsNum);
        EXPECT_EQ(shields, c.Shield ? 2 : 0);
        EXPECT_EQ(extraHearts, c.Shield ? 2 : 1);
        EXPECT_EQ(ShownCount(activations2->Shields), shields);
        EXPECT_EQ(ShownCount(activations2->ExtraHearts), extraHearts);
        EXPECT_EQ(ShownCount(activations3->Shields), shields);
        EXPECT_EQ(ShownCount(activations3->ExtraHearts), extraHearts);
    }
}

}  // namespace
}  // namespace swapline::testing
