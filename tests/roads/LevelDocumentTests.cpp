/*
 * Writes level documents as XML and reads them back, to show that what is stored survives the
 * trip. Filler walks a record through its run-time shape, so a newly stored member is covered
 * without a change here. FullDocument uses it to make an item for each component record that can
 * be created, and Written and Parsed go the two ways with the same list of record types. The
 * shapes that Filler has met are then held against the list of exported types, which exposes a
 * type that no document reaches.
 */
#include "engine/serial/FormSteps.h"
#include "engine/serial/XmlForm.h"
#include "level/maps/TmsXml.h"
#include "roads/documents/Tmsx.h"
#include "roads/documents/XmlAllTypes.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <set>

namespace Corvane::Tumbra2 {
namespace {

using TME::TmsXml;
using Kind = SceneObjectComponentType;

/// Gives every stored member of a record a value other than its default, and every list and map an entry.
class Filler {
public:
    // Shapes are compared by address. FullDocument also adds the abstract ones, which can't be
    // filled by themselves.
    std::set<const Shape*> met;

    void Fill(ValueView value)
    {
        using enum Shape::Kind;
        const Shape& shape = *value.shape;
        met.insert(&shape);
        // Rises with every value, containers included, so that neighbouring members differ and a
        // mix-up between two of them shows.
        ++_count;
        switch (shape.kind) {
        case Bool: value.As<bool>() ^= true; break;
        // Sevenths mostly have no exact decimal or binary form, such as 3 / 7 = 0.428571..., so
        // they come back equal only if enough digits are written.
        case Float: value.As<float>() = static_cast<float>(_count) / 7; break;
        case Double: value.As<double>() = _count / 7.0; break;
        // The space in front, the line break at the end, the markup characters and the letter
        // outside ASCII would each suffer from trimming or poor escaping.
        case Text: value.As<std::string>() = fmt::format(" <{}> & \"玉\"\n", _count); break;
        // Staying below 100 keeps the number within a single signed byte, the narrowest integer a
        // member may have.
        case Integer: shape.As<IntegerShape>().set(value.address, _count % 100); break;
        case Enum:
            shape.As<EnumShape>().storage->set(value.address, shape.As<EnumShape>().entries.back().number);
            break;
        case Record: FillRecord(value); break;
        case List: FillList(value.address, shape.As<ListShape>()); break;
        // The callback fills the key while the entry is being inserted; the value that insert
        // returns is filled after it.
        case Map: Fill(shape.As<MapShape>().insert(value.address, [this](ValueView key) { Fill(key); })); break;
        case Nullable: Fill(shape.As<NullableShape>().emplace(value.address, nullptr)); break;
        case Link: break;
        }
    }

private:
    void FillRecord(ValueView record)
    {
        // A member without a key is passed over, and its type doesn't count as met through it.
        for (const auto& field : record.shape->As<RecordShape>().Fields(record.address))
            if (!field.member->key.empty())
                Fill(field.value);
    }

    void FillList(void* list, const ListShape& shape)
    {
        // Two entries rather than one, so that a lost or swapped entry can be noticed.
        shape.reset(list, 2);
        for (std::size_t i = 0; i < shape.size(list); ++i)
            Fill({shape.at(list, i), &shape.element()});
    }

