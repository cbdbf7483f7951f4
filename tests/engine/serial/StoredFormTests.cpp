/*
 * Tests the stored forms of a record: binary, text XML and binary XML, with the Base64 and Gzip
 * codecs. Small helpers read a form into a fresh Document, so a test can write, read and compare
 * in one expression. Much of the file feeds in damaged or oversized input and expects DataError.
 * Several of those tests first read a good sample, which shows that the refusals come from the
 * part that differs.
 */
#include "engine/serial/BinaryForm.h"
#include "engine/serial/XmlForm.h"
#include "engine/serial/bytes/Base64.h"
#include "engine/serial/bytes/Gzip.h"
#include "support/Hex.h"
#include "support/SampleDocument.h"

#include <gmock/gmock.h>

namespace Corvane::Testing::Sample {
namespace {

using testing::HasSubstr;

// Known lists the types that a component may name; what ReadXml throws passes through to the
// caller.
Document FromXml(std::string_view text)
{
    Document document;
    ReadXml(ViewOf(document), text, Known);
    return document;
}

// Has the same signature as FromXml, so that both fit the table of readers below.
Document FromBinaryXml(std::string_view bytes)
{
    Document document;
    ReadBinaryXml(ViewOf(document), bytes, Known);
    return document;
}

// A count of zero or less gives an empty string.
std::string Repeated(std::string_view text, int count)
{
    std::string all;
    while (count-- > 0)
        all += text;
    return all;
}

TEST(StoredForms, ReadBackWhatTheyWrite)
{
    Document document = MakeDocument();
    // XML parsers turn a bare CR LF into LF, so the second title survives only if its carriage
    // return is written escaped.
    document.inner = {std::make_shared<Document>(MakeDocument()), std::make_shared<Document>(Document{"one\r\ntwo"})};
    EXPECT_TRUE(RecordsEqual(FromBinary<Document>(ToBinary(document)), document));
    EXPECT_TRUE(RecordsEqual(FromXml(WriteXml(ViewOf(document), Known)), document));
    EXPECT_TRUE(RecordsEqual(FromBinaryXml(WriteBinaryXml(ViewOf(document), Known)), document));

    Document other = document;
    // The sample holds the int 5 here. Only the type changes, and that alone must make the records
    // unequal.
    other.settings[0] = 5.0f;
    EXPECT_FALSE(RecordsEqual(other, document));
}

TEST(StoredForms, HoldBytesCompactly)
{
    const Document document{.bytes = std::vector<std::uint8_t>(30'000, 7)};
    // 30,000 bytes with under 1,000 of overhead means that the binary forms store them raw; Base64
    // in text XML takes 4 characters for 3 bytes, which is 40,000.
    EXPECT_LT(ToBinary(document).size(), 31'000u);
    EXPECT_LT(WriteBinaryXml(ViewOf(document)).size(), 31'000u);
    EXPECT_LT(WriteXml(ViewOf(document)).size(), 41'000u);
}

TEST(StoredForms, RefuseEveryCutOfADocument)
{
    const Document document = MakeDocument();
    const std::pair<std::string, Document (*)(std::string_view)> forms[] = {
        {ToBinary(document), FromBinary<Document>},
        {WriteXml(ViewOf(document), Known), FromXml},
        {WriteBinaryXml(ViewOf(document), Known), FromBinaryXml}};
    for (const auto& [bytes, read] : forms)
        for (std::size_t length = 0; length < bytes.size(); ++length)
            EXPECT_THROW(read(bytes.substr(0, length)), DataError) << length;
}

TEST(StoredForms, FailRatherThanWriteWhatCannotBeReadBack)
{
    Document deep;
    // Each round wraps a copy of the record so far, giving 100 levels, more than the writers
    // accept.
    for (int level = 0; level < 100; ++level)
        deep = {.inner = {std::make_shared<Document>(deep)}};
    EXPECT_THROW(ToBinary(deep), DataError);
    EXPECT_THROW(WriteXml(ViewOf(deep)), DataError);
    // The byte 0xff never occurs in UTF-8.
    EXPECT_THROW(ToBinary(Document{"\xff"}), DataError);
    // XML has no way to hold a zero character, not even as an escape.
    EXPECT_THROW(WriteXml(ViewOf(Document{std::string(1, '\0')})), DataError);
    EXPECT_THROW(WriteXml(ViewOf(Document{.components = {{Slot{9}, nullptr}}})), DataError);
    EXPECT_THROW(WriteXml(ViewOf(MakeDocument())), DataError) << "Lamp is not among the known types";
}

TEST(BinaryForm, WritesASharedObjectOnce)
{
    const auto shared = std::make_shared<Document>(Document{std::string(1000, 'x')});
    const std::string bytes = ToBinary(Document{.inner = {shared, shared}});
    EXPECT_LT(bytes.size(), 4000u);
    // The second entry is the one checked: it has to come back as a full document although the
    // first already holds the object.
    EXPECT_EQ(FromBinary<Document>(bytes).inner.at(1)->title, shared->title);
}

TEST(BinaryForm, BoundsWhatHostileBytesAskFor)
{
    const std::string root = Hex("02 2F 00000000 00 08000000") + "Document" + Hex("00000000");
    const std::string inner = root + Hex("01 00 05000000") + "inner" + Hex("2E 01000000");
    // The shared beginning with a sound ending reads well, so the refusals below are due to their
    // own endings.
    EXPECT_EQ(FromBinary<Document>(inner + Hex("06 0100000000000000 2E 07 05 05")).inner.size(), 1u);
    for (const std::string& bytes : {
             inner + Hex("06 FFFFFFFFFFFFFF7F 07 05 05"),              // A huge array,
             inner + Hex("06 FFFFFFFFFFFFFFFF 07 05 05"),              // a negative one,
             inner + Hex("06 0100000000000000 0A 00000000 07 05 05"),  // one that holds the root,
             inner + Hex("06 0100000000000000 0A 09000000 07 05 05"),  // and one that refers to nothing.
             root + Hex("28 01 FFFFFF7F 05"),
             root + Repeated(Hex("04 2E"), 100'000),
             ToBinary(Lamp()),
         })
        EXPECT_THROW(FromBinary<Document>(bytes), DataError);

    // Each level holds the one below eight times: a billion documents in a few kilobytes.
    auto doubling = std::make_shared<Document>();
    // Each round multiplies by 8, and 8 to the power of 10 is 1,073,741,824. Sharing keeps the
    // written bytes few, so a reader cannot judge the cost by the input's size and has to limit
    // what it builds.
    for (int level = 0; level < 10; ++level)
        doubling = std::make_shared<Document>(Document{.inner = std::vector(8, doubling)});
    const std::string bytes = ToBinary(*doubling);
    EXPECT_THROW(FromBinary<Document>(bytes), DataError);
}

TEST(XmlForm, OrdersMembersAndUsesTheRootsPrefixes)
{
    const PrefixMap prefixes{{"arr", std::string(XmlNamespace::Arrays)}, {"dic", std::string(XmlNamespace::Base)}};
    // Document's members come out alphabetically, with Title last though it is declared first. The
    // given prefixes are declared once on the root and used below it. The id is the largest
    // unsigned 64-bit value, which a signed number or a double could not carry exactly.
    EXPECT_EQ(WriteXml(ViewOf(MakeDocument()), Known, prefixes),
              R"(<Document xmlns="Corvane.Serialization" xmlns:i="http://www.w3.org/2001/XMLSchema-instance")"
              R"( xmlns:arr="urn:corvane:contracts:arrays" xmlns:dic="urn:corvane:contracts:">)"
              R"(<Bytes>AP8Q</Bytes><Components>)"
              R"(<dic:Dictionary><dic:Key>Lamp</dic:Key><dic:Value i:type="Lamp">)"
              R"(<Visible>true</Visible><Power>0.1</Power><angle>-INF</angle><Edition>3</Edition>)"
              R"(</dic:Value></dic:Dictionary>)"
              R"(<dic:Dictionary><dic:Key>Body</dic:Key><dic:Value i:nil="true"/></dic:Dictionary></Components>)"
              R"(<Ids><arr:unsignedLong>18446744073709551615</arr:unsignedLong></Ids><Inner/>)"
              R"(<Settings><anyType i:type="int">5</anyType><anyType i:type="float">5</anyType>)"
              R"(<anyType i:type="string"> </anyType><anyType i:type="Vector2"><x>1</x><y>2</y></anyType>)"
              R"(<anyType i:nil="true"/></Settings><Title>a&lt;b 球🎱</Title></Document>)");
}

TEST(XmlForm, WritesUnknownElementsBackWhereTheyWere)
{
    const Document read = FromXml(R"(
        <Document xmlns:i="http://www.w3.org/2001/XMLSchema-instance" xmlns:new="urn:new">
          <Components><Dictionary><Key>Lamp</Key><Value i:type="Lamp">
            <Visible>0</Visible> <Glow unit="lm"><Peak i:nil="true"/></Glow> <Power> 2 </Power> <new:Hum>50</new:Hum>
          </Value></Dictionary></Components>
        </Document>)");
    // The unknown elements pass through the binary form as well, so both forms have to carry them.
    const Document copy = FromBinaryXml(WriteBinaryXml(ViewOf(read), Known));
    // Glow and Hum keep their places among the members, and Hum now declares its namespace itself,
    // as the new root does not. Known values are rewritten in plain form: 0 becomes false, and the
    // spaces around 2 go.
    EXPECT_THAT(WriteXml(ViewOf(copy), Known),
                HasSubstr(R"(<Visible>false</Visible><Glow unit="lm"><Peak i:nil="true"/></Glow><Power>2</Power>)"
                          R"(<new:Hum xmlns:new="urn:new">50</new:Hum><angle>)"));
}

TEST(XmlForm, RefusesWhatDoesNotFit)
{
    const auto with = [](std::string pairs) { return "<Document><Components>" + pairs + "</Components></Document>"; };
    const std::string pair = "<Dictionary><Key>Body</Key><Value/></Dictionary>";
    // Shows that the wrapper and the pair are accepted before variations on them are refused.
    EXPECT_EQ(FromXml(with(pair)).components.size(), 1u);
    for (const std::string& text : {
             std::string("<Lamp/>"),
             std::string("<Document><Ids><id>-1</id></Ids></Document>"),
             with(pair + pair),
             with(R"(<Dictionary i:nil="true"/>)"),
             with("<Dictionary><Key>Wheel</Key><Value/></Dictionary>"),
             with(R"(<Dictionary><Key>Body</Key><Value i:type="Document"/></Dictionary>)"),
             std::string("<Document><Title>a</Title><Title>b</Title></Document>"),
             with(R"(<Dictionary><Key>Lamp</Key><Value i:type="Lamp"><Power>2</Power><n:Power xmlns:n="urn:n"/>)"
                  "</Value></Dictionary>"),
             "<Document>" + Repeated("<a>", 100'000) + Repeated("</a>", 100'000) + "</Document>",
         })
        EXPECT_THROW(FromXml(text), DataError) << text.substr(0, 100);
}

TEST(Base64, FollowsItsStandard)
{
    // One byte left over needs two padding signs, two bytes need one. The last case reaches the
    // end of the alphabet: the bits of fb ff split into 62, 63 and 60, written +, / and 8.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // White space is skipped even between the padding signs, leaving Zm9vYg==.
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYg =\t="), "foob");
    // Refused are missing or short padding, a lone character of 6 bits, data after or between
    // padding, and the minus sign of the URL alphabet.
    for (const std::string_view text : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Z=g=", "Zm9-"})
        EXPECT_THROW(Base64::Decode(text), DataError) << text;
}

TEST(Gzip, RefusesDamageAndBombs)
{
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress("")), "");
    const std::string zeros(100'000, '\0');
    std::string member = Gzip::Compress(zeros);
    EXPECT_EQ(Gzip::Decompress(member, zeros.size()), zeros);
    // The limit is inclusive: the exact size passed above, and one byte less fails.
    EXPECT_THROW(Gzip::Decompress(member, zeros.size() - 1), DataError);
    for (std::size_t length = 0; length < member.size(); ++length)
        EXPECT_THROW(Gzip::Decompress(member.substr(0, length)), DataError);
    // The last 8 bytes are the checksum and then the length, 4 each, so the sixth from the end is
    // in the checksum.
    member[member.size() - 6] ^= 1;  // In the checksum.
    EXPECT_THROW(Gzip::Decompress(member), DataError);
}

}  // namespace
}  // namespace Corvane::Testing::Sample
