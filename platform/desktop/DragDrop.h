// Drags between the program's own controls. A drag carries nothing but the control it comes from.
#pragma once

#include <QMimeData>
#include <QWidget>

#include <functional>

namespace kelvor {

class ControlDrag : public QMimeData {
public:
    explicit ControlDrag(QWidget* source);

    QWidget* const Source;
    // Left here by the control that took the drop. It runs once the drag has let go of the mouse
    // and the keyboard, so that it may ask questions.
    mutable std::function<void()> DropAction;
};

// Returns when the mouse button has been released and the drop is done.
void DragFrom(QWidget* source);

// Positions count from the target's corner.
using DragOverHandler = std::function<bool(QWidget* source, QPoint position)>;
using DragDropHandler = std::function<void(QPoint position)>;

// `dragDrop` runs as a command of the target's window, and only for a drag that `dragOver` accepts.
void AcceptDrags(QWidget* target, DragOverHandler dragOver, DragDropHandler dragDrop);

} // namespace kelvor
