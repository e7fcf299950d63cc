#pragma once
// The player's power-ups in the versus run (scene "Level 2"): the three boosts that the player's
// milestones unlock, the auto-run, and the three attacks placed on the computer's track (stones,
// colour changer, bomb), each attack and the auto-run followed by a cool-down.
//
// What it must guarantee:
// - Every button does nothing while its power-up is not ready: a boost until its milestone unlocks
//   it (ActivePinkPlayer, ...), the auto-run and each attack from its press until its cool-down has
//   filled its indicator; and none does anything once the race has ended, whoever won.
// - The auto-run lasts its saved seconds plus one: the text counts from AutoRunDuration down to 0,
//   one second each, and the pair obeys the lane markers (PlayerMovement2.IsOnAutoRun) meanwhile.
// - A cool-down adds AutoRunFillStep (1/60 in single precision) to its indicator each second until
//   the indicator is full; sixty steps leave it a hair short of 1, so it takes 61 seconds.
// - A zone of level L is L + 1 blocks, 6 apart from 12 beyond PlayerPos, with the placed-zone mark
//   on its first block and the used sign at its far end (20.4 + 6 (L - 1) beyond PlayerPos).
// - The computer's track runs at 0.3 of its own speed from the first open stone contact until none
//   is open. The count of open contacts starts at 0 with each run and never drops below 0, so a
//   contact that ends uncounted (the contact flag lets only one enter through at a time) cannot
//   leave the next stones without effect.
// - The previews show the zone of every ready attack, and nothing when none is ready.
// - Whatever a power-up places goes onto the track carrier (EnvironmentParent), and its templates
//   mark it a piece of the computer's track (TrackPiece), so the computer's collector removes it
//   once it lies behind the computer's pair; the bomb and its explosion remove themselves.

#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/ClassField.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Template.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace swapline {

class CubeAdderController;
class PlayerCollisions2;

class PowerUpController final : public eng::Component {
    ENG_COMPONENT(PowerUpController)
public:
    // Class-wide: the boosts unlocked and not yet used (the player's milestones set them); a runner
    // touching stones (the runners' contact handlers set and clear it around the calls below); the
    // open stone contacts.
    static inline eng::ClassField<bool> ActivePinkPlayer{"PowerUpController", "ActivePinkPlayer", false};
    static inline eng::ClassField<bool> ActiveGrayPlayer{"PowerUpController", "ActiveGrayPlayer", false};
    static inline eng::ClassField<bool> ActiveBlackPlayer{"PowerUpController", "ActiveBlackPlayer", false};
    static inline eng::ClassField<bool> ColliderStones{"PowerUpController", "ColliderStones", false};
    static inline eng::ClassField<int> StonesGPCounter3{"PowerUpController", "StonesGPCounter3", 0};

    // The computer's speed factor while a runner is on stones.
    static constexpr float StonesSpeedRatio = 0.3f;
    // Zones: the first block this far beyond PlayerPos, the next ones this far apart, 0.5 up; the
    // used sign 8.4 beyond the last block's middle.
    static constexpr float ZoneStart = 12;
    static constexpr float BlockSpacing = 6;
    static constexpr float BlockHeight = 0.5f;
    static constexpr float SignStart = 20.4f;
    static constexpr float BombHeight = 2;
    static constexpr float BombDelay = 0.02f;
    static constexpr float ExplosionLifetime = 1.5f;
    static constexpr float FirstFillStep = 0.016666668f;

