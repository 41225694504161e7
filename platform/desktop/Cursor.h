// The mouse cursor of the whole program, for the length of a scope.
#pragma once

#include <QDialog>
#include <QGuiApplication>

#include <optional>

namespace kelvor {

template <Qt::CursorShape Shape>
class ScopedCursor {
public:
    ScopedCursor() { QGuiApplication::setOverrideCursor(QCursor(Shape)); }
    ScopedCursor(const ScopedCursor&) = delete;
    ~ScopedCursor() { QGuiApplication::restoreOverrideCursor(); }
};

using Hourglass = ScopedCursor<Qt::WaitCursor>;

// Runs a modal dialog. If it interrupts long work, it gets the arrow instead of the hourglass.
inline int RunModal(QDialog& dialog)
{
    std::optional<ScopedCursor<Qt::ArrowCursor>> arrow;
    if (QGuiApplication::overrideCursor())
        arrow.emplace();
    return dialog.exec();
}

} // namespace kelvor
