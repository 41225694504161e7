// The editor's main window: the list of a script's entries above the memo that edits one of them.
// InfeditLayout.cpp makes its controls; Infedit.cpp holds what they do.
#pragma once

#include "inf_editor/forms/I_items.h"
#include "inf_editor/forms/I_order.h"
#include "inf_editor/forms/I_warn.h"
#include "inf_editor/forms/Inf_sp.h"
#include "inf_editor/script/Writer.h"
#include "platform/desktop/FileDialog.h"
#include "platform/desktop/FindDialog.h"
#include "platform/desktop/Hints.h"
#include "platform/desktop/Memo.h"
#include "platform/desktop/Widgets.h"
#include "suite/SuiteWindow.h"

namespace kelvor {

constexpr SuiteMember InfEditor = {.Title = "INF Editor",
                                   .Icon = "inf-editor",
                                   .ComponentKey = "INF   Editor",
                                   .PlacementLabel = "INF Editor",
                                   .HelpFile = "KLV_INF.HLP",
                                   .HelpTopic = "klvinf_help_title"};

class TINFWindow : public TSuiteWindow, private ScriptWarnings {
public:
    explicit TINFWindow(const std::string& settingsPath);

    // `arguments` is the command line without the program's name.
    void OpenCommandLineFile(const std::vector<std::string>& arguments);

private:
    void MakeControls();
    QWidget* MakePanelTop();
    QWidget* MakePanelTop2();
    QWidget* MakeMainStatusBar();
    void SetEditingFont(const QFont& font);

    void FormCreate();
    bool FormKeyUp(int key) override;
    bool FormCloseQuery() override;
    void FormClose() override;

    void SpeedButtonOpenClick();
    void SpeedButtonSaveClick();
    void SpeedButtonFindClick();
    void SpeedButtonREplaceClick();
    void SpeedButtonNewItemClick();
    void SpeedButtonDeleteItemClick();
    void SpeedButtonReorderClick();
    void SpeedButtonRecalcClick();
    void SBFontClick();
    void CBItemsChange();
    void CBSecListClick();
    void CBKeywordsClick();
    void MemoItemExit();
    void MemoItemKeyUp(int key, Qt::KeyboardModifiers modifiers);

    void WarnDubious(const std::string& line, const std::string& replacement) override;
    void WarnLinesCut() override;

    // Runs a routine on the document and the memo; `CBItems` follows, even after a failure.
    template <class Routine, class... Arguments>
    auto Edit(Routine routine, const Arguments&... arguments);
    // A script that can't be read changes nothing.
    void ReadScript(const std::string& path);
    void PrepareSectorList();
    // False when the user cancels.
    bool OfferToSave(const QString& question);
    void RunSpeedWriter(bool newItemMode);

    INFDocument Document;
    Registration Author;
    std::int16_t BackupMethod = 0; // a setting of the suite that has no effect here

    FileDialog INFOpenINF{.Name = "INFOpenINF",
                          .Kind = FileDialog::Open,
                          .Title = "Open INF File",
                          .Filter = "INF File (*.INF)",
                          .DefaultExtension = ".INF",
                          .FileName = ""};
    FindDialog* FindDialog1 = Named<FindDialog>("FindDialog1", this, FindDialog::Find);
    FindDialog* ReplaceDialog1 = Named<FindDialog>("ReplaceDialog1", this, FindDialog::Replace);
    TINFSpeedWriter* INFSpeedWriter = new TINFSpeedWriter(this);
    TINFReorder* INFReorder = new TINFReorder(this);
    TNumITEMS* NumITEMS = new TNumITEMS(this);
    TINFWarning* INFWarning = new TINFWarning(this);

    std::vector<QWidget*> ScriptControls; // disabled until a script has been read
    Panel* PanelINFName = nullptr;
    DropDownList* CBItems = nullptr;
    DropDownList* CBSecList = nullptr;
    DropDownList* CBKeywords = nullptr;
    Memo* MemoItem = nullptr;
    StatusLine* SP_Text = nullptr;
};

} // namespace kelvor
