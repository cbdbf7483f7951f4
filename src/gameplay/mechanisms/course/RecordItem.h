/*
 * Gives a level object a type name, set in its data, from which record ids are made.
 */
#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

/// Something in a level that a recording can name.
class IRecordItem {
public:
    virtual std::string GetTypeString() const = 0;
    // Each call makes a new id, such as "Gate_" and a fresh GUID for the type "Gate", so a caller
    // that needs it again must keep it.
    std::string GetNewRecordId() const { return GetTypeString() + "_" + NewGuid(); }
};

class RecordItem final : public Behaviour, public IRecordItem {
public:
    std::string recordItemType;

    std::string GetTypeString() const override { return recordItemType; }

    static void Describe(Contract<RecordItem>& contract)
    {
        contract.Member("recordItemType", &RecordItem::recordItemType);
    }
};

}  // namespace Corvane::Tumbra2
