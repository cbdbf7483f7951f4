#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Engine {

class Behaviour;

enum class Inactive { Skip, Include };

/// A node of a scene's tree. It owns its children and its behaviours.
class SceneObject final : public Mortal {
public:
    enum class Keep { LocalPose, WorldPose };

    std::string name;
    std::string tag;
    int layer = 0;
    Transform transform;

    /// A new, active object: under `parent`, or else in the scene that was last loaded singly.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    static int LiveCount();
    ~SceneObject() override;

    /// Takes effect, with the children, at the end of the frame.
    void Destroy();
    /// The object, with the topmost object above it, outlives its scene.
    void SurviveSceneLoads();

    bool IsActiveSelf() const { return _isActiveSelf; }
    /// It and all above it are active.
    bool IsActive() const { return _isActive; }
    void SetActive(bool active);

    /// Null for a topmost object.
    SceneObject* Parent() const;
    void SetParent(SceneObject* parent, Keep keep = Keep::LocalPose);
    /// A copy, so the tree may change while it is walked.
    std::vector<SceneObject*> Children() const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// By a path of names, such as "Panel/Title". Null when there is none.
    SceneObject* FindChild(std::string_view path) const;
    /// The names from the top down, for messages.
    std::string Path() const;
    /// The same, told apart from its namesakes: a step whose name a sibling shares, or that has none, carries its place
    /// among its siblings from 1, as "Course/Road#3/Piece".
    std::string Place() const;
    /// Of the scene that holds it: "Name" for the document "Scenes/Name.json". Empty outside a scene.
    const std::string& SceneName() const;

    /// On an active object its creation and enable hooks run at once.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Add(std::unique_ptr<Behaviour>(new T(std::forward<Args>(args)...))));
    }
    Behaviour& Add(std::unique_ptr<Behaviour> behaviour);
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return _behaviours; }

    /// The first behaviour that is a `T`; null when there is none.
    template <class T>
    T* Find() const
    {
        for (const auto& behaviour : _behaviours)
            if (T* found = dynamic_cast<T*>(behaviour.get()))
                return found;
        return nullptr;
    }

    /// As `Find`, but throws the null-reference error.
    template <class T>
    T& Get() const
    {
        return *Ref<T>(Find<T>());
    }

    template <class T>
    T& FindOrAdd()
    {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    /// Here, or on the nearest object above.
    template <class T>
    T* FindAbove() const
    {
        T* found = Find<T>();
        return found || !Parent() ? found : Parent()->FindAbove<T>();
    }

    /// Here and below, in document order.
    template <class T>
    std::vector<T*> FindAllBelow(Inactive inactive = Inactive::Skip) const
    {
        std::vector<T*> all;
        for (Behaviour* behaviour : BehavioursBelow(inactive))
            if (T* found = dynamic_cast<T*>(behaviour))
                all.push_back(found);
        return all;
    }

    template <class T>
    T* FindBelow(Inactive inactive = Inactive::Skip) const
    {
        const std::vector<T*> all = FindAllBelow<T>(inactive);
        return all.empty() ? nullptr : all.front();
    }

    std::vector<Behaviour*> BehavioursBelow(Inactive inactive) const;

private:
    friend class ObjectBuilder;
    friend class SceneList;

    explicit SceneObject(std::string objectName);

    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    SceneObject& SceneRoot();
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Behaviour>>& affected);
    void DestroyNow();

    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Behaviour>> _behaviours;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isSceneRoot = false;  ///< The unseen parent of a scene's topmost objects.
    bool _isDying = false;
};

}  // namespace Corvane::Engine
