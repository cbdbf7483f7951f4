/*
 * Turns the calls that a document authors for an event into functions to run when the event fires.
 * For each call the object is resolved by name, then the action is sought on the object itself and
 * after that on its behaviours. Last the argument is settled: read now from "with", or left for
 * the event to pass. An unknown action or an unfit argument thus throws while the document is
 * read, not when the event fires.
 */
#include "engine/scene/documents/Links.h"

#include "engine/scene/Behaviour.h"

namespace Corvane::Engine {

/// Every object has this one action.
template <>
struct ShapeFor<SceneObject> {
    static const Shape& Get()
    {
        static const RecordShape shape = [] {
            RecordShape made{{Shape::Kind::Record}};
            Contract<SceneObject>(made).Action("SetActive", &SceneObject::SetActive);
            return made;
        }();
        return shape;
    }
};

namespace {

struct AuthoredCall {
    std::string on = ".";
    std::string call;
    Json with;

    static void Describe(Contract<AuthoredCall>& contract)
    {
        contract.Member("on", &AuthoredCall::on)
            .Member("call", &AuthoredCall::call)
            .Member("with", &AuthoredCall::with);
    }
};

struct BoundAction {
    Mortal* owner;
    void* record;
    const ActionShape* action;
};

// A type's own actions come before those of its base, so they hide base actions of the same name.
// `record` is converted at each step up, as a base may lie at another address within the object.
std::optional<BoundAction> FindAction(Mortal& owner, const RecordShape& shape, void* record, std::string_view name)
{
    for (const ActionShape& action : shape.actions)
        if (action.name == name)
            return BoundAction{&owner, record, &action};
    return shape.base ? FindAction(owner, *shape.base, shape.toBase(record), name) : std::nullopt;
}

BoundAction BindAction(SceneObject& object, const std::string& call)
{
    if (const auto own = FindAction(object, RecordShapeOf<SceneObject>(), &object, call))
        return *own;
    // "Door.Open" splits at 4 into "Door" and "Open". Without a dot, `npos + 1` wraps to 0 and
    // both halves are the whole call.
    const std::size_t dot = call.find('.');
    for (const auto& held : object.Behaviours()) {
        Behaviour& behaviour = *held;
        if (ShortTypeName(typeid(behaviour)) != call.substr(0, dot))
            continue;
        const RecordShape& shape = RecordShape::Of(typeid(behaviour));
        // The shape is that of the dynamic type, so it needs the address of the whole object, not
        // of its `Behaviour` part.
        if (const auto found = FindAction(behaviour, shape, dynamic_cast<void*>(&behaviour), call.substr(dot + 1)))
            return *found;
    }
    throw DataError("'{}' has no action {}", object.name, call);
}

}  // namespace

std::vector<DocumentLinks::Call> DocumentLinks::ReadCalls(const Json& json, const Shape* eventArgument)
{
    if (json.IsObject())
        return {ReadCall(json, eventArgument)};
    std::vector<Call> calls;
    for (const Json& each : json.AsArray())
        calls.push_back(ReadCall(each, eventArgument));
    return calls;
}

DocumentLinks::Call DocumentLinks::ReadCall(const Json& json, const Shape* eventArgument)
{
    const auto authored = FromJson<AuthoredCall>(json);
    const BoundAction bound = BindAction(Resolve(authored.on), authored.call);
    const Shape* parameter = bound.action->parameter ? &bound.action->parameter() : nullptr;

    std::shared_ptr<void> argument;
    if (parameter && !authored.with.IsNull()) {
        argument = bound.action->newArgument();
        ReadJson({argument.get(), parameter}, authored.with, JsonStyle::Authored, this);
    } else if (parameter ? parameter != eventArgument : !authored.with.IsNull()) {
        throw DataError("{} takes {} argument", authored.call, parameter ? "an" : "no");
    }
    // The function shares ownership of the argument, which therefore outlives this call and serves
    // every firing.
    return {bound.owner, [bound, argument](const void* passed) {
                bound.action->call(bound.record, argument ? argument.get() : passed);
            }};
}

}  // namespace Corvane::Engine