    int _count = 0;
};

std::string Written(const TmsXml& document)
{
    return WriteXml(ViewOf(document), XmlAllTypes::Records());
}

TmsXml Parsed(std::string_view xml)
{
    TmsXml document;
    ReadXml(ViewOf(document), xml, XmlAllTypes::Records());
    return document;
}

/// One item for each kind of component record, and one with a link that has every kind of value.
TmsXml FullDocument(Filler& filler)
{
    TmsXml document;
    filler.Fill(ViewOf(document));
    for (const RecordShape* type : XmlAllTypes::Records()) {
        if (!type->DerivesFrom(RecordShapeOf<SceneObjectComponent>()))
            continue;
        if (!type->create) {
            filler.met.insert(type);  // An abstract base is there in each record that derives from it.
            continue;
        }
        // Every type goes under the same kind, because emplace picks the record by the type it is
        // given and not by the key.
        auto& record = document.items.emplace_back().components[Kind::Settings];
        filler.Fill(ViewOf(record).shape->As<NullableShape>().emplace(&record, type));
    }
    const auto link = std::make_shared<ItemLinkData>();
    // Whole, Real and Text all hold a 5, so they can be told apart after reading only if the XML
    // keeps the type beside the value.
    link->settings = {{"None", {}},
                      {"Flag", true},
                      {"Whole", 5},
                      {"Real", 5.0f},
                      {"Text", std::string("5")},
                      {"Place", Float3(1, 2, 3)},
                      {"Color", ColorRGBA(1, 0.5f, 0, 1)}};
    document.items.emplace_back().components[Kind::ItemLink] = link;
    return document;
}

TEST(LevelDocument, AllKnownTypesGoThroughXmlAndBack)
{
    Filler filler;
    const TmsXml document = FullDocument(filler);

    // No record has a member of this type, so it goes by itself.
    ShowStatus status, statusCopy;
    filler.Fill(ViewOf(status));
    ReadXml(ViewOf(statusCopy), WriteXml(ViewOf(status)));
    EXPECT_TRUE(RecordsEqual(statusCopy, status));

    // The loop below would also pass with a list that had lost a type; the fixed count catches
    // that. Adding an exported type means changing this number.
    EXPECT_EQ(XmlAllTypes::ExportXmlTypes().size(), 73u);
    for (const Shape* type : XmlAllTypes::ExportXmlTypes())
        EXPECT_TRUE(filler.met.contains(type)) << StoredTypeName(*type);

    const std::string xml = Written(document);
    const TmsXml copy = Parsed(xml);
    ASSERT_EQ(copy.items.size(), document.items.size());
    for (std::size_t i = 0; i < copy.items.size(); ++i)
        EXPECT_TRUE(RecordsEqual(copy.items[i], document.items[i]))
            << WriteXml(ViewOf(copy.items[i]), XmlAllTypes::Records());
    // Comparing the whole text covers what lies outside the items too, and shows that a second
    // writing changes nothing.
    EXPECT_EQ(Written(copy), xml);
}

TEST(LevelDocument, KeepsMembersThatItDoesNotKnow)
{
    Filler filler;
    std::string xml = Written(FullDocument(filler));
    // Each addition goes before the last closing tag of its name, as the final child of that
    // element. For Link it goes after the tag, and so becomes a sibling that follows the link.
    for (const std::string_view end : {"</Tms>", "</Item>", "</Road>", "</Vertex>", "</Link>"})
        xml.insert(xml.rfind(end) + (end == "</Link>" ? end.size() : 0),
                   R"(<Later since="2"><Deep>a &amp; b</Deep></Later>)");
    const std::string rewritten = Written(Parsed(xml));
    EXPECT_EQ(rewritten, xml);

    // It only warns of a prefix that is not declared.
    const Testing::TemporaryFolder folder;
    folder.Write("Level.xml", rewritten);
    // Succeeds only if xmllint exits with 0 and the word "error" is nowhere in its messages. On a
    // machine without xmllint the test fails.
    const std::string command =
        fmt::format("cd '{}' && xmllint --noout Level.xml 2>said && ! grep error said", folder.Path().string());
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(LevelDocument, CannotHoldARecordOfAnotherType)
{
    // Called for its effect alone: the type has a shape before it is written, so the refusal is
    // about its place in the document.
    ShapeOf<TempPrefabData>();
    EXPECT_THROW(Written({.sceneSettings = {{Kind::Settings, std::make_shared<TempPrefabData>()}}}), DataError);
}

TEST(LevelDocument, TheExtendedOneEndsWithItsVersion)
{
    Tmsx document, copy;
    Filler().Fill(ViewOf(document));
    // Set after the filling, which would otherwise put a running number here, so that the expected
    // ending is known.
    document.version = 3;
    const std::string xml = WriteXml(ViewOf(document));
    EXPECT_THAT(xml, testing::EndsWith("</TempPrefabTrans><Version>3</Version></Tmsx>"));
    ReadXml(ViewOf(copy), xml);
    EXPECT_TRUE(RecordsEqual(copy, document));
}

}  // namespace
}  // namespace Corvane::Tumbra2
