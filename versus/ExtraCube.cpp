#include "versus/ExtraCube.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "platform/Object.h"
#include "platform/Shape.h"
#include "platform/World.h"
#include "versus/RobotController.h"

namespace swapline {

namespace {

struct Mark {
    float Z = 0;
    const eng::Object* Object = nullptr;
};

struct Marks {
    std::array<Mark, ExtraCube::MaxMarks> Items{};
    int Count = 0;
};

// The lines and markers of the track between the pair and the cube, under `root`.
void Collect(const eng::Object& root, float trackX, float fromZ, float toZ, Marks& out) {
    for (const eng::Object* child : root.Children()) {
        const eng::Vec3 at = child->Position();
        const bool line = child->CompareTag("Red Line") || child->CompareTag("Blue Line");
        const bool marker = child->Get<RobotController>() != nullptr;
        const float until = marker ? toZ - ExtraCube::MarkerLead : toZ + ExtraCube::LineReach;
        if ((line || marker) && std::fabs(at.x - trackX) <= ExtraCube::TrackReach && at.z > fromZ && at.z <= until &&
            out.Count < ExtraCube::MaxMarks)
            out.Items[static_cast<size_t>(out.Count++)] = {at.z, child};
        Collect(*child, trackX, fromZ, toZ, out);
    }
}

bool ShownRed(const eng::Object* red) { return red && red->ActiveInHierarchy(); }

}  // namespace

void ExtraCube::Start() {
    eng::Object& cube = Owner();
    if (!Track || !LeftSlot || !RightSlot || !State) return;
    // The runners' colours by lane now, and the pair's order.
    const bool leftSlotIsLeft = LeftSlot->Position().x <= RightSlot->Position().x;
    std::array<bool, 2> red{ShownRed(leftSlotIsLeft ? LeftRed : RightRed),
                            ShownRed(leftSlotIsLeft ? RightRed : LeftRed)};
    std::string order = State->Get();

    Marks marks;
    const eng::Vec3 at = cube.Position();
    Collect(*Track, TrackX, LeftSlot->Position().z, at.z, marks);
    std::sort(marks.Items.begin(), marks.Items.begin() + marks.Count,
              [](const Mark& a, const Mark& b) { return a.Z < b.Z; });
    for (int i = 0; i < marks.Count; ++i) {
        const eng::Object& mark = *marks.Items[static_cast<size_t>(i)].Object;
        if (const auto* marker = mark.Get<RobotController>()) {
            if (RobotController::NeedsChange(order, marker->Stete)) {
                std::swap(red[0], red[1]);
                std::swap(order[0], order[2]);
            }
        } else {
            red[mark.Position().x < TrackX ? 0 : 1] = mark.CompareTag("Red Line");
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
