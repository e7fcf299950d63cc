/*
 * Picks what to remove when an object leaves the trigger, by tag and position; null means it
 * stays.
 */
#include "versus/Collector2.h"

#include "platform/Object.h"

namespace swapline {

static_assert(Collector2::StaticClassName == PlayerSide::Names::Collector);
template class CollectorOf<PlayerSide>;

eng::Object* Collector2::LeftBehind(eng::Object& left) const {
    // Decided before the position test, so with CanDestroyAll set an untagged object goes even
    // when it leaves toward the front.
    if (left.CompareTag("Untagged")) return CanDestroyAll ? &left : nullptr;
    // Without a reference point everything counts as behind.
    const bool behind = !OtherCollider || left.Position().z <= OtherCollider->Position().z;
    if (!behind) return nullptr;
    if (left.CompareTag("Blue Line") || left.CompareTag("Red Line") || left.CompareTag("Passed")) {
        eng::Object* parent = left.Parent();
        return parent && parent->CompareTag("LineGPs") ? parent : &left;
    }
    if (left.CompareTag("Ground") || left.CompareTag("Color Changer") || left.CompareTag("Stones") ||
        left.CompareTag("Bomb Area"))
        return &left;
    return nullptr;
}

}  // namespace swapline
