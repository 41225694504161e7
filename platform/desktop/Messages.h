// Message boxes, and the wrapper that turns whatever escapes from a handler into one.
#pragma once

#include "platform/desktop/Text.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <exception>
#include <functional>

namespace kelvor {

void ShowMessage(QWidget* parent, const QString& text, const QString& caption,
                 QMessageBox::Icon icon);

// With the exclamation icon, under the application's title and "Error" or "Warning".
void ShowError(QWidget* parent, const QString& text);
void ShowWarning(QWidget* parent, const QString& text);

// Under the application's title; Yes is the default. Escape means Cancel, or else No.
bool AskYesNo(QWidget* parent, const QString& question);
QMessageBox::StandardButton AskYesNoCancel(QWidget* parent, const QString& question);

// Runs `action` and shows its failure, so that no exception crosses the event loop.
template <class Action>
void Guarded(QWidget* window, Action action)
{
    try {
        action();
    } catch (const std::exception& error) {
        ShowError(window, FromSystem(error.what()));
    }
}

// Guarded, and ignored while the window is running another command. Holding back the user's input
// is not enough for that: an accelerator clicks its button from a timer.
void RunCommand(QWidget* window, const std::function<void()>& command);

// Connects a signal to a form's handler, guarded.
template <class Sender, class Signal, class Form, class Owner>
void Connect(Sender* sender, Signal signal, Form* form, void (Owner::*handler)())
{
    QObject::connect(sender, signal, form, [=] { Guarded(form, [=] { (form->*handler)(); }); });
}

// Makes a form's handler the command of a button.
template <class Form, class Owner>
void OnClick(QAbstractButton* button, Form* form, void (Owner::*handler)())
{
    QObject::connect(button, &QAbstractButton::clicked, form,
                     [=] { RunCommand(form, [=] { (form->*handler)(); }); });
}

} // namespace kelvor
