/*
 * Turns the input, taken as binary XML, into a document, writes that and reads it back, which must
 * give equal records.
 */
#include "engine/serial/XmlForm.h"
#include "fuzz/Fuzz.h"
#include "support/SampleDocument.h"

void Corvane::Testing::Fuzz(std::string_view input)
{
    Sample::Document document, copy;
    ReadBinaryXml(ViewOf(document), input, Sample::Known);
    const std::string written = WriteBinaryXml(ViewOf(document), Sample::Known);
    WithoutError([&] { ReadBinaryXml(ViewOf(copy), written, Sample::Known); });
    Insist(RecordsEqual(copy, document));
}
