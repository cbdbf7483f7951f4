#include "engine/serial/bytes/Base64.h"
#include "engine/serial/bytes/Gzip.h"
#include "framework/userdata/UserDataConversion.h"
#include "fuzz/Fuzz.h"

void Corvane::Testing::Fuzz(std::string_view input)
{
    using Tumbra2::UserDataConversion;
    // Chance never gets past the checksum, so the input also stands for what each layer wraps.
    for (const std::string& text : {std::string(input), Base64::Encode(input), Base64::Encode(Gzip::Compress(input))}) {
        WithoutError([&] {
            if (const auto code = UserDataConversion::FromShortString(text))
                Insist(UserDataConversion::FromShortString(code->ToShortString()).value().levelDatas ==
                       code->levelDatas);
        });
    }
}
