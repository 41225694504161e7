/*
 * Puts archive results, questions and reports into message boxes over a given window, turning the
 * archive code's byte strings into Qt text where they come from there.
 */
#include "gob_manager/forms/GobMessages.h"

#include "platform/desktop/Messages.h"

namespace kelvor {

void ReportGobResult(QWidget* window, GobResult result)
{
    if (result == GobResult::FileMissing)
        ShowError(window, "File does not exist");
    else if (result == GobResult::NotAGob)
        ShowError(window, "File is not a GOB file");
}

bool MessageBoxUser::Confirm(const std::string& question)
{
    return AskYesNo(Window, FromSystem(question));
}

void MessageBoxUser::Report(const std::string& message)
{
    ShowError(Window, FromSystem(message));
}

} // namespace kelvor
