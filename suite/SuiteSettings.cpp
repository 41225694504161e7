/*
 * Maps entries of the shared settings file to tool paths, the component's version and the window's
 * placement. The functions work on a TIniFile that the caller owns, and reading supplies a default
 * for each missing entry. RestorePlacement and SavePlacement build their keys with the same
 * PlacementKey, so what one writes the other finds.
 */
#include "suite/SuiteSettings.h"

#include "platform/host/FileSystem.h"
#include "platform/host/Paths.h"

namespace kelvor {
namespace {

constexpr std::size_t ToolPathWidth = 79;
constexpr std::string_view PlacementSection = "WINDOWS";

// The label, filled up with blanks so that the letter is the sixteenth character.
std::string PlacementKey(std::string label, char letter)
{
    // "GOB Manager" has 11 characters and gets four blanks. A longer label is cut to 15, so labels
    // must differ within that length or they share their entries.
    label.resize(15, ' ');
    return label + letter;
}

} // namespace

std::string SuiteSettingsPath()
{
    return JoinPath(ProgramDirectory(), "kelvor.ini");
}

ToolSettings ReadToolSettings(const TIniFile& settings)
{
    const auto path = [&](const char* section, const char* key, const char* defaultValue) {
        // Longer paths are cut to 79 bytes without a message; shorter and empty ones pass
        // unchanged.
        return settings.ReadString(section, key, defaultValue).substr(0, ToolPathWidth);
    };
    return {.GameInstallDir = path("DARK FORCES", "Installed", "c:\\dark"),
            .GameCDLetter = settings.ReadString("DARK FORCES", "CD_Letter", "d"),
            .TextEditorPath = path("TOOLS", "Text Editor", "notepad.exe"),
            .HexEditorPath = path("TOOLS", "Hex  Editor", ""),
            .BigEditorPath = path("TOOLS", "Big  Editor", ""),
            .Voc2WavPath = path("TOOLS", "VOC2WAV", "")};
}

void WriteVersionEntry(TIniFile& settings, const std::string& componentKey)
{
    settings.WriteString("KELVOR Components", componentKey, SuiteVersion);
}

void RestorePlacement(const TIniFile& settings, const std::string& label, QWidget& window)
{
    const auto read = [&](char letter, int defaultValue) {
        // Values are kept to 16 bits in both directions: a stored 65535 is read as -1, which is a
        // valid position left of or above the screen's origin.
        return static_cast<std::int16_t>(
            settings.ReadInteger(PlacementSection, PlacementKey(label, letter), defaultValue));
    };
    window.move(read('X', 0), read('Y', 72));
    window.resize(read('W', 629), read('H', 440));
}

void SavePlacement(TIniFile& settings, const std::string& label, const QWidget& window)
{
    const auto write = [&](char letter, int value) {
        settings.WriteInteger(PlacementSection, PlacementKey(label, letter),
                              static_cast<std::int16_t>(value));
    };
    write('X', window.x());
    write('Y', window.y());
    write('W', window.width());
    write('H', window.height());
}

} // namespace kelvor
