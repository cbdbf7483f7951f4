#include "framework/FrameworkTypes.h"

#include "framework/utility/SortChildren.h"

namespace Corvane::Tumbra2 {

void AddFrameworkTypes(BehaviourTypes& types)
{
    types.Add<SortChildren>();
}

}  // namespace Corvane::Tumbra2
