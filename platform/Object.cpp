/*
 * Keeps an object's place in the hierarchy and the two states derived from it: whether it is
 * shown, and its world matrix. Shown state is pushed down at once when an active flag or a parent
 * changes. Matrices are lazy: a change marks the object and its descendants dirty, and WorldMatrix
 * rebuilds on the next read. A clean object with a parent is listed in that parent's
 * cleanChildren_, and its ancestors are clean too; the dirty walk relies on both. The World is
 * told of changes in shown state, parent and collider placement.
 */
#include "platform/Object.h"

#include <algorithm>

#include "platform/World.h"

namespace eng {

Object::Object(World& world, std::string_view name, ObjectId id) : world_(&world), id_(id), name_(name) {}

Object::~Object() = default;

void Object::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    RefreshShown();
    // Comes after RefreshShown because it reads the refreshed state: an object activated under a
    // hidden parent wakes nothing.
    if (active) OnShownChanged();
}

void Object::RefreshShown() {
    bool shown = active_ && (!parent_ || parent_->shown_);
    // The descendants follow from this object's state, so an unchanged state ends the walk.
    if (shown == shown_) return;
    // Set before the children are visited, since each of them reads its parent's shown_.
    shown_ = shown;
    world_->ShownChanged(*this);
    for (Object* child : children_) child->RefreshShown();
}

void Object::OnShownChanged() {
    if (ActiveInHierarchy()) world_->AwakeSubtree(*this);
}

void Object::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    LocalChanged();
}

void Object::SetLocalEulerAngles(Vec3 degrees) {
    localEuler_ = degrees;
    localRotation_ = Quat::FromEuler(degrees);
    LocalChanged();
}

void Object::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    LocalChanged();
}

void Object::LocalChanged() {
    MarkTransformDirty();
    if (colliders_ > 0) world_->TransformChanged(*this, false);
}

void Object::MarkTransformDirty() {
    // A dirty object's descendants are dirty too, so the walk can stop early.
    if (worldDirty_) return;
    worldDirty_ = true;
    // Done while cleanAt_ still names this object's slot in the parent's list.
    if (parent_) LeaveCleanList();
    MarkChildrenDirty();
}

// Ends only because listed children are clean: a dirty one would return early without leaving the
// list, and the loop would never finish.
void Object::MarkChildrenDirty() {
    while (!cleanChildren_.empty()) cleanChildren_.back()->MarkTransformDirty();  // each leaves the list
}

// Constant-time removal: the last entry fills the gap. When A leaves [A, B, C], C moves to slot 0
// and its cleanAt_ becomes 0. Call it only for a listed object.
void Object::LeaveCleanList() const {
    ObjectList& list = parent_->cleanChildren_;
    Object* last = list.back();
    list[cleanAt_] = last;
    last->cleanAt_ = cleanAt_;
    list.pop_back();
}

const Mat4& Object::WorldMatrix() const {
    if (worldDirty_) {
        Mat4 local = Mat4::Trs(localPosition_, localRotation_, localScale_);
        // Reading the parent's matrix first cleans every ancestor, so no clean object sits below a
        // dirty one.
        worldMatrix_ = parent_ ? parent_->WorldMatrix() * local : local;
        worldDirty_ = false;
        if (parent_) {
            cleanAt_ = static_cast<uint32_t>(parent_->cleanChildren_.size());
            parent_->cleanChildren_.push_back(const_cast<Object*>(this));
        }
    }
    return worldMatrix_;
}

Quat Object::Rotation() const {
    Quat r = localRotation_;
    for (const Object* p = parent_; p; p = p->parent_) r = p->localRotation_ * r;
    return r;
}

// Multiplies the scales axis by axis and ignores rotations between the levels.
Vec3 Object::LossyScale() const {
    Vec3 s = localScale_;
    for (const Object* p = parent_; p; p = p->parent_) s = Vec3::Scale(p->localScale_, s);
    return s;
}

// A zero scale has no inverse; that axis gives 0 rather than infinity or NaN.
static Vec3 SafeDivide(Vec3 a, Vec3 b) {
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

void Object::SetPosition(Vec3 worldPosition) {
    if (!parent_) {
        SetLocalPosition(worldPosition);
        return;
    }
    // Undoes the parent's translation, then rotation, then scale. Under an unrotated parent at x =
    // 10 with scale 2, world x = 16 gives 6, then local x = 3.
    Vec3 relative = parent_->Rotation().Inverse().Rotate(worldPosition - parent_->Position());
    SetLocalPosition(SafeDivide(relative, parent_->LossyScale()));
}

void Object::SetRotation(Quat worldRotation) {
    Quat local = parent_ ? parent_->Rotation().Inverse() * worldRotation : worldRotation;
    localEuler_ = local.ToEuler();
    // Stored directly rather than rebuilt from the angles, which would add rounding.
    localRotation_ = local;
    LocalChanged();
}

void Object::RotateAround(Vec3 worldAxis, float degrees) { SetRotation(Quat::AxisAngle(worldAxis, degrees) * Rotation()); }

void Object::SetParent(Object* parent, bool keepWorldTransform) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsDescendantOf(this)) return;  // would make a cycle
    // The world values must be read before unlinking, while the old parents still determine them.
    Vec3 worldPosition = Position();
    Quat worldRotation = Rotation();
    Vec3 worldScale = LossyScale();
    bool wasShown = ActiveInHierarchy();

    auto& siblings = parent_ ? parent_->children_ : world_->roots_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Must run before parent_ changes, as it edits the old parent's list.
    if (parent_ && !worldDirty_) LeaveCleanList();
    parent_ = parent;
    (parent_ ? parent_->children_ : world_->roots_).push_back(this);
    RefreshShown();
    // Put under an object on its way out, it goes with it.
    if (parent_ && parent_->removing_) world_->MarkRemoving(*this);
    // Under another parent, this object and every descendant are placed anew.
    worldDirty_ = true;
    // Called directly because MarkTransformDirty would look for this object in the new parent's
    // clean list, where it is not entered yet.
    MarkChildrenDirty();
    world_->TransformChanged(*this, true);

    if (keepWorldTransform) {
        SetRotation(worldRotation);
        SetLocalScale(parent_ ? SafeDivide(worldScale, parent_->LossyScale()) : worldScale);
        SetPosition(worldPosition);
    }
    // Only a move from hidden to shown wakes the subtree; one that was already shown is left
    // alone.
    if (!wasShown) OnShownChanged();
}

bool Object::IsDescendantOf(const Object* ancestor) const {
    for (const Object* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

Object* Object::FindChild(std::string_view name) const {
    for (Object* child : children_) {
        if (child->name_ == name) return child;
        if (Object* deeper = child->FindChild(name)) return deeper;
    }
    return nullptr;
}

void Object::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    // Taken before the move below empties the pointer; the component stays at this address when
    // the list grows.
    Component* raw = component.get();
    components_.push_back(std::move(component));
    world_->Register(raw);
}

namespace detail {
Object* ResolveObject(ObjectId id) { return World::Current().Resolve(id); }
ObjectId IdOf(const Object* object) { return object->Id(); }
ObjectId IdOfOwner(const Component* component) { return component->Owner().Id(); }
}  // namespace detail

}  // namespace eng
