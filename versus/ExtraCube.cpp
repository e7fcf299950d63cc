#include "versus/ExtraCube.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/Shape.h"
#include "platform/World.h"
#include "versus/RobotController.h"

namespace swapline {

namespace {

struct Mark {
    float Start = 0;  // where a runner's contact first meets it, along the track
    const eng::Object* Object = nullptr;
};

struct Marks {
    std::array<Mark, ExtraCube::MaxMarks> Items{};
    int Count = 0;
};

// Along the track, where a contact begins and ends.
float ContactStart(const eng::Object& o) {
    const eng::Collider* contact = o.Get<eng::Collider>();
    const float z = o.Position().z;
    return contact ? z + contact->Center.z - contact->Size.z / 2 : z;
}
float ContactEnd(const eng::Object& o) {
    const eng::Collider* contact = o.Get<eng::Collider>();
    const float z = o.Position().z;
    return contact ? z + contact->Center.z + contact->Size.z / 2 : z;
}

// The lines and markers of the track under `root` whose contacts begin between fromZ and toZ.
void Collect(const eng::Object& root, float trackX, float fromZ, float toZ, Marks& out) {
    for (const eng::Object* child : root.Children()) {
        const bool line = child->CompareTag("Red Line") || child->CompareTag("Blue Line");
        const bool marker = child->Get<RobotController>() != nullptr;
        if ((line || marker) && std::fabs(child->Position().x - trackX) <= ExtraCube::TrackReach &&
            out.Count < ExtraCube::MaxMarks) {
            const float start = ContactStart(*child);
            if (start > fromZ && start <= toZ) out.Items[static_cast<size_t>(out.Count++)] = {start, child};
        }
        Collect(*child, trackX, fromZ, toZ, out);
    }
}

bool Clear(const Marks& marks, float start) {
    for (int i = 0; i < marks.Count; ++i)
        if (std::fabs(marks.Items[static_cast<size_t>(i)].Start - start) < ExtraCube::Clearance) return false;
    return true;
}

// How far along the track the cube moves to stand clear of every mark: the nearest such place,
// ahead first; none within reach leaves it where it is.
float SettleShift(const Marks& marks, float start) {
    const int steps = static_cast<int>(ExtraCube::SettleReach / ExtraCube::SettleStep);
    for (int k = 0; k <= steps; ++k)
        for (const float sign : {1.0f, -1.0f}) {
            const float shift = sign * static_cast<float>(k) * ExtraCube::SettleStep;
            if (Clear(marks, start + shift)) return shift;
        }
    return 0;
}

bool ShownRed(const eng::Object* red) { return red && red->ActiveInHierarchy(); }

bool IsRed(const ExtraCube& cube, const eng::Object& slot, const eng::Object* red) {
    return cube.SlotIsRed ? cube.SlotIsRed(slot) : ShownRed(red);
}

}  // namespace

void ExtraCube::Start() {
    eng::Object& cube = Owner();
    if (!Track || !LeftSlot || !RightSlot || !State) return;
    // The runners' colours by lane now, and the pair's order.
    const bool leftSlotIsLeft = LeftSlot->Position().x <= RightSlot->Position().x;
    const std::array<bool, 2> slotRed{IsRed(*this, *LeftSlot, LeftRed), IsRed(*this, *RightSlot, RightRed)};
    std::array<bool, 2> red{slotRed[leftSlotIsLeft ? 0 : 1], slotRed[leftSlotIsLeft ? 1 : 0]};
    std::string order = State->Get();

    // What the runners' contacts have met already is in their colours and order.
    const float met = LeftRed ? ContactEnd(*LeftRed) : LeftSlot->Position().z;
    eng::Vec3 at = cube.Position();
    const float ownStart = ContactStart(cube);
    Marks marks;
    Collect(*Track, TrackX, met, ownStart + SettleReach + Clearance, marks);
    const float shift = SettleShift(marks, ownStart);
    if (shift != 0) {
        at.z += shift;
        cube.SetPosition(at);
    }
    std::sort(marks.Items.begin(), marks.Items.begin() + marks.Count,
              [](const Mark& a, const Mark& b) { return a.Start < b.Start; });
    for (int i = 0; i < marks.Count; ++i) {
        const Mark& mark = marks.Items[static_cast<size_t>(i)];
        if (mark.Start >= ownStart + shift) break;
        if (const auto* marker = mark.Object->Get<RobotController>()) {
            if (RobotController::NeedsChange(order, marker->Stete)) {
                std::swap(red[0], red[1]);
                std::swap(order[0], order[2]);
            }
        } else {
            red[mark.Object->Position().x < TrackX ? 0 : 1] = mark.Object->CompareTag("Red Line");
        }
    }
    const bool isRed = red[at.x < TrackX ? 0 : 1];
    cube.SetTag(isRed ? "Red Cube" : "Blue Cube");
    if (auto* shape = cube.Get<eng::Shape>()) {
        shape->Tint = isRed ? RedTint : BlueTint;
        shape->Symbol = isRed ? eng::ShapeSymbol::Circle : eng::ShapeSymbol::Cross;
    }
}

void ExtraCube::Update() {
    if (LeftSlot && Owner().Position().z < LeftSlot->Position().z - LeftBehind) eng::World::Remove(&Owner());
}

}  // namespace swapline
