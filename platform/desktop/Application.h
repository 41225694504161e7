// The application object of a windowed program.
#pragma once

#include <QApplication>

namespace kelvor {

class Application : public QApplication {
public:
    // The title names the program in its message boxes. The toolkit gets no part of the command
    // line: every argument is the program's own.
    explicit Application(const QString& title);
};

} // namespace kelvor
