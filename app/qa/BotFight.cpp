/*
 * Plays the fight at the bar by pressing its two end buttons in pairs, one step at a time. Each
 * Step measures the bar afresh from the scene, then either follows the open volley or decides
 * whether to start one. A volley opens once its first press is accepted and stays in volley_
 * between steps until the second press is due or the first fire is gone. Waiting costs one frame
 * and a press one or two, so the caller regains control quickly. Find must run before ButtonsDrawn
 * can answer for the present scene.
 */
#include "app/qa/BotFight.h"

#include <cmath>
#include <string_view>

#include "platform/Object.h"
#include "platform/Shape.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace swapline::qa {

namespace {

// The scene's contract: the fight buttons' binding, the bar's names and the fires' tag.
constexpr const char* FireBinding = "OrangeFight.PlayerFire";
// The index is the end's number throughout: in buttons_, in Bar::Ends and in Volley::Second.
constexpr const char* FireArgs[2] = {"0", "1"};
constexpr std::string_view BarName = "FightBarGP";
constexpr std::string_view PlankName = "FightBarBase";
constexpr std::string_view CubePrefix = "Fight Cube";
constexpr std::string_view FireTag = "Fire";

// The count in LookAtBar and the walk in CubeAlong both use this test, so an index drawn below the
// count finds its cube.
bool IsCube(const eng::Object& o) {
    return o.Name().starts_with(CubePrefix) && o.ActiveSelf() && !o.IsRemoving();
}

}  // namespace

void BotFight::Find(const std::vector<eng::Button*>& buttons) {
    for (eng::Handle<eng::Button>& button : buttons_) button.Reset();
    for (eng::Button* button : buttons)
        for (size_t end = 0; end < 2; ++end)
            if (button->HasBinding(FireBinding, FireArgs[end])) buttons_[end] = button;
    // An open volley and its pause belong to the bar seen before, so both are dropped with the old
    // buttons.
    Forget();
    nextVolleyAt_ = 0;
}

void BotFight::Forget() { volley_ = Volley{}; }

// Both ends are required, since a volley needs one press from each; a button that was not found or
// no longer exists counts as not drawn.
bool BotFight::ButtonsDrawn() const {
    for (const eng::Handle<eng::Button>& handle : buttons_) {
        const eng::Button* button = handle.Get();
        if (!button || !eng::IsDrawn(button->Owner()) || !button->Interactable || !button->Enabled())
            return false;
    }
    return true;
}

// ---- looking --------------------------------------------------------------------------------------

BotFight::Bar BotFight::LookAtBar(eng::World& world) const {
    // Seen stays false unless a plank with a shape is found, and Step reads Ends only after
    // checking it.
    Bar bar;
    const eng::Object* root = world.Find(BarName);
    if (!root) return bar;
    for (const eng::Object* child : root->Children()) {
        if (IsCube(*child)) ++bar.Cubes;
        if (child->Name() != PlankName) continue;
        const auto* shape = child->Get<eng::Shape>();
        if (!shape) continue;
        // The fires leave from the plank's two ends: the far one lies farther along the track.
        const float middle = child->Position().z;
        // The size is scaled to world units first: size 8 at scale 0.5 with its middle at 30 gives
        // ends at 32 and 28.
        const float half = shape->Size.z * child->LossyScale().z / 2;
        bar.Ends = {middle + half, middle - half};
        bar.Seen = true;
    }
    return bar;
}

// The place along the track of the nth unbroken cube.
float BotFight::CubeAlong(eng::World& world, int nth) const {
    // nth falls only when a cube is passed, so other children don't shift the count: 1 skips one
    // cube and returns the second.
    const eng::Object* root = world.Find(BarName);
    if (root)
        for (const eng::Object* child : root->Children())
            if (IsCube(*child) && nth-- == 0) return child->Position().z;
    return 0;
}

// Looks at root objects only; null when no fire is there, and at equal distance the earlier root
// wins.
eng::Object* BotFight::FireNearest(eng::World& world, float z) const {
    eng::Object* nearest = nullptr;
    float best = 0;
    for (eng::Object* root : world.Roots()) {
        if (root->Tag() != FireTag || !root->ActiveSelf() || root->IsRemoving()) continue;
        const float distance = std::fabs(root->Position().z - z);
        if (!nearest || distance < best) {
            nearest = root;
            best = distance;
        }
    }
    return nearest;
}

bool BotFight::FireInSight(eng::World& world) const {
    for (const eng::Object* root : world.Roots())
        if (root->Tag() == FireTag && root->ActiveSelf() && !root->IsRemoving()) return true;
    return false;
}

