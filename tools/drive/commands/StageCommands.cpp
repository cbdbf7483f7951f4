/*
 * Lets a script pass frames, load a scene on top of those already there and wait for one to be
 * loaded, and adds the loaded scenes, the step count and the counts of errors, objects and
 * entities to the reported state.
 */
#include "drive/commands/Commands.h"
#include "engine/entities/DefaultWorld.h"

namespace Corvane::Tumbra2::Drive {

void AddStageCommands(Driver& driver)
{
    driver.AddCommand("frames", [&](Arguments& arguments, Json&) { driver.RunFrames(arguments.Count("The count")); });
    driver.AddCommand(
        "load", [](Arguments& arguments, Json&) { Scenes::Load(arguments.Rest("The scene"), LoadMode::Additive); });
    driver.AddCondition("scene", Scenes::IsLoaded);

    driver.AddState([](Json& state) {
        state["scenes"] = ToJson(Scenes::Loaded());
        state["tick"] = Time::StepCount();
        state["errors"] = Log::ErrorCount();
        state["objects"] = SceneObject::LiveCount();
        state["entities"] = DefaultWorld::Entities().Count();
    });
}

}  // namespace Corvane::Tumbra2::Drive
