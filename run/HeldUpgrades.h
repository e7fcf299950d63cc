#pragma once
// The shields and extra hearts a run holds: the saved counts ("ShildNum", "ExteaHeartsNum") less
// what the run has spent that the disk has not kept. Every reader in a run reads them here (the cube
// handlers' shield test, the hearts' frame check, the icons, the fight's prizes), so a spend takes
// effect in the run at once whether or not its write lands: on a full disk one shield does not
// absorb every wrong cube.
//
// What it must guarantee:
// - A spend writes the count now held less one. Kept, the run owes nothing; refused (the store logs
//   it), the run owes that spend and plays on with the spent count.
// - Every write of a count writes the whole count held, so the next spend or prize of the same key
//   pays what is owed once the disk takes it; so does the run's last write (the results; a race's
//   ending), and the panel that reports that write says whether the run's progress was kept.
// - A change of the saved count from elsewhere shows at once; a count never reads below 0.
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
#include "save/SaturatingAdd.h"

namespace swapline {

template <class Side>
class HeldUpgrades {
public:
    static int Shields() { return Count(keys::ShildNum); }
    static int ExtraHearts() { return Count(keys::ExteaHeartsNum); }
    // A saved count as the run holds it: the two above, any other key as saved.
    static int Count(std::string_view key) {
        const eng::ClassField<int>* owed = OwedFor(key);
        return std::max(Prefs().GetInt(key) - (owed ? owed->Get() : 0), 0);
    }

    // One fewer held, at once; false when the disk refused to keep it. Nothing when none is held.
    static bool SpendShield() { return Spend(keys::ShildNum); }
    static bool SpendExtraHeart() { return Spend(keys::ExteaHeartsNum); }
    // A prize: the count held plus `amount` (stopping at the 32-bit limit), written as the whole
    // count; false when the disk refused it, and then the count is as before.
    static bool Add(std::string_view key, int amount) {
        return Write(key, SaturatingAdd(Count(key), amount));
    }

    // The run's last write, with the counts held where the run owes a spend, as one transaction;
    // true when all of it was kept (then nothing is owed). An empty write keeps nothing and is true.
    [[nodiscard]] static bool Commit(PrefsStore::Transaction& write) {
        if (Owed().UnsavedShields > 0) write.SetInt(keys::ShildNum, Shields());
        if (Owed().UnsavedExtraHearts > 0) write.SetInt(keys::ExteaHeartsNum, ExtraHearts());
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
    static eng::ClassField<int>* OwedFor(std::string_view key) {
        if (key == keys::ShildNum) return &Owed().UnsavedShields;
        if (key == keys::ExteaHeartsNum) return &Owed().UnsavedExtraHearts;
        return nullptr;
    }

    static bool Spend(std::string_view key) {
        const int held = Count(key);
        if (held <= 0) return true;
        if (Write(key, held - 1)) return true;
        *OwedFor(key) += 1;
        return false;
    }
    // The whole count held; kept, nothing is owed for the key.
    static bool Write(std::string_view key, int count) {
        if (!Prefs().SetInt(key, count)) return false;
        if (eng::ClassField<int>* owed = OwedFor(key)) *owed = 0;
        return true;
    }
};

}  // namespace swapline
