// Makers of named controls, and the pieces from which windows are laid out.
#pragma once

#include <QBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>

#include <initializer_list>
#include <utility>
#include <vector>

namespace kelvor {

// The control belongs to the parent among its arguments, or to the layout that it is put in.
template <class Control, class... Arguments>
Control* Named(const char* name, Arguments&&... arguments)
{
    auto* const control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

// A picture that was compiled in with `add_icons`.
QIcon Icon(const QString& name);

// Where the family is missing, a font of its kind stands in.
QFont FixedFont(const QString& family, int pixels, QFont::Weight weight = QFont::Normal);
QFont SansFont(const QString& family, int pixels, QFont::Weight weight = QFont::Normal);
// For status bars and small dialogs.
QFont SmallFont(QFont::Weight weight = QFont::Normal);

// A tool-bar button. It never takes the keyboard focus.
QToolButton* MakeSpeedButton(const char* name, const QString& icon, const QString& hint);

// One place in a row or a column: a control, a nested layout, or empty room.
struct LayoutPart {
    LayoutPart(QWidget* widget, int stretch = 0) : Widget(widget), Stretch(stretch) {}
    LayoutPart(QLayout* layout, int stretch = 0) : Layout(layout), Stretch(stretch) {}

    static LayoutPart Gap(int pixels);
    // Takes up all the room that is left.
    static LayoutPart Spring();

    QWidget* Widget = nullptr;
    QLayout* Layout = nullptr;
    int Stretch = 0;
    int Pixels = 0;

private:
    LayoutPart() = default;
};

using LayoutParts = std::initializer_list<LayoutPart>;

QBoxLayout* Row(LayoutParts parts, int spacing = 6, int margin = 0);
QBoxLayout* Column(LayoutParts parts, int spacing = 6, int margin = 0);
QBoxLayout* Centred(QWidget* control);

// A row of controls across a window.
QWidget* MakeToolBar(const char* name, LayoutParts parts);
QWidget* MakeStatusBar(const char* name, LayoutParts parts);
QWidget* MakeSpacer(const char* name, int width);

// Whether the object is the window or one of its controls; its dialogs don't count.
bool IsInWindow(const QObject* object, const QWidget* window);

void SetTabOrder(std::initializer_list<QWidget*> controls);
void SetEnabled(const std::vector<QWidget*>& controls, bool enabled);

} // namespace kelvor
