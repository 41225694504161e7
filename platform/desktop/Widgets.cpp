/*
 * Makes fonts, buttons and bars of set sizes, and builds rows and columns from lists of parts.
 * `Row` and `Column` both lead to `MakeLayout`, and the bars and `Centred` are built on `Row`. A
 * layout comes back without a parent; its controls get theirs once it is set on a widget, as
 * `MakeBar` does.
 */
#include "platform/desktop/Widgets.h"

#include "platform/desktop/Hints.h"

namespace kelvor {
namespace {

QFont MakeFont(const QStringList& families, QFont::StyleHint kind, int pixels, QFont::Weight weight)
{
    QFont font(families);
    // Guides Qt's choice when none of the families is installed.
    font.setStyleHint(kind);
    // Pixels, unlike points, don't grow with the screen's DPI setting, so the text keeps its
    // proportion to bars and buttons measured in pixels.
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

QBoxLayout* MakeLayout(QBoxLayout::Direction direction, LayoutParts parts, int spacing, int margin)
{
    auto* const layout = new QBoxLayout(direction);
    layout->setSpacing(spacing);
    layout->setContentsMargins(margin, margin, margin, margin);
    for (const LayoutPart& part : parts) {
        // The order matters, because a control or a nested layout can have a stretch too. Only a
        // part with neither is empty room: a spring if it has a stretch, or else a gap.
        if (part.Widget)
            layout->addWidget(part.Widget, part.Stretch);
        else if (part.Layout)
            layout->addLayout(part.Layout, part.Stretch);
        else if (part.Stretch > 0)
            layout->addStretch(part.Stretch);
        else
            layout->addSpacing(part.Pixels);
    }
    return layout;
}

QWidget* MakeBar(const char* name, int minimumHeight, LayoutParts parts)
{
    constexpr int margin = 1;
    QBoxLayout* const row = Row(parts, margin, margin);
    // The strut holds the row open even when its controls are lower. The margins come on top: a
    // height of 27 gives a strut of 25, as high as a speed button, and 1 pixel above and below.
    row->addStrut(minimumHeight - 2 * margin);

    auto* const bar = Named<QWidget>(name);
    bar->setLayout(row);
    // Spare height in the window goes to other controls, not to the bar.
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return bar;
}

} // namespace

QIcon Icon(const QString& name)
{
    return QIcon(":/icons/" + name + ".svg");
}

QFont FixedFont(const QString& family, int pixels, QFont::Weight weight)
{
    return MakeFont({family, "monospace"}, QFont::Monospace, pixels, weight);
}

QFont SansFont(const QString& family, int pixels, QFont::Weight weight)
{
    return MakeFont({family, "sans-serif"}, QFont::SansSerif, pixels, weight);
}

QFont SmallFont(QFont::Weight weight)
{
    return SansFont("MS Sans Serif", 11, weight);
}

QToolButton* MakeSpeedButton(const char* name, const QString& icon, const QString& hint)
{
    auto* const button = Named<QToolButton>(name);
    button->setIcon(Icon(icon));
    button->setIconSize({18, 18});
    button->setFixedSize(25, 25);
    button->setFocusPolicy(Qt::NoFocus);
    SetHint(button, hint);
    // The button shows only a picture, so assistive tools need a name. It is read from the tool
    // tip, and so has to follow `SetHint`.
    button->setAccessibleName(button->toolTip());
    return button;
}

LayoutPart LayoutPart::Gap(int pixels)
{
    // Widget, layout and stretch stay empty, which is how `MakeLayout` knows a gap.
    LayoutPart part;
    part.Pixels = pixels;
    return part;
}

LayoutPart LayoutPart::Spring()
{
    LayoutPart part;
    part.Stretch = 1;
    return part;
}

QBoxLayout* Row(LayoutParts parts, int spacing, int margin)
{
    return MakeLayout(QBoxLayout::LeftToRight, parts, spacing, margin);
}

QBoxLayout* Column(LayoutParts parts, int spacing, int margin)
{
    return MakeLayout(QBoxLayout::TopToBottom, parts, spacing, margin);
}

QBoxLayout* Centred(QWidget* control)
{
    // Both springs have stretch 1 and so share the spare room equally.
    return Row({LayoutPart::Spring(), control, LayoutPart::Spring()});
}

QWidget* MakeToolBar(const char* name, LayoutParts parts)
{
    return MakeBar(name, 27, parts);
}

QWidget* MakeStatusBar(const char* name, LayoutParts parts)
{
    QWidget* const bar = MakeBar(name, 20, parts);
    // Controls in the bar inherit this font unless they set their own.
    bar->setFont(SmallFont());
    return bar;
}

QWidget* MakeSpacer(const char* name, int width)
{
    auto* const spacer = Named<QWidget>(name);
    spacer->setFixedWidth(width);
    return spacer;
}

bool IsInWindow(const QObject* object, const QWidget* window)
{
    // Null, or an object that is no widget, gives false. A dialog is its own `window()`, even with
    // this window as its parent.
    const auto* const control = qobject_cast<const QWidget*>(object);
    return control && control->window() == window;
}

void SetTabOrder(std::initializer_list<QWidget*> controls)
{
    // Qt links controls in pairs, which must be made from front to back: A, B, C becomes A to B,
    // then B to C.
    QWidget* previous = nullptr;
    for (QWidget* const control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void SetEnabled(const std::vector<QWidget*>& controls, bool enabled)
{
    for (QWidget* const control : controls)
        control->setEnabled(enabled);
}

} // namespace kelvor
