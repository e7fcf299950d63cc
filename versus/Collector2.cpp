#include "versus/Collector2.h"

#include "platform/Object.h"
#include "versus/TrackPiece.h"

namespace swapline {

static_assert(Collector2::StaticClassName == PlayerSide::Names::Collector);
template class CollectorOf<PlayerSide>;

namespace {

bool IsLine(const eng::Object& object) {
    return object.CompareTag("Blue Line") || object.CompareTag("Red Line") || object.CompareTag("Passed");
}

// Whether the group still carries a line besides `line` that is not on its way out.
bool HasOtherLine(const eng::Object& group, const eng::Object& line) {
    for (const eng::Object* child : group.Children())
        if (child != &line && !child->IsRemoving() && IsLine(*child)) return true;
    return false;
}

}  // namespace

eng::Object* Collector2::LeftBehind(eng::Object& left) const {
    // The other side's objects wait for their own collector, however close they come.
    if (TrackPiece::SideOf(left) != GPNum) return nullptr;
    if (left.CompareTag("Untagged")) return CanDestroyAll ? &left : nullptr;
    const bool behind = !OtherCollider || left.Position().z <= OtherCollider->Position().z;
    if (!behind) return nullptr;
    if (IsLine(left)) {
        eng::Object* parent = left.Parent();
        if (parent && parent->CompareTag("LineGPs")) return parent;
        // A double group is shorter than the volume is deep, so when its last line leaves the
        // volume every row of it lies behind the pair: what the group still carries are cubes a
        // magnet pulled off the track and that missed the runners, which would swing by the pair
        // on their spring for good.
        if (parent && parent->CompareTag("6Line") && !HasOtherLine(*parent, left)) return parent;
        return &left;
    }
    if (left.CompareTag("Ground") || left.CompareTag("Color Changer") || left.CompareTag("Stones") ||
        left.CompareTag("Bomb Area"))
        return &left;
    return nullptr;
}

}  // namespace swapline