// ---- acting ---------------------------------------------------------------------------------------

Result BotFight::WaitFrame(GameDriver& driver, int64_t& framesRun) {
    Result r = driver.Frames(1);
    framesRun = r ? 1 : 0;
    return r;
}

Result BotFight::Press(GameDriver& driver, int end, int64_t maxFrames, int64_t& framesRun, bool& pressed) {
    pressed = false;
    Result r = driver.BeginPress(FireBinding, FireArgs[end]);
    if (!r) {
        // A refused press still lets a frame run, so the game moves on before the next try; only a
        // quitting game is passed up as a failure.
        if (driver.App().QuitRequested()) return r;
        return WaitFrame(driver, framesRun);
    }
    // The fire leaves as the finger comes down; the lift waits for the next step when this one has
    // no frame left for it.
    ++tally_.Fires;
    pressed = true;
    framesRun = 1;
    if (maxFrames < 2) return r;
    r = driver.EndTap();
    if (r) framesRun = 2;
    return r;
}

Result BotFight::Step(GameDriver& driver, eng::RandomGenerator& random, double skill, int64_t maxFrames,
                      int64_t& framesRun) {
    eng::World& world = driver.App().GetWorld();
    const double now = driver.App().Timing().Game;
    const Bar bar = LookAtBar(world);
    if (!bar.Seen) return WaitFrame(driver, framesRun);

    if (volley_.Open) {
        // Second names the end still to fire, so 1 - Second is the end the first fire left from.
        const float otherEnd = bar.Ends[static_cast<size_t>(volley_.Second)];
        if (!volley_.FirstFire.Get())
            volley_.FirstFire = FireNearest(world, bar.Ends[static_cast<size_t>(1 - volley_.Second)]);
        const eng::Object* first = volley_.FirstFire.Get();
        if (!first || first->IsRemoving()) {
            // Gone before its partner left (the fight ended under it): the volley is over.
            Forget();
            return WaitFrame(driver, framesRun);
        }
        const float place = first->Position().z;
        bool fireNow = false;
        if (volley_.Aimed) {
            // The meeting point now and, from how far the fire moved in the last step, in the next.
            const float meeting = (place + otherEnd) / 2;
            // A move needs two looks, so an aimed volley never fires its second on the first look.
            const float move = volley_.SeenOnce ? place - volley_.LastSeen : 0;
            const float nextMeeting = meeting + move / 2;
            // With equal speeds the fires meet halfway between the first one and the other end.
            // Other end 10, target 7, 0.5 a step: at 3.5 the meeting is 6.75 and the next 7, so it
            // waits; at 4 it is 7 against 7.25, so it fires.
            fireNow = volley_.SeenOnce &&
                      std::fabs(meeting - volley_.Target) <= std::fabs(nextMeeting - volley_.Target);
        } else {
            fireNow = now >= volley_.SecondAt;
        }
        volley_.LastSeen = place;
        volley_.SeenOnce = true;
        if (!fireNow) return WaitFrame(driver, framesRun);
        const int end = volley_.Second;
        // Closed before the press, so the pause starts even if the press is refused.
        Forget();
        nextVolleyAt_ = now + VolleyPause;
        bool pressed = false;
        return Press(driver, end, maxFrames, framesRun, pressed);
    }

    // A leftover fire could be taken for the new volley's first one, and the cube check keeps the
    // draw below from an empty range.
    if (now < nextVolleyAt_ || bar.Cubes == 0 || FireInSight(world)) return WaitFrame(driver, framesRun);
    const float target = CubeAlong(world, random.RangeInclusive(0, bar.Cubes - 1));
    const float middle = (bar.Ends[FarEnd] + bar.Ends[NearEnd]) / 2;
    // The first fire comes from the end farther from the target.
    const int first = target > middle ? NearEnd : FarEnd;
    const bool aimed = random.Value01() < skill;
    // Drawn for aimed volleys too, so each attempt takes the same draws from the generator.
    const double secondAt = now + random.RangeFloat(0, VolleyGapMax);
    bool pressed = false;
    Result r = Press(driver, first, maxFrames, framesRun, pressed);
    if (!r || !pressed) return r;  // refused: the next step looks again
    volley_.Open = true;
    volley_.Second = 1 - first;
    volley_.Target = target;
    volley_.Aimed = aimed;
    volley_.SecondAt = secondAt;
    ++tally_.Volleys;
    if (!aimed) ++tally_.Mistimed;
    return r;
}

}  // namespace swapline::qa
