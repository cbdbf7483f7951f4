#pragma once

// How documents give the members that point at other things: references and events.

#include "engine/core/CallbackList.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

namespace Corvane::Engine {

/// Finds what the names in a document stand for, as seen from the object that is being read.
class DocumentLinks {
public:
    /// One call of an authored event.
    struct Call {
        Mortal* target;
        std::function<void(const void* eventArgument)> run;
    };

    virtual ~DocumentLinks() = default;

    /// Throws `DataError` when the name stands for nothing, or for several objects alike.
    virtual SceneObject& Resolve(std::string_view name) = 0;

    /// `eventArgument` is the shape of what the event passes, or null.
    std::vector<Call> ReadCalls(const Json& json, const Shape* eventArgument);

private:
    Call ReadCall(const Json& json, const Shape* eventArgument);
};

/// Authored as the name of the object, or of the object that has the behaviour.
template <class T>
struct ShapeFor<Ref<T>> : LinkShapeFor<Ref<T>> {
    static void Read(Ref<T>& reference, const Json& json, DocumentLinks* links)
    {
        reference = nullptr;
        if (json.IsNull())
            return;
        SceneObject& object = Require(links).Resolve(json.AsString());
        if constexpr (std::same_as<T, SceneObject>)
            reference = object;
        else if (!(reference = object.Find<T>()))
            throw DataError("'{}' has no {}", json.AsString(), ShortTypeName(typeid(T)));
    }
};

/// Authored as one call or a list of them: {"on": object, "call": "Type.Action", "with": argument}.
template <class... Argument>
    requires(sizeof...(Argument) <= 1)
struct ShapeFor<CallbackList<Argument...>> : LinkShapeFor<CallbackList<Argument...>> {
    static void Read(CallbackList<Argument...>& event, const Json& json, DocumentLinks* links)
    {
        const Shape* const shapes[] = {&ShapeOf<std::remove_cvref_t<Argument>>()..., nullptr};
        for (DocumentLinks::Call& call : Require(links).ReadCalls(json, shapes[0])) {
            event.Add(call.target, [run = std::move(call.run)](Argument... argument) {
                const void* const values[] = {&argument..., nullptr};
                run(values[0]);
            });
        }
    }
};

}  // namespace Corvane::Engine
