/*
 * Polls the shared ActiveTrees flag on each update, with two latches that put a single hide before
 * any show.
 */
#include "run/TreesActivation.h"

#include "platform/Object.h"
#include "run/OrangeFight.h"

namespace swapline {

namespace {
void ShowAll(const eng::ObjectList& trees, bool shown) {
    for (eng::Object* tree : trees)
        if (tree) tree->SetActive(shown);
}
}  // namespace

void TreesActivation::Update() {
    if (Once1 && !OrangeFight::ActiveTrees) {
        ShowAll(Trees, false);
        Once1 = false;
        Once2 = true;
    }
    // Nothing here clears Once2, so this repeats on each update while the flag holds.
    if (Once2 && OrangeFight::ActiveTrees) ShowAll(Trees, true);
}

}  // namespace swapline
