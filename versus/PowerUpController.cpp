/*
 * Carries the player's power-ups from button press to cool-down. A press passes only while its
 * ready flag is set and the race is on: a boost goes to both slots of the pair, the auto-run
 * raises PlayerMovement2::IsOnAutoRun for its time, and an attack places a zone of blocks ahead of
 * PlayerPos. ResetTimer then fills the indicator of an attack or the auto-run, and Ready sets its
 * flag again. After an attack's press or cool-down, ResetGreenArea and SetGreenArea redraw the
 * previews from the flags. Stone contacts are counted apart from this, to slow the computer's
 * track.
 */
#include "versus/PowerUpController.h"

#include <array>
#include <initializer_list>
#include <string>

#include "platform/Object.h"
#include "platform/StateWriter.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"
#include "versus/CameraController3.h"
#include "versus/ColorChanger.h"
#include "versus/PlayerCollisions2.h"
#include "versus/PlayerMovement2.h"
#include "versus/SceneManager2.h"

namespace swapline {

namespace {

// This helper and the two below skip a null pointer, so a scene reference left unset costs only
// its own display.
void Show(eng::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetInteractable(eng::Button* button, bool interactable) {
    if (button) button->Interactable = interactable;
}

void SetFill(eng::Image* image, float fill) {
    if (image) image->SetFillAmount(fill);
}

// Once the race has ended no power-up answers: the end panel's buttons are the only ones left.
bool RaceHasEnded() { return SceneManager2::EndedForGood(); }

}  // namespace

// ---- start ----------------------------------------------------------------------------------------

int PowerUpController::ReadLevel(std::string_view key, int first) {
    // A missing key is written with its first value before it is read, so the store holds the
    // level from the first run on.
    PrefsStore& prefs = Prefs();
    if (!prefs.HasKey(key)) prefs.SetInt(key, first);
    return prefs.GetInt(key);
}

void PowerUpController::Start() {
    CanAutoRun = true;
    // These flags are class-wide and outlive the component, so a boost left unused in one run must
    // be cleared before the next.
    ActivePinkPlayer = false;
    ActiveGrayPlayer = false;
    ActiveBlackPlayer = false;
    ActiveStones = true;
    ActiveBomb = true;
    ActiveChangeColor = true;
    ColliderStones = false;
    // A run that ended on stones would otherwise leave its open contacts to the next run, whose
    // first stones would then not slow the computer.
    StonesGPCounter3 = 0;
    Timer = 0;
    AutoRunFillStep = FirstFillStep;
    AutoRunDuration = ReadLevel(keys::AutorunTime, 15);
    StoneLevel = ReadLevel(keys::BumpNum, 1);
    ColorChangerLevel = ReadLevel(keys::ColorInverterNum, 1);
    BombAreaLevel = ReadLevel(keys::BombNum, 1);
    // Only hides: the previews appear when the fight panel opens, or when an attack's press or
    // cool-down redraws them.
    ResetGreenArea();
}

void PowerUpController::WriteState(eng::StateWriter& out) const {
    out.Field("CanAutoRun", CanAutoRun);
    out.Field("ActiveStones", ActiveStones);
    out.Field("ActiveChangeColor", ActiveChangeColor);
    out.Field("ActiveBomb", ActiveBomb);
    out.Field("AutoRunDuration", AutoRunDuration);
    out.Field("Timer", Timer);
    out.Field("StoneLevel", StoneLevel);
    out.Field("ColorChangerLevel", ColorChangerLevel);
    out.Field("BombAreaLevel", BombAreaLevel);
    auto fill = [&out](std::string_view name, const eng::Image* image) {
        if (image)
            out.Field(name, image->FillAmount());
        else
            out.NullField(name);
    };
    fill("AutoRunFill", AutoRunFillImage);
    fill("BumpFill", BumpFillImage);
    fill("ColorChangerFill", ColorChangerFillImage);
    fill("BombFill", BombFillImage);
    // The previews a player sees: each area, then the stones', colour changer's and bomb's signs.
    auto shown = [](eng::StateWriter& item, const eng::Object* object) {
        if (object)
            item.Item(object->ActiveInHierarchy());
        else
            item.NullItem();
    };
    out.List("GreenAreas", GreenAreas, shown);
    out.List("PreviewSigns", std::array<const eng::Object*, 3>{StoneSign, ColorChangerSign, BombSign}, shown);
    // What the attacks have placed and is still there, by the z of each block and used sign, with
    // the point they are measured from, so that a zone's place can be checked from outside.
    out.Field("PlayerPosZ", PlayerZ());
    // Finds placed pieces by comparing the names of EnvironmentParent's direct children with the
    // templates' names. A piece that is renamed or put under another parent drops out of the list.
    auto placedZ = [this, &out](std::string_view name, std::initializer_list<const eng::Template*> made) {
        out.BeginList(name);
        if (EnvironmentParent)
            for (const eng::Object* child : EnvironmentParent->Children())
                for (const eng::Template* kind : made)
                    if (kind && *kind && child->Name() == kind->Name) out.Item(child->Position().z);
        out.EndList();
    };
    placedZ("StoneBlocksZ", {&StonesPrefab});
    placedZ("ColorChangerBlocksZ", {&ColorChangerPrefab});
    placedZ("BombAreaBlocksZ", {&BombAreaPrefab});
    placedZ("UsedSignsZ", {&StoneSignUsed, &ColorChangerSignUsed, &BombSignUsed});
}

void PowerUpController::Play(const eng::AudioClip* clip) {
    if (SoundAudio) SoundAudio->PlayOneShot(clip);
}

// Without PlayerPos, zones and signs are measured from z 0.
float PowerUpController::PlayerZ() const { return PlayerPos ? PlayerPos->Position().z : 0.0f; }

// ---- boosts ---------------------------------------------------------------------------------------

void PowerUpController::OnClick_PinkPlayerBtn() {
    if (!ActivePinkPlayer || RaceHasEnded()) return;
    if (LeftPlayerCollisions2) LeftPlayerCollisions2->ActivePurplePlayer();
    if (RightPlayerCollisions2) RightPlayerCollisions2->ActivePurplePlayer();
    // Cleared after both slots have started their runners; a further press does nothing until the
    // purple milestone sets the flag again.
    ActivePinkPlayer = false;
}

void PowerUpController::OnClick_GrayPlayerBtn() {
    if (!ActiveGrayPlayer || RaceHasEnded()) return;
    SceneManager2::MagnetIsOn = true;
    if (LeftPlayerCollisions2) LeftPlayerCollisions2->ActiveGreenPlayer();
    if (RightPlayerCollisions2) RightPlayerCollisions2->ActiveGreenPlayer();
    ActiveGrayPlayer = false;
}

void PowerUpController::OnClick_BlackPlayerBtn() {
    if (!ActiveBlackPlayer || RaceHasEnded()) return;
    if (LeftPlayerCollisions2) LeftPlayerCollisions2->ActiveBlackPlayer();
    if (RightPlayerCollisions2) RightPlayerCollisions2->ActiveBlackPlayer();
    ActiveBlackPlayer = false;
}

// ---- auto-run -------------------------------------------------------------------------------------

void PowerUpController::OnClick_AutoRun() {
    if (!CanAutoRun || RaceHasEnded()) return;
    Play(ClickClip);
    CanAutoRun = false;
    Timer = AutoRunDuration;
    Show(AutoRunPanel, true);
    StartSequence(AutoRunDurationTimer());
    // The indicator stays empty for the whole auto-run, because its cool-down starts only in
    // EndAutoRun.
    SetFill(AutoRunFillImage, 0);
    PlayerMovement2::IsOnAutoRun = true;
}

eng::Sequence PowerUpController::AutoRunDurationTimer() {
    for (;;) {
        if (AutoRunTimeText) AutoRunTimeText->Content = "AutoRun: " + std::to_string(Timer) + "s";
        co_await eng::Wait(1);
        Timer -= 1;
        // Tested after the subtraction, so "0s" also stands for a full second: from 15 the text
        // shows 15 down to 0, which makes 16 waits.
        if (Timer < 0) break;
    }
    EndAutoRun();
}

void PowerUpController::EndAutoRun() {
    Play(AutoRunEndClip);
    Show(AutoRunPanel, false);
    PlayerMovement2::IsOnAutoRun = false;
    StartSequence(ResetTimer(PowerUp::AutoRun, AutoRunFillImage));
}

// ---- cool-downs -----------------------------------------------------------------------------------

eng::Sequence PowerUpController::ResetTimer(PowerUp which, eng::Image* indicator) {
    // The image is looked up again after each wait. If it is gone by then, the cool-down goes on
    // with the last fill it knew, so the power-up still becomes ready.
    const eng::Handle<eng::Image> image(indicator);
    // Without an indicator the cool-down keeps its own fill, kept within 0..1 as an image keeps it.
    float fill = indicator ? indicator->FillAmount() : 0.0f;
    for (;;) {
        co_await eng::Wait(1);
        eng::Image* shown = image.Get();
        // Reading the image each second also picks up the zero that the attack handlers set after
        // they have started this sequence. Without it, a fill read at the start could still be the
        // full one from the last cool-down.
        if (shown) fill = shown->FillAmount();
        fill += AutoRunFillStep;
        if (fill > 1) fill = 1;
        if (fill < 0) fill = 0;
        if (shown) {
            shown->SetFillAmount(fill);
            fill = shown->FillAmount();
        }
        if (fill >= 1) break;
    }
    Ready(which);
}

void PowerUpController::Ready(PowerUp which) {
    switch (which) {
        case PowerUp::AutoRun:
            // The auto-run has no preview, so it returns before the redraw that the attacks need.
            CanAutoRun = true;
            return;
        case PowerUp::Stones:
            ActiveStones = true;
            break;
        case PowerUp::ColorChanger:
            ActiveChangeColor = true;
            break;
        case PowerUp::Bomb:
            ActiveBomb = true;
            break;
    }
    ResetGreenArea();
    SetGreenArea();
}

// ---- zones ----------------------------------------------------------------------------------------

template <class OnBlock>
void PowerUpController::PlaceZone(const eng::Template& block, int level, float x_offset, float& distance,
                                  const eng::Template& usedSign, OnBlock onBlock) {
    // Without a block template nothing is placed, not even the used sign.
    if (!block) return;
    eng::World& world = eng::World::Current();
    distance = ZoneStart;
    // The bound is inclusive. At level 2 the blocks lie 12, 18 and 24 beyond PlayerPos, and
    // distance ends at 30.
    for (int k = 0; k <= level; ++k) {
        eng::Object& made = world.Instantiate(block, {x_offset, BlockHeight, PlayerZ() + distance},
                                              eng::CopyRotation::None, EnvironmentParent);
        onBlock(made);
        // Once per zone, on the first block, since the mark becomes its child. The index is one
        // less than the level because OrangeAreas starts with level 1.
        if (k == 0) ActiveOrangeArea(level - 1, made, usedSign);
        distance += BlockSpacing;
    }
}

void PowerUpController::ActiveOrangeArea(int index, eng::Object& firstBlock, const eng::Template& usedSign) {
    eng::World& world = eng::World::Current();
    // The sign of index is tested before the cast, which would turn -1 (level 0) into a huge
    // number. An index without a mark skips only the mark; the used sign is still placed.
    if (index >= 0 && static_cast<size_t>(index) < OrangeAreas.size() && OrangeAreas[static_cast<size_t>(index)]) {
        // At the mark's own place: it is authored where the zone lies, beyond the pairs.
        eng::Object& mark = world.Instantiate(OrangeAreas[static_cast<size_t>(index)], {}, eng::CopyRotation::None,
                                              &firstBlock);
        mark.SetActive(true);
    }
    if (usedSign) {
        // For level 2 the index is 1, which gives 20.4 + 6 = 26.4 beyond PlayerPos, the same
        // distance as ShowPreview uses for that level.
        const float z = PlayerZ() + SignStart + BlockSpacing * static_cast<float>(index);
        eng::Object& sign = world.Instantiate(usedSign, {0, 0, z}, eng::CopyRotation::Template, EnvironmentParent);
        sign.SetActive(true);
    }
}

// ---- attacks --------------------------------------------------------------------------------------

void PowerUpController::OnClick_StonsBtn(float x_offset) {
    if (!ActiveStones || RaceHasEnded()) return;
    Play(SetStonesClip);
    SetInteractable(StonesBtn, false);
    PlaceZone(StonesPrefab, StoneLevel, x_offset, StoneStartDistant, StoneSignUsed, [](eng::Object&) {});
    StartSequence(ResetTimer(PowerUp::Stones, BumpFillImage));
    SetFill(BumpFillImage, 0);
    // Must be false before SetGreenArea runs, or the stones' preview would be shown again during
    // the cool-down.
    ActiveStones = false;
    ResetGreenArea();
    SetGreenArea();
}

void PowerUpController::OnClick_ColorChangerBtn(float x_offset) {
    if (!ActiveChangeColor || RaceHasEnded()) return;
    Play(ColorChangerClip);
    SetInteractable(ColorChangerBtn, false);
    PlaceZone(ColorChangerPrefab, ColorChangerLevel, x_offset, ColorChangerStartDistant, ColorChangerSignUsed,
              [this](eng::Object& block) {
                  // Each new block with a ColorChanger is given this component's
                  // cubeAdderController; blocks without one are left as they are.
                  if (ColorChanger* changer = block.Get<ColorChanger>()) changer->cubeAdderController = cubeAdderController;
              });
    StartSequence(ResetTimer(PowerUp::ColorChanger, ColorChangerFillImage));
    SetFill(ColorChangerFillImage, 0);
    ActiveChangeColor = false;
    ResetGreenArea();
    SetGreenArea();
}

void PowerUpController::OnClick_BombBtn(float x_offset) {
    if (!ActiveBomb || RaceHasEnded()) return;
    SetInteractable(BombBtn, false);
    // Started before the bomb exists, which works because BombExplosion waits BombDelay before it
    // reads Bomb. Without a BombPrefab the zone and the sound still come, but no explosion effect.
    StartSequence(BombExplosion(x_offset));
    if (BombPrefab)
        Bomb = &eng::World::Current().Instantiate(BombPrefab, {x_offset, BombHeight, PlayerZ() + ZoneStart},
                                                  eng::CopyRotation::None, EnvironmentParent);
    StartSequence(ResetTimer(PowerUp::Bomb, BombFillImage));
    SetFill(BombFillImage, 0);
    ActiveBomb = false;
    ResetGreenArea();
    SetGreenArea();
}

eng::Sequence PowerUpController::BombExplosion(float x_offset) {
    co_await eng::Wait(BombDelay);
    // PlaceZone reads PlayerPos now, after the delay, so the blocks are measured from where it
    // stands at this moment and not at the press.
    PlaceZone(BombAreaPrefab, BombAreaLevel, x_offset, BombAreaStartDistant, BombSignUsed, [](eng::Object&) {});
    ExplosionOfBomb();
}

void PowerUpController::ExplosionOfBomb() {
    Play(ExplosionClip);
    eng::Object* bomb = Bomb.Get();
    if (ExplosionPrefab && bomb) {
        // The effect takes the bomb's position, so it has to be made before the bomb is removed.
        eng::Object& explosion = eng::World::Current().Instantiate(ExplosionPrefab, bomb->Position(),
                                                                   eng::CopyRotation::None, EnvironmentParent);
        eng::World::Remove(&explosion, ExplosionLifetime);
    }
    if (bomb) eng::World::Remove(bomb);
    Bomb.Reset();
}

// ---- previews -------------------------------------------------------------------------------------

void PowerUpController::ResetGreenArea() {
    // Hides every area and sign, ready or not. Attacks of equal level share one area, so a single
    // attack's area can't just be switched off: everything is hidden and SetGreenArea shows again
    // what is still needed.
    for (eng::Object* area : GreenAreas) Show(area, false);
    Show(BombSign, false);
    Show(StoneSign, false);
    Show(ColorChangerSign, false);
}

void PowerUpController::ShowPreview(eng::Object* sign, int level) {
    // A level without an entry in GreenAreas shows no area, but its sign is still placed.
    if (level >= 0 && static_cast<size_t>(level) < GreenAreas.size()) Show(GreenAreas[static_cast<size_t>(level)], true);
    if (!sign) return;
    eng::Vec3 at = sign->Position();
    // Only z changes; the sign keeps its x and y. Level 1 gives 20.4 beyond PlayerPos, and each
    // further level adds 6.
    at.z = PlayerZ() + SignStart + (BlockSpacing * static_cast<float>(level) - BlockSpacing);
    sign->SetPosition(at);
    sign->SetActive(true);
}

void PowerUpController::SetGreenArea() {
    // This only shows things, so callers hide the old previews with ResetGreenArea first. Entry 0
    // is common to all three attacks and needs just one of them ready.
    if ((ActiveStones || ActiveChangeColor || ActiveBomb) && !GreenAreas.empty()) Show(GreenAreas[0], true);
    if (ActiveStones) ShowPreview(StoneSign, StoneLevel);
    if (ActiveChangeColor) ShowPreview(ColorChangerSign, ColorChangerLevel);
    if (ActiveBomb) ShowPreview(BombSign, BombAreaLevel);
}

// ---- stones ---------------------------------------------------------------------------------------

void PowerUpController::OnColliderEnterStones() {
    // Only the first open contact plays the skid and slows the track. With two overlapping
    // contacts the count goes 1, 2, 1, 0, and the speed stays at 0.3 until the last exit.
    if (StonesGPCounter3 == 0) {
        Play(SkidClip);
        CameraController3::SpeedRatio = StonesSpeedRatio;
    }
    StonesGPCounter3 += 1;
}

void PowerUpController::OnColliderExitStones() {
    // Held at 0: an exit that no enter counted is not carried over to the next stones.
    if (StonesGPCounter3 <= 0) {
        StonesGPCounter3 = 0;
        return;
    }
    StonesGPCounter3 -= 1;
    // Back to full speed only when the last contact closes. The early return above leaves
    // SpeedRatio untouched.
    if (StonesGPCounter3 == 0) CameraController3::SpeedRatio = 1.0f;
}

}  // namespace swapline
