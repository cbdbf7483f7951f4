#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "fuzz/Fuzz.h"
#include "support/Folders.h"

namespace Corvane::Testing {
namespace {

enum class Finish { Matte, Glossy };

void Describe(EnumContract<Finish>& contract)
{
    contract.Values({"Matte", "Glossy"});
}

/// A record inside a behaviour's field, held by pointer.
struct Coat {
    float depth = 1;
    std::optional<Vector3> tint;
    Finish finish = Finish::Matte;
    virtual ~Coat() = default;

    static void Describe(Contract<Coat>& contract)
    {
        contract.Name("Coat").Member("depth", &Coat::depth).Member("tint", &Coat::tint).Member("finish", &Coat::finish);
    }
};

/// Has a field of each kind that a document gives in a way of its own.
struct Probe final : Behaviour {
    Ref<SceneObject> object;
    std::vector<Ref<Probe>> others;
    std::shared_ptr<Template> made;
    Color color;
    Curve curve;
    CallbackList<> onPoke;
    std::string label;
    std::uint8_t count = 0;
    Quaternion turn;
    OrderedMap<Finish, int> coats;
    std::vector<std::shared_ptr<Coat>> layers;

    void Poke(int) {}

    static void Describe(Contract<Probe>& contract)
    {
        contract.Member("object", &Probe::object)
            .Member("others", &Probe::others)
            .Member("made", &Probe::made)
            .Member("color", &Probe::color)
            .Member("curve", &Probe::curve)
            .Member("onPoke", &Probe::onPoke)
            .Member("label", &Probe::label)
            .Member("count", &Probe::count)
            .Member("turn", &Probe::turn)
            .Member("coats", &Probe::coats)
            .Member("layers", &Probe::layers)
            .Action("Poke", &Probe::Poke);
    }
};

}  // namespace

/// Loads the input as a scene, then has each probe copy the template it was given once and raise its event.
void Fuzz(std::string_view input)
{
    Stage stage{{}, {SourceFolder() / "tests/fuzz/content"}};
    stage.Types().Add<Probe>();
    Scenes::Load("Fuzz", Json::Parse(input));
    stage.RunFrame(0.01);
    for (Probe* probe : Scenes::FindAll<Probe>(Inactive::Include)) {
        if (probe->made)
            probe->made->Instantiate(Pose{Vector3{0, 1, 0}, Quaternion()}, &probe->Object());
        probe->onPoke();
    }
    stage.RunFrame(0.01);
}

}  // namespace Corvane::Testing
