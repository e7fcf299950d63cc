// A race starts afresh: every class-wide field that the race's components own is, when "Level 2"
// starts after a race, what it is when "Level 2" starts in a fresh game, however the race before
// ended: on stones, in a fast run, in an auto-run, in cool-downs, with a magnet on, or with the
// speed button held. The fields are every one the registry holds for a class that has a component
// in the race's scene, so a field added later is compared too.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/ClassField.h"
#include "platform/Component.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "tests/versus/Level2Fixture.h"
#include "versus/PlayerCollisions3.h"
#include "versus/PowerUpController.h"

namespace swapline::testing {
namespace {

// "Owner.Name" and the value.
using Fields = std::map<std::string, eng::FieldValue>;

std::string Describe(const eng::FieldValue& value) {
    struct Visitor {
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(float v) const { return std::to_string(v); }
        std::string operator()(const std::string& v) const { return '"' + v + '"'; }
        std::string operator()(const std::vector<int>& v) const {
            std::string text = "[";
            for (size_t i = 0; i < v.size(); ++i) text += (i ? "," : "") + std::to_string(v[i]);
            return text + "]";
        }
    };
    return std::visit(Visitor{}, value);
}

// What the race before left when it ended.
enum class Ending { OnStones, MidFastRun, MidAutoRun, MidCoolDown, MidMagnet, SpeedButtonHeld };

struct Case {
    const char* Name;
    Ending How;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.Name; }

class RaceStartTest : public Level2Fixture, public ::testing::WithParamInterface<Case> {
protected:
    // As a player opens a race: from the menu, choosing the rival.
    void StartFromMenu() {
        ASSERT_EQ(App().SceneName(), "Menu");
        // Past the menu's opening animation.
        ASSERT_TRUE(Run(3));
        ASSERT_TRUE(Press("MenuSceneManager.ChooseGame"));
        ASSERT_TRUE(Press("MenuSceneManager.HardshipLevel"));
        ASSERT_TRUE(Press("MenuSceneManager.StartMultipleGame", "Medium"));
        ASSERT_TRUE(Frames(1));
        ASSERT_EQ(App().SceneName(), "Level 2");
    }

    // Every class-wide field of a class that has a component in the loaded scene.
    Fields RaceFields() {
        std::set<std::string_view> owners;
        for (const eng::Component* component : App().GetWorld().ComponentsInOrder())
            owners.insert(component->ClassName());
        Fields fields;
        for (const eng::FieldInfo& field : eng::ClassFields::All())
            if (owners.contains(field.Owner))
                fields[std::string(field.Owner) + "." + std::string(field.Name)] = field.Read();
        return fields;
    }

    // The fields at the scene's first frame and just after "GO".
    struct Start {
        Fields AtLoad;
        Fields AtGo;
    };
    Start RecordStart() {
        Start start;
        start.AtLoad = RaceFields();
        EXPECT_TRUE(Run(CountdownSeconds + 0.05));
        start.AtGo = RaceFields();
        return start;
    }

    static void ExpectSame(const Fields& fresh, const Fields& now, std::string_view moment) {
        std::string differences;
        for (const auto& [name, value] : fresh) {
            const auto found = now.find(name);
            if (found == now.end())
                differences += "\n  " + name + " missing";
            else if (found->second != value)
                differences += "\n  " + name + ": " + Describe(found->second) + ", fresh " + Describe(value);
        }
        EXPECT_EQ(now.size(), fresh.size()) << moment;
        EXPECT_TRUE(differences.empty()) << moment << differences;
    }

    PowerUpController& PowerUps() {
        return Found(Named("PowerUpController").Get<PowerUpController>(), "no PowerUpController");
    }
    PlayerCollisions3& BotSlot() {
        return Found(OnController<Activations3>("GameController3").LeftPlayerCollisions, "no bot slot");
    }

