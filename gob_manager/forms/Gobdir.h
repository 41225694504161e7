// The details window: an archive's size, time stamp and directory.
#pragma once

#include "gob_manager/archive/GobArchive.h"
#include "platform/desktop/Dialog.h"
#include "platform/desktop/Memo.h"
#include "platform/desktop/Panel.h"

namespace kelvor {

class TGOBDIRWindow : public Dialog {
public:
    explicit TGOBDIRWindow(QWidget* owner);

    // Modal. The archive is read again whenever the window becomes active.
    void Execute(const std::string& archivePath);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FormActivate();
    void SpeedButtonExitClick();
    void SpeedButton1Click();

    GobResult ShowDetails();
    void ActivateSoon();

    std::string ArchivePath;
    // Closing the message activates the window again, which must not raise it once more.
    bool FailureReported = false;

    Panel* PanelGOBName;
    Panel* PanelSize;
    Panel* PanelDate;
    Memo* GOBDIRContents;
};

} // namespace kelvor
