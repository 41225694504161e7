/*
 * Starts the editor: `main` passes on the arguments without the program's name, and ProgramMain
 * makes the application first, because Qt widgets need one.
 */
#include "inf_editor/forms/Infedit.h"
#include "platform/desktop/Application.h"

namespace kelvor {
namespace {

int ProgramMain(const std::vector<std::string>& arguments)
{
    Application application(InfEditor.Title);
    TINFWindow INFWindow(SuiteSettingsPath());
    INFWindow.OpenCommandLineFile(arguments);
    INFWindow.show();
    return application.exec();
}

} // namespace
} // namespace kelvor

int main(int argc, char** argv)
{
    return kelvor::ProgramMain({argv + 1, argv + argc});
}