    // Set in the scene.
    eng::Object* BombSign = nullptr;
    eng::Object* StoneSign = nullptr;
    eng::Object* ColorChangerSign = nullptr;
    // Entry 0 shows while any attack is ready; entry k (1..5) is the zone of level k.
    std::vector<eng::Object*> GreenAreas;
    eng::Template BombSignUsed;
    eng::Template StoneSignUsed;
    eng::Template ColorChangerSignUsed;
    // Entry k - 1 marks a placed zone of level k.
    std::vector<eng::Template> OrangeAreas;
    eng::AudioSource* SoundAudio = nullptr;
    const eng::AudioClip* ClickClip = nullptr;
    const eng::AudioClip* SkidClip = nullptr;
    const eng::AudioClip* ExplosionClip = nullptr;
    const eng::AudioClip* AutoRunEndClip = nullptr;
    const eng::AudioClip* ColorChangerClip = nullptr;
    const eng::AudioClip* SetStonesClip = nullptr;
    eng::Object* AutoRunPanel = nullptr;
    eng::Object* PlayerPos = nullptr;
    eng::Template StonesPrefab;
    eng::Template ColorChangerPrefab;
    eng::Template BombAreaPrefab;
    eng::Template BombPrefab;
    eng::Template ExplosionPrefab;
    eng::Object* EnvironmentParent = nullptr;
    eng::Image* AutoRunFillImage = nullptr;
    eng::Image* BombFillImage = nullptr;
    eng::Image* ColorChangerFillImage = nullptr;
    eng::Image* BumpFillImage = nullptr;
    eng::Button* StonesBtn = nullptr;
    eng::Button* ColorChangerBtn = nullptr;
    eng::Button* BombBtn = nullptr;
    eng::Text* AutoRunTimeText = nullptr;
    PlayerCollisions2* LeftPlayerCollisions2 = nullptr;
    PlayerCollisions2* RightPlayerCollisions2 = nullptr;
    CubeAdderController* cubeAdderController = nullptr;

    // Own state.
    eng::Handle<eng::Object> Bomb;  // the bomb about to explode
    int AutoRunDuration = 0;        // the saved "AutorunTime"
    int Timer = 0;                  // seconds left of the auto-run
    int StoneLevel = 0;             // the saved "BumpNum", "ColorInverterNum", "BombNum"
    int ColorChangerLevel = 0;
    int BombAreaLevel = 0;
    float AutoRunFillStep = FirstFillStep;
    // The distance beyond PlayerPos of the next block while a zone is placed.
    float StoneStartDistant = 0;
    float ColorChangerStartDistant = 0;
    float BombAreaStartDistant = 0;
    bool CanAutoRun = true;
    bool ActiveStones = true;
    bool ActiveBomb = true;
    bool ActiveChangeColor = true;

    void Start() override;
    // The ready flags, the levels, the auto-run's seconds and the indicators' fills.
    void WriteState(eng::StateWriter& out) const override;

    void OnClick_PinkPlayerBtn();
    void OnClick_GrayPlayerBtn();
    void OnClick_BlackPlayerBtn();
    void OnClick_AutoRun();
    void OnClick_StonsBtn(float x_offset);
    void OnClick_ColorChangerBtn(float x_offset);
    void OnClick_BombBtn(float x_offset);

    void SetGreenArea();
    void ResetGreenArea();

    // A runner of either track touches stones, and leaves them.
    void OnColliderEnterStones();
    void OnColliderExitStones();

private:
    enum class PowerUp { AutoRun, Stones, ColorChanger, Bomb };

    eng::Sequence AutoRunDurationTimer();
    void EndAutoRun();
    // The cool-down of one power-up on its indicator (AutoRunResetTimer, BumpResetTimer,
    // ColorChangerResetTimer, BombResetTimer).
    eng::Sequence ResetTimer(PowerUp which, eng::Image* indicator);
    void Ready(PowerUp which);
    eng::Sequence BombExplosion(float x_offset);
    void ExplosionOfBomb();

    // Places the blocks of a zone of the level at the lane, with the used sign; each made block is
    // handed to onBlock. distance is the power-up's running distance field.
    template <class OnBlock>
    void PlaceZone(const eng::Template& block, int level, float x_offset, float& distance,
                   const eng::Template& usedSign, OnBlock onBlock);
    void ActiveOrangeArea(int index, eng::Object& firstBlock, const eng::Template& usedSign);
    // The previews' sign of one attack, at the far end of its level's zone.
    void ShowPreview(eng::Object* sign, int level);

    void Play(const eng::AudioClip* clip);
    float PlayerZ() const;
    static int ReadLevel(std::string_view key, int first);
};

}  // namespace swapline
