// The player's activations in scene "Level 2": one warp effect at a time, the eye button's two
// pictures, three hearts at the start, and both sides' icons drawn from the same saved counts.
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
    // Saved before StartRace, since the scene reads its progress when it starts.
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

    // A shield the player uses is gone from the bot's icons too once they are drawn again.
    left2->WrongColorCube(Cube("Red Cube"), false);
    // The player's icons are expected to drop from 3 to 2 with the hit alone, while the bot's are
    // redrawn by this call.
    activations3->SetShields();
    EXPECT_EQ(ShownCount(activations2->Shields), 2);
    EXPECT_EQ(ShownCount(activations3->Shields), 2);
}

}  // namespace
}  // namespace swapline::testing
