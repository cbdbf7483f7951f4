/*
 * Keeps the tree of scene objects, in which each parent owns its children and a scene's root
 * stands at the top. `Detach` and `Adopt` move ownership between parents and keep the transform's
 * parent in step. A change of activity or parent ends in `RefreshActivity`, which first settles
 * the flags down the branch and then runs the behaviours' hooks. `DestroyNow` uses the same path
 * to disable a branch before its destroy hooks run.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Stage.h"

#include <algorithm>

namespace Corvane::Engine {
namespace {

int liveObjects = 0;

// Lists an object's own behaviours before those of its children. With `Skip`, an inactive object
// cuts off its whole branch, which is inactive too.
void CollectBehaviours(const SceneObject& object, Inactive inactive, std::vector<Behaviour*>& all)
{
    if (inactive == Inactive::Skip && !object.IsActive())
        return;
    for (const auto& behaviour : object.Behaviours())
        all.push_back(behaviour.get());
    for (int i = 0; i < object.ChildCount(); ++i)
        CollectBehaviours(object.Child(i), inactive, all);
}

}  // namespace

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName))
{
    ++liveObjects;
}

SceneObject::~SceneObject()
{
    EndLife();
    // Children go before this object's own behaviours, and both while its name and transform still
    // exist.
    _children.clear();
    _behaviours.clear();
    --liveObjects;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent)
{
    SceneObject& holder = parent ? *parent : Stage::Current().SceneTree().MainScene();
    SceneObject& object = holder.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    object.RefreshActivity();
    return object;
}

int SceneObject::LiveCount()
{
    return liveObjects;
}

void SceneObject::Destroy()
{
    Stage::Current().SceneTree().Condemn(*this);
}

void SceneObject::SurviveSceneLoads()
{
    // Climbs to the topmost object, so the whole branch moves and not just this part of it.
    if (Parent())
        Parent()->SurviveSceneLoads();
    else
        SetParent(&Stage::Current().SceneTree().LastingScene());
}

void SceneObject::SetActive(bool active)
{
    _isActiveSelf = active;
    RefreshActivity();
}

SceneObject* SceneObject::Parent() const
{
    // A scene root is hidden from callers: a top-level object answers null here although `_parent`
    // is set.
    return _parent && !_parent->_isSceneRoot ? _parent : nullptr;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep)
{
    // The walk starts at the new parent itself, so an object cannot be put under itself either. It
    // comes before any change, so a throw leaves the tree as it was.
    for (const SceneObject* above = parent; above; above = above->_parent)
        if (above == this)
            throw Error("'{}' cannot be its own ancestor", Path());
    // The pose and the holder are both taken before `Detach`, which clears the parent that they
    // depend on. A null `parent` means the root of the scene the object is in now.
    const Pose pose = transform.WorldPose();
    SceneObject& holder = parent ? *parent : SceneRoot();
    holder.Adopt(Detach());
    if (keep == Keep::WorldPose)
        transform.SetPose(pose);
    transform.SkipBlend();
    RefreshActivity();
}

std::vector<SceneObject*> SceneObject::Children() const
{
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.push_back(child.get());
    return children;
}

SceneObject& SceneObject::Child(int index) const
{
    return *At(_children, index);
}

int SceneObject::SiblingIndex() const
{
    const auto& siblings = Require(_parent)._children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    auto& siblings = Require(_parent)._children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    // The index counts places after the removal: in A, B, C, moving A to 1 gives B, A, C. An index
    // of 5 is clamped to 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
}

// Follows only the first child that matches each step. If the first "Arm" has no "Hand",
// "Arm/Hand" gives null even if a second "Arm" has one.
SceneObject* SceneObject::FindChild(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    for (const auto& child : _children)
        if (child->name == path.substr(0, slash))
            return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
    return nullptr;
}

std::string SceneObject::Path() const
{
    return Parent() ? Parent()->Path() + "/" + name : name;
}

std::string SceneObject::Place() const
{
    std::string step = name;
    if (_parent) {
        const auto& siblings = _parent->_children;
        const auto isNamesake = [&](const std::unique_ptr<SceneObject>& other) { return other->name == name; };
        // The number is the place among all siblings, counted from 1: Tree, Rock, Tree gives
        // "Tree#1", "Rock" and "Tree#3".
        if (name.empty() || std::ranges::count_if(siblings, isNamesake) > 1)
            step = fmt::format("{}#{}", name, SiblingIndex() + 1);
    }
    return Parent() ? Parent()->Place() + "/" + step : step;
}

const std::string& SceneObject::SceneName() const
{
    // Static because a reference to it is returned, for an object that is in no scene.
    static const std::string outside;
    const SceneObject* top = this;
    while (top->_parent)
        top = top->_parent;
    return top->_isSceneRoot ? top->name : outside;
}

Behaviour& SceneObject::Add(std::unique_ptr<Behaviour> behaviour)
{
    Behaviour& added = *_behaviours.emplace_back(std::move(behaviour));
    // The owner is set before the hooks, which may ask for it. On an inactive object neither call
    // runs a hook, and `RefreshActivity` makes up for it later.
    added._object = this;
    added.EnsureCreated();
    added.RefreshEnabled();
    return added;
}

std::vector<Behaviour*> SceneObject::BehavioursBelow(Inactive inactive) const
{
    std::vector<Behaviour*> all;
    CollectBehaviours(*this, inactive, all);
    return all;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child)
{
    child->_parent = this;
    // Top-level objects get no parent transform, so a scene root's own transform has no effect on
    // them.
    child->transform._parent = _isSceneRoot ? nullptr : &transform;
    child->transform.Touch();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach()
{
    const auto place = Require(_parent)._children.begin() + SiblingIndex();
    // The pointer is moved out before the erase, which would otherwise delete this object. The
    // caller now owns it.
    std::unique_ptr<SceneObject> self = std::move(*place);
    _parent->_children.erase(place);
    _parent = nullptr;
    transform._parent = nullptr;
    return self;
}

SceneObject& SceneObject::SceneRoot()
{
    return _isSceneRoot ? *this : Require(_parent).SceneRoot();
}

void SceneObject::RefreshActivity()
{
    // All flags are settled before any hook runs, and a hook may change them again.
    std::vector<Ref<Behaviour>> affected;
    SpreadActivity(affected);
    // A stable sort keeps parents before children where the orders are equal.
    std::ranges::stable_sort(affected, {}, [](const Ref<Behaviour>& each) { return each->ExecutionOrder(); });
    // The whole branch is created before any of it is enabled, so an `OnEnable` can count on the
    // `OnCreate` of the others. `RefreshEnabled` reads the flags afresh, so it follows changes
    // made by earlier hooks.
    for (const Ref<Behaviour>& behaviour : affected)
        behaviour->EnsureCreated();
    for (const Ref<Behaviour>& behaviour : affected)
        behaviour->RefreshEnabled();
}

void SceneObject::SpreadActivity(std::vector<Ref<Behaviour>>& affected)
{
    // Without a parent only a scene root can be active, so a detached object never is.
    const bool active = _isActiveSelf && !_isDying && (_parent ? _parent->_isActive : _isSceneRoot);
    // Children depend on their own flags and on this one, so if it has not changed the branch
    // below needs no visit.
    if (active == _isActive)
        return;
    _isActive = active;
    for (const auto& behaviour : _behaviours) {
        affected.emplace_back(*behaviour);
        if (!active)
            behaviour->StopAllRoutines();
    }
    for (const auto& child : _children)
        child->SpreadActivity(affected);
}

/// The hooks run while the whole subtree still stands. The owner lets go of it afterwards.
void SceneObject::DestroyNow()
{
    // A dying object counts as inactive, so the live behaviours of the branch get `OnDisable`
    // before the first `OnDestroy`.
    _isDying = true;
    RefreshActivity();
    // Inactive ones are included, as they may have been created earlier; `Retire` passes over the
    // hook for those that were not.
    for (Behaviour* behaviour : BehavioursBelow(Inactive::Include))
        behaviour->Retire();
}

}  // namespace Corvane::Engine
