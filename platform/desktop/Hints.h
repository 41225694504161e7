// Hints: a control's tooltip, and its text for the status line of its window.
#pragma once

#include "platform/desktop/Panel.h"
#include "platform/desktop/Widgets.h"

namespace kelvor {

// The tooltip stands before the first "|" and the status text after it; a hint without one is both.
void SetHint(QWidget* control, const QString& hint);
// For texts that may hold a "|" themselves, or for a control without a tooltip.
void SetHint(QWidget* control, const QString& tooltip, const QString& statusText);

// Makes a named control that has a status text and no tooltip.
template <class Control, class... Arguments>
Control* Hinted(const char* name, const QString& hint, Arguments&&... arguments)
{
    auto* const control = Named<Control>(name, std::forward<Arguments>(arguments)...);
    SetHint(control, "", hint);
    return control;
}

// The control's own status text, or else that of the nearest control around it.
QString StatusTextOf(const QWidget* control);

// Shows the status text of whatever the mouse points at in its window, menu items included.
class StatusLine : public Panel {
public:
    StatusLine();

    void DisplayHint(const QString& text) { setText(text); }
    // Paints at once, for a text about work that keeps the event loop waiting.
    void ShowProgress(const QString& text);

protected:
    void hideEvent(QHideEvent*) override { clear(); }
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kelvor
