// What the main windows of the suite have in common: settings, placement, help, About and closing.
#pragma once

#include "platform/desktop/HelpViewer.h"
#include "suite/AboutBox.h"
#include "suite/SuiteSettings.h"

#include <QToolButton>

#include <memory>

namespace kelvor {

// How a program is known to the suite.
struct SuiteMember {
    const char* Title;
    const char* Icon;
    const char* ComponentKey;   // of its version entry in kelvor.ini
    const char* PlacementLabel; // of its window keys there
    const char* HelpFile;
    const char* HelpTopic;
};

class TSuiteWindow : public QWidget {
protected:
    TSuiteWindow(const SuiteMember& member, const std::string& settingsPath);

    // Places the window, writes the version entry and reads the shared settings. A settings file
    // that can't be written is reported, and start-up goes on. Call it before any message box: a
    // box makes Qt create the hidden window, and a later move would place its inside, not its
    // frame.
    void LoadSuiteSettings();

    // The three tool-bar buttons that every program has, ready connected.
    QToolButton* MakeExitButton(const QString& hint);
    QToolButton* MakeHelpButton(const QString& hint);
    QToolButton* MakeAboutButton();

    // Sees a key that is released with no Shift, Ctrl or Alt held, before the focused control does.
    // True when it has used the key.
    virtual bool FormKeyUp(int key);
    // False, or a failure, keeps the window open.
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    TIniFile IniFile;

private:
    void SpeedButtonExitClick();
    void SpeedButtonHelpClick();
    void SpeedButtonAboutClick();

    const SuiteMember Member;
    ToolSettings Tools;
    TAboutBox* AboutBox;
    std::unique_ptr<HelpViewer> Help; // made at the first call for help
};

} // namespace kelvor
