/*
 * Describes script variables and the executor record for reading and writing, and picks out of a
 * variable the one member its type selects. The selection goes by position: the number of the type
 * indexes the described members once the first two are skipped. The order of the enumerators, of
 * their names and of the described members must therefore agree, and a change to one has to be
 * made in all three.
 */
#include "level/records/ExecutorData.h"

#include <span>

namespace Corvane::Tumbra2 {

void Describe(EnumContract<ExecutorVariable::ExecutorVariableType>& contract)
{
    // The list holds names without enumerators, so only its position ties a name to its type. A
    // name put in the middle without its enumerator would shift all the names after it.
    contract.Name("ExecutorVariableType")
        .Values({"String",
                 "Int",
                 "Bool",
                 "Bool3",
                 "Float",
                 "Float2",
                 "Float3",
                 "Float4",
                 "ColorRgba",
                 "Trans",
                 "AssetReference",
                 "ObjectReference",
                 "StringArray",
                 "IntArray",
                 "BoolArray",
                 "Bool3Array",
                 "FloatArray",
                 "Float2Array",
                 "Float3Array",
                 "Float4Array",
                 "ColorRgbaArray",
                 "TransArray",
                 "AssetReferenceArray",
                 "ObjectReferenceArray"});
}

// For example, Float3 is number 6; with the first two members dropped, entry 6 is float3Var, which
// is at index 8 of the full list. The result is bound to this object, so it must not be used after
// the variable is gone or has moved.
ValueView ExecutorVariable::GetJsValue()
{
    // After the name and the type, the members are described in the order of the types.
    const auto values = std::span(RecordShapeOf<ExecutorVariable>().members).subspan(2);
    return At(values, executorVariableType, "executorVariableType").In(this);
}

void ExecutorVariable::Describe(Contract<ExecutorVariable>& contract)
{
    // The name and the type have to stay the first two members, because GetJsValue drops exactly
    // two. A new type is simplest to add at the end of the enumerators, the names and this list
    // alike.
    contract.Name("ExecutorVariable")
        .Base<SceneObjectComponent>()
        .Member("variableName", &ExecutorVariable::variableName, Key{"VariableName"})
        .Member("executorVariableType", &ExecutorVariable::executorVariableType, Key{"VariableType"})
        .Member("stringVar", &ExecutorVariable::stringVar, Key{"StringVar"})
        .Member("intVar", &ExecutorVariable::intVar, Key{"IntVar"})
        .Member("boolVar", &ExecutorVariable::boolVar, Key{"BoolVar"})
        .Member("bool3Var", &ExecutorVariable::bool3Var, Key{"Bool3Var"})
        .Member("floatVar", &ExecutorVariable::floatVar, Key{"FloatVar"})
        .Member("float2Var", &ExecutorVariable::float2Var, Key{"Float2Var"})
        .Member("float3Var", &ExecutorVariable::float3Var, Key{"Float3Var"})
        .Member("float4Var", &ExecutorVariable::float4Var, Key{"Float4Var"})
        .Member("colorRgbaVar", &ExecutorVariable::colorRgbaVar, Key{"ColorRGBAVar"})
        .Member("transVar", &ExecutorVariable::transVar, Key{"TransVar"})
        .Member("assetReferenceVar", &ExecutorVariable::assetReferenceVar, Key{"AssetReferenceVar"})
        .Member("objectReferenceVar", &ExecutorVariable::objectReferenceVar, Key{"ObjectReferenceVar"})
        .Member("stringArrayVar", &ExecutorVariable::stringArrayVar, Key{"StringArrayVar"})
        .Member("intArrayVar", &ExecutorVariable::intArrayVar, Key{"IntArrayVar"})
        .Member("boolArrayVar", &ExecutorVariable::boolArrayVar, Key{"BoolArrayVar"})
        .Member("bool3ArrayVar", &ExecutorVariable::bool3ArrayVar, Key{"Bool3ArrayVar"})
        .Member("floatArrayVar", &ExecutorVariable::floatArrayVar, Key{"FloatArrayVar"})
        .Member("float2ArrayVar", &ExecutorVariable::float2ArrayVar, Key{"Float2ArrayVar"})
        .Member("float3ArrayVar", &ExecutorVariable::float3ArrayVar, Key{"Float3ArrayVar"})
        .Member("float4ArrayVar", &ExecutorVariable::float4ArrayVar, Key{"Float4ArrayVar"})
        .Member("colorRgbaArrayVar", &ExecutorVariable::colorRgbaArrayVar, Key{"ColorRGBAArrayVar"})
        .Member("transArrayVar", &ExecutorVariable::transArrayVar, Key{"TransArrayVar"})
        .Member("assetReferenceArrayVar", &ExecutorVariable::assetReferenceArrayVar, Key{"AssetReferenceArrayVar"})
        .Member("objectReferenceArrayVar", &ExecutorVariable::objectReferenceArrayVar, Key{"ObjectReferenceArrayVar"});
}

void ExecutorData::Describe(Contract<ExecutorData>& contract)
{
    // Neither string follows from the C++ name: the record is called Executor, and scriptShortPath
    // has the key ScriptPath.
    contract.Name("Executor")
        .Base<ItemComponentData>()
        .Member("scriptShortPath", &ExecutorData::scriptShortPath, Key{"ScriptPath"})
        .Member("executorVariables", &ExecutorData::executorVariables, Key{"ExecutorVariables"});
}

}  // namespace Corvane::Tumbra2
