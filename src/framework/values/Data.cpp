/*
 * Registers the version and the sixteen tables of Data with its contract, each under the name of
 * its field.
 */
#include "framework/values/Data.h"

namespace Corvane::Tumbra2 {

void Data::Describe(Contract<Data>& contract)
{
    // The names are plain strings, so renaming a field in code doesn't change its name here. A new
    // table needs an entry here as well as in GetDictionary: without this one it would still work
    // through Add and Get, but the contract wouldn't know it.
    contract.Member("dataVersion", &Data::dataVersion)
        .Member("intDictionary", &Data::intDictionary)
        .Member("intArrayDictionary", &Data::intArrayDictionary)
        .Member("floatDictionary", &Data::floatDictionary)
        .Member("floatArrayDictionary", &Data::floatArrayDictionary)
        .Member("doubleDictionary", &Data::doubleDictionary)
        .Member("doubleArrayDictionary", &Data::doubleArrayDictionary)
        .Member("boolDictionary", &Data::boolDictionary)
        .Member("boolArrayDictionary", &Data::boolArrayDictionary)
        .Member("stringDictionary", &Data::stringDictionary)
        .Member("stringArrayDictionary", &Data::stringArrayDictionary)
        .Member("vector2Dictionary", &Data::vector2Dictionary)
        .Member("vector2ArrayDictionary", &Data::vector2ArrayDictionary)
        .Member("vector3Dictionary", &Data::vector3Dictionary)
        .Member("vector3ArrayDictionary", &Data::vector3ArrayDictionary)
        .Member("vector4Dictionary", &Data::vector4Dictionary)
        .Member("vector4ArrayDictionary", &Data::vector4ArrayDictionary);
}

}  // namespace Corvane::Tumbra2
