#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "fuzz/Fuzz.h"
#include "support/Folders.h"

namespace Corvane::Testing {
namespace {

/// Has a field of each kind that a document gives in a way of its own.
struct Probe final : Behaviour {
    Ref<SceneObject> object;
    std::vector<Ref<Probe>> others;
    std::shared_ptr<Template> made;
    Color color;
    Curve curve;
    CallbackList<> onPoke;

    void Poke(int) {}

    static void Describe(Contract<Probe>& contract)
    {
        contract.Member("object", &Probe::object)
            .Member("others", &Probe::others)
            .Member("made", &Probe::made)
            .Member("color", &Probe::color)
            .Member("curve", &Probe::curve)
            .Member("onPoke", &Probe::onPoke)
            .Action("Poke", &Probe::Poke);
    }
};

}  // namespace

void Fuzz(std::string_view input)
{
    Stage stage{{}, {SourceFolder() / "tests/fuzz/content"}};
    stage.Types().Add<Probe>();
    Scenes::Load("Fuzz", Json::Parse(input));
    stage.RunFrame(0.01);
}

}  // namespace Corvane::Testing
