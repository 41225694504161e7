#include "platform/desktop/Hints.h"

#include <QApplication>
#include <QStatusTipEvent>
#include <QTextDocument>

namespace kelvor {

void SetHint(QWidget* control, const QString& hint)
{
    const qsizetype bar = hint.indexOf('|');
    SetHint(control, hint.left(bar), hint.mid(bar + 1));
}

void SetHint(QWidget* control, const QString& tooltip, const QString& statusText)
{
    // A tooltip can't be told to be plain, so a file name that looks like markup is escaped.
    control->setToolTip(Qt::mightBeRichText(tooltip) ? Qt::convertFromPlainText(tooltip) : tooltip);
    // Not the status tip: Qt would send that by its own rules, which know no inheritance.
    control->setAccessibleDescription(statusText);
}

QString StatusTextOf(const QWidget* control)
{
    while (control->accessibleDescription().isEmpty() && !control->isWindow())
        control = control->parentWidget();
    return control->accessibleDescription();
}

StatusLine::StatusLine() : Panel(1, Qt::AlignLeft)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    qApp->installEventFilter(this);
}

void StatusLine::ShowProgress(const QString& text)
{
    setText(text);
    repaint();
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Enter && type != QEvent::Leave && type != QEvent::StatusTip)
        return false;
    if (!IsInWindow(watched, window()))
        return false;

    const auto* const control = static_cast<QWidget*>(watched);
    if (type == QEvent::StatusTip)
        DisplayHint(static_cast<QStatusTipEvent*>(event)->tip());
    else if (type == QEvent::Enter)
        DisplayHint(StatusTextOf(control));
    else
        DisplayHint(control->isWindow() ? QString() : StatusTextOf(control->parentWidget()));
    return false;
}

} // namespace kelvor
