/*
 * Holds the variables handed to a script and the record that lists them beside the script's path.
 * A variable has a separate field for each type it can take, and its type field, not the contents
 * of the fields, decides which one GetJsValue returns.
 */
#pragma once

#include "framework/values/Values.h"
#include "physics/records/ItemComponentData.h"

#include <deque>

namespace Corvane::Tumbra2 {

/// A named value for a script. Its type says which member counts.
struct ExecutorVariable : SceneObjectComponent {
    // The numbers serve as indices, so they must run from 0 without gaps. Single values take 0 to
    // 11 and arrays 12 to 23, in the same order: Int is 1 and IntArray is 13.
    enum class ExecutorVariableType {
        String,
        Int,
        Bool,
        Bool3,
        Float,
        Float2,
        Float3,
        Float4,
        ColorRgba,
        Trans,
        AssetReference,
        ObjectReference,
        StringArray,
        IntArray,
        BoolArray,
        Bool3Array,
        FloatArray,
        Float2Array,
        Float3Array,
        Float4Array,
        ColorRgbaArray,
        TransArray,
        AssetReferenceArray,
        ObjectReferenceArray,
    };

    std::string variableName;
    ExecutorVariableType executorVariableType = ExecutorVariableType::String;

    // These are separate fields, not a union: changing the type leaves the old value in place and
    // selects another field.
    std::string stringVar;
    int intVar = 0;
    bool boolVar = false;
    Bool3 bool3Var;
    float floatVar = 0;
    Float2 float2Var;
    Float3 float3Var;
    Float4 float4Var;
    ColorRGBA colorRgbaVar = ColorRGBA::Black;
    Trans transVar = Trans::Identity();
    std::string assetReferenceVar;
    std::string objectReferenceVar;
    std::vector<std::string> stringArrayVar;
    std::vector<int> intArrayVar;
    std::deque<bool> boolArrayVar;  ///< A vector would pack its elements, and leave them without addresses.
    std::vector<Bool3> bool3ArrayVar;
    std::vector<float> floatArrayVar;
    std::vector<Float2> float2ArrayVar;
    std::vector<Float3> float3ArrayVar;
    std::vector<Float4> float4ArrayVar;
    std::vector<ColorRGBA> colorRgbaArrayVar;
    std::vector<Trans> transArrayVar;
    std::vector<std::string> assetReferenceArrayVar;
    std::vector<std::string> objectReferenceArrayVar;

    /// The member that counts.
    ValueView GetJsValue();
    static void Describe(Contract<ExecutorVariable>& contract);
};
void Describe(EnumContract<ExecutorVariable::ExecutorVariableType>& contract);

struct ExecutorData : ItemComponentData {
    std::string scriptShortPath;
    // The variables are held by value, so growing the vector can move them and invalidate views
    // obtained from GetJsValue.
    std::vector<ExecutorVariable> executorVariables;

    static void Describe(Contract<ExecutorData>& contract);
};

}  // namespace Corvane::Tumbra2

template <>
struct Corvane::Engine::ShapeFor<std::deque<bool>> : ListShapeFor<std::deque<bool>> {};
