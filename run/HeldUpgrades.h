#pragma once
// The shields and extra hearts a run holds: the saved counts ("ShildNum", "ExteaHeartsNum") less
// what the run has spent that the disk has not kept. Every reader in a run reads them here (the cube
// handlers' shield test, the hearts' frame check, the icons), so a spend takes effect in the run at
// once whether or not its write lands: on a full disk one shield does not absorb every wrong cube.
//
// What it must guarantee:
// - A spend writes the count now held less one. Kept, the run owes nothing; refused (the store logs
//   it), the run owes that spend and plays on with the spent count.
// - What is owed is written with the next spend of the same key, which writes the whole count, and
//   with the run's last write (the results; a race's ending), so the panel that reports that write
//   says whether the run's progress was kept.
// - A change of the saved count meanwhile (a fight's reward) shows at once; a count never reads
//   below 0.
// - What is owed is forgotten when the next run's scene loads: a spend the disk never kept is not
//   spent beyond its run.
// Both sides of a race hold one set, on the side named by Side::UpgradesSide; the single run holds
// its own. The counts owed are class-wide fields of that side's SceneManager (SideFields).

#include <algorithm>
#include <string_view>

#include "platform/ClassField.h"
#include "run/SideFields.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"

namespace swapline {

template <class Side>
class HeldUpgrades {
public:
    static int Shields() { return Held(keys::ShildNum, Owed().UnsavedShields); }
    static int ExtraHearts() { return Held(keys::ExteaHeartsNum, Owed().UnsavedExtraHearts); }

    // One fewer held, at once; false when the disk refused to keep it. Nothing when none is held.
    static bool SpendShield() { return Spend(keys::ShildNum, Owed().UnsavedShields); }
    static bool SpendExtraHeart() { return Spend(keys::ExteaHeartsNum, Owed().UnsavedExtraHearts); }

    // The run's last write, with the counts held where the run owes a spend, as one transaction;
    // true when all of it was kept (then nothing is owed). An empty write keeps nothing and is true.
    [[nodiscard]] static bool Commit(PrefsStore::Transaction& write) {
        auto& owed = Owed();
        if (owed.UnsavedShields > 0) write.SetInt(keys::ShildNum, Shields());
        if (owed.UnsavedExtraHearts > 0) write.SetInt(keys::ExteaHeartsNum, ExtraHearts());
        if (write.Empty()) return true;
        if (!write.Commit()) return false;
        Forget();
        return true;
    }

    // Owes nothing: the start of a run's scene.
    static void Forget() {
        Owed().UnsavedShields = 0;
        Owed().UnsavedExtraHearts = 0;
    }

private:
    static auto& Owed() { return SideFields<typename Side::UpgradesSide>::Instance.SceneManager; }

    static int Held(std::string_view key, int owed) { return std::max(Prefs().GetInt(key) - owed, 0); }

    static bool Spend(std::string_view key, eng::ClassField<int>& owed) {
        const int held = Held(key, owed);
        if (held <= 0) return true;
        if (Prefs().SetInt(key, held - 1)) {
            owed = 0;  // the whole count is on disk
            return true;
        }
        owed += 1;
        return false;
    }
};

}  // namespace swapline
