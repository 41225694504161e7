// The open and save dialogs, with names that are found without regard to case.
#pragma once

#include <QWidget>

#include <string>

namespace kelvor {

struct FileDialog {
    // Opening needs an existing file. Saving asks before it overwrites one and refuses a
    // read-only one.
    enum Purpose { Open, Save };

    const char* Name;
    Purpose Kind;
    QString Title;
    QString Filter;               // a description with its mask in brackets
    std::string DefaultExtension; // with its dot
    // What the dialog starts with, in that file's directory; afterwards the user's choice.
    std::string FileName;

    // False when the user cancels.
    bool Execute(QWidget* owner);
};

} // namespace kelvor
