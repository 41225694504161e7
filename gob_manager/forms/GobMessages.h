// The message boxes behind the archive routines' results and questions.
#pragma once

#include "gob_manager/archive/GobArchive.h"

#include <QWidget>

namespace kelvor {

// Shows nothing for `Ok`.
void ReportGobResult(QWidget* window, GobResult result);

class MessageBoxUser final : public TransferUser {
public:
    explicit MessageBoxUser(QWidget* window) : Window(window) {}

    bool Confirm(const std::string& question) override;
    void Report(const std::string& message) override;

private:
    QWidget* Window;
};

} // namespace kelvor
