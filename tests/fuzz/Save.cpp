/*
 * Decodes the input as a binary user record, which must come out equal after another encoding and
 * decoding.
 */
#include "engine/serial/BinaryForm.h"
#include "framework/userdata/UserDataMobile.h"
#include "fuzz/Fuzz.h"

void Corvane::Testing::Fuzz(std::string_view input)
{
    using Tumbra2::UserDataMobile;
    const auto record = FromBinary<UserDataMobile>(input);
    WithoutError([&] { Insist(RecordsEqual(FromBinary<UserDataMobile>(ToBinary(record)), record)); });
}