    // Plays the race into the state the case names; the race then ends with the player out of
    // hearts, or (where the player's own state is the point) the computer out of hearts.
    void PlayInto(Ending how) {
        // No heart is lost by chance meanwhile.
        ASSERT_TRUE(SetField("SceneManager2.Lifes", "100"));
        ASSERT_TRUE(SetField("SceneManager3.Lifes", "100"));
        std::string_view loser = "SceneManager2";
        switch (how) {
            case Ending::OnStones: {
                // Stones on the computer's lane, and the race ends while its runner stands on them.
                ASSERT_TRUE(Press("PowerUpButtons.OnClick_Fight_Btn"));
                ASSERT_TRUE(Run(0.5));
                ASSERT_TRUE(Press("PowerUpController.OnClick_StonsBtn", "5"));
                bool onStones = false;
                for (int frame = 0; frame < 600 && !onStones; ++frame) {
                    ASSERT_TRUE(Frames(1));
                    onStones = FieldFloat("CameraController3.SpeedRatio") < 1.0f;
                }
                ASSERT_TRUE(onStones) << "the computer never reached the stones";
                ASSERT_TRUE(FieldBool("PowerUpController.ColliderStones"));
                break;
            }
            case Ending::MidFastRun:
                // Both black runners, two seconds into their fast runs.
                ASSERT_TRUE(SetField("PowerUpController.ActiveBlackPlayer", "true"));
                PowerUps().OnClick_BlackPlayerBtn();
                BotSlot().BlackMilestone();
                ASSERT_TRUE(Run(2));
                ASSERT_TRUE(FieldBool("Activations2.IsInFastRun"));
                ASSERT_TRUE(FieldBool("Activations3.IsInFastRun"));
                loser = "SceneManager3";
                break;
            case Ending::MidAutoRun:
                ASSERT_TRUE(Press("PowerUpController.OnClick_AutoRun"));
                ASSERT_TRUE(Run(3));
                ASSERT_TRUE(FieldBool("PlayerMovement2.IsOnAutoRun"));
                loser = "SceneManager3";
                break;
            case Ending::MidCoolDown:
                // The attacks cool down with both panels left open.
                ASSERT_TRUE(Press("PowerUpButtons.OnClick_Fight_Btn"));
                ASSERT_TRUE(Press("PowerUpButtons.OnClick_Color_Btn"));
                ASSERT_TRUE(Run(0.5));
                ASSERT_TRUE(Press("PowerUpController.OnClick_BombBtn", "6.5"));
                ASSERT_TRUE(Press("PowerUpController.OnClick_ColorChangerBtn", "3.5"));
                ASSERT_TRUE(Run(3));
                ASSERT_FALSE(PowerUps().ActiveBomb);
                ASSERT_TRUE(FieldBool("PowerUpButtons.FightIsOpen"));
                break;
            case Ending::MidMagnet:
                // Both green runners pulling.
                ASSERT_TRUE(SetField("PowerUpController.ActiveGrayPlayer", "true"));
                PowerUps().OnClick_GrayPlayerBtn();
                BotSlot().GreenMilestone();
                ASSERT_TRUE(Run(2));
                ASSERT_TRUE(FieldBool("SceneManager2.MagnetIsOn"));
                ASSERT_TRUE(FieldBool("SceneManager3.MagnetIsOn"));
                loser = "SceneManager3";
                break;
            case Ending::SpeedButtonHeld:
                ASSERT_TRUE(Hold("CameraController2.SpeedUp"));
                ASSERT_TRUE(Run(3));
                ASSERT_TRUE(FieldBool("Activations2.IsSpeedingUp"));
                loser = "SceneManager3";
                break;
        }
        EmptyHearts(loser);
        // To the end panel, with time stopped, and back to the menu.
        ASSERT_TRUE(Run(4.5));
        ASSERT_EQ(eng::Time::TimeScale(), 0.0f);
        if (how == Ending::SpeedButtonHeld) {
            ASSERT_TRUE(Release("CameraController2.SpeedUp"));
        }
        ASSERT_TRUE(Press("SceneManager2.ReturnToMenu"));
        ASSERT_TRUE(Frames(1));
    }
};

TEST_P(RaceStartTest, EveryFieldOfTheRaceStartsAsInAFreshGame) {
    Store().SetInt(keys::Music, 1);
    Store().SetInt(keys::Sound, 1);
    Store().SetInt(keys::SpeedUpMaxNum, 2);
    LoadScene("Menu");
    ASSERT_NO_FATAL_FAILURE(StartFromMenu());
    const Start fresh = RecordStart();
    ASSERT_FALSE(fresh.AtLoad.empty());
    // The race's own classes, both sides', are among them.
    for (const char* field :
         {"CameraController3.SpeedRatio", "SceneManager2.Lifes", "PowerUpController.StonesGPCounter3",
          "PowerUpButtons.FightIsOpen", "Activations3.ScoreRatio2"})
        EXPECT_TRUE(fresh.AtLoad.contains(field)) << field;

    ASSERT_NO_FATAL_FAILURE(PlayInto(GetParam().How));
    ASSERT_NO_FATAL_FAILURE(StartFromMenu());
    const Start next = RecordStart();
    ExpectSame(fresh.AtLoad, next.AtLoad, "at the scene's start");
    ExpectSame(fresh.AtGo, next.AtGo, "at \"GO\"");
}

INSTANTIATE_TEST_SUITE_P(
    Endings, RaceStartTest,
    ::testing::Values(Case{"OnStones", Ending::OnStones}, Case{"MidFastRun", Ending::MidFastRun},
                      Case{"MidAutoRun", Ending::MidAutoRun}, Case{"MidCoolDown", Ending::MidCoolDown},
                      Case{"MidMagnet", Ending::MidMagnet}, Case{"SpeedButtonHeld", Ending::SpeedButtonHeld}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace swapline::testing
