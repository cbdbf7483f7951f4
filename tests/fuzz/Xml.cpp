/*
 * The same round trip for XML text: what was read must survive writing and reading again with
 * equal records.
 */
#include "engine/serial/XmlForm.h"
#include "fuzz/Fuzz.h"
#include "support/SampleDocument.h"

void Corvane::Testing::Fuzz(std::string_view input)
{
    Sample::Document document, copy;
    ReadXml(ViewOf(document), input, Sample::Known);
    const std::string written = WriteXml(ViewOf(document), Sample::Known);
    WithoutError([&] { ReadXml(ViewOf(copy), written, Sample::Known); });
    Insist(RecordsEqual(copy, document));
}
