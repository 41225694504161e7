// kelvor.ini, the settings file that the programs of the suite share.
#pragma once

#include "platform/host/IniFile.h"

#include <QWidget>

#include <string>

namespace kelvor {

constexpr const char* SuiteVersion = "Version 1.0";

// Beside the real program file.
std::string SuiteSettingsPath();

// Where the game and the user's other tools are. Every member of the suite reads these at start;
// the two programs here have no use for them.
struct ToolSettings {
    std::string GameInstallDir;
    std::string GameCDLetter;
    std::string TextEditorPath;
    std::string HexEditorPath;
    std::string BigEditorPath;
    std::string Voc2WavPath;
};

ToolSettings ReadToolSettings(const TIniFile& settings);

// Tells the suite that this component is installed.
void WriteVersionEntry(TIniFile& settings, const std::string& componentKey);

// The position is that of the window's frame and the size that of its inside, which are the two
// that come back unchanged under any window manager.
void RestorePlacement(const TIniFile& settings, const std::string& label, QWidget& window);
void SavePlacement(TIniFile& settings, const std::string& label, const QWidget& window);

} // namespace kelvor
