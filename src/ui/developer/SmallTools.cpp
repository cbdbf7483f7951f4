/*
 * Holds three separate aids that share no state: a frame rate display, a collector of unusual
 * characters on labels, and a loader that opens a level with its manager scenes. The first two
 * work by themselves as time passes, the loader only when LoadScene is called.
 */
#include "ui/developer/SmallTools.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/layout/Canvas.h"
#include "engine/widgets/text/Label.h"

#include <algorithm>

namespace Corvane::Tumbra2 {

namespace {

constexpr std::string_view PlainChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz :°%/-.+()";
constexpr float CollectSeconds = 1;

/// Each with the bytes that continue it.
std::vector<std::string> Characters(std::string_view utf8)
{
    std::vector<std::string> characters;
    for (const char byte : utf8) {
        // UTF-8 continuation bytes have the top bits 10: ° is C2 B0, so B0 joins C2. A stray one
        // at the very start opens a character, as back() needs one.
        if ((byte & 0xC0) != 0x80 || characters.empty())
            characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

}  // namespace

void ShowFPS::Update()
{
    ++_frame;
    _deltaTime += Time::UnscaledDeltaTime();
    if (_frame < 2 || _deltaTime < checkDeltaTime)
        return;
    // 61 frames in 1.01 seconds give 60.4, shown as 060. The clamp keeps the text at three digits.
    fpsText->text = fmt::format("{:03}", std::clamp(RoundToInt(static_cast<float>(_frame) / _deltaTime), 1, 999));
    _frame = 0;
    _deltaTime = 0;
}

void ShowFPS::Describe(Contract<ShowFPS>& contract)
{
    contract.Member("fpsText", &ShowFPS::fpsText).Member("checkDeltaTime", &ShowFPS::checkDeltaTime);
}

void CharCollector::LateUpdate()
{
    _timer += Time::DeltaTime();
    if (_timer < CollectSeconds)
        return;
    _timer = 0;
    CollectSpecialChars();
}

void CharCollector::CollectSpecialChars()
{
    std::string found;
    for (const Label* label : Scenes::FindAll<Label>())
        for (const std::string& character : Characters(label->text))
            if (PlainChars.find(character) == std::string_view::npos && specialCharList.insert(character).second)
                found += (found.empty() ? "" : ", ") + character;
    if (!found.empty())
        Log::Info("本次新增字符: {}", found);
}

void CharCollector::LogAllChars() const
{
    std::string all;
    // The set sorts by bytes, which for UTF-8 is the order of the code points.
    for (const std::string& character : specialCharList)
        all += character;
    Log::Info("{}", all);
}

void LoadingSceneTest::LoadScene(const std::string& sceneName)
{
    canvas->SetEnabled(true);
    Scenes::LoadAsync("0_InitialManagers");
    // Additive, so this scene and the next join the one requested first instead of replacing it.
    Scenes::LoadAsync("2_LevelManagers", LoadMode::Additive);
    Scenes::LoadAsync(sceneName, LoadMode::Additive);
}

void LoadingSceneTest::Describe(Contract<LoadingSceneTest>& contract)
{
    contract.Member("canvas", &LoadingSceneTest::canvas).Action("LoadScene", &LoadingSceneTest::LoadScene);
}

}  // namespace Corvane::Tumbra2
