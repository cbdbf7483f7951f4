#include "drive/commands/Commands.h"
#include "engine/render/Graphics.h"

#include <fstream>

namespace Corvane::Tumbra2::Drive {

void AddPictureCommands(Driver& driver)
{
    driver.AddCommand("shot", [](Arguments& arguments, Json& answer) {
        const std::string path = arguments.Rest("The file");
        if (!Host::Current().HasGraphics())
            throw Error("There is no picture with --no-draw");
        const std::string png = Graphics::Current().CaptureScreen().EncodePng();
        if (!(std::ofstream(path, std::ios::binary) << png << std::flush))
            throw Error("'{}' cannot be written", path);
        answer["triangles"] = Graphics::Current().DrawnTriangles();
    });

    // With "draw off" frames pass at full speed, and "shot" still works.
    driver.AddCommand("draw", [](Arguments& arguments, Json&) {
        const std::string word = arguments.Word("'on' or 'off'");
        if (word != "on" && word != "off")
            throw Error("Expected 'on' or 'off', not '{}'", word);
        Graphics::Current().isDrawing = word == "on";
    });
}

}  // namespace Corvane::Tumbra2::Drive
