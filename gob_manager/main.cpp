/*
 * Starts the desktop application and opens the main window with the command-line arguments after
 * the program name.
 */
#include "gob_manager/forms/Gobs.h"
#include "platform/desktop/Application.h"

int main(int argc, char** argv)
{
    using namespace kelvor;

    Application application(GobManager.Title);
    TGOBWindow GOBWindow(SuiteSettingsPath(), {argv + 1, argv + argc});
    GOBWindow.show();
    return application.exec();
}
