#include "platform/desktop/DragDrop.h"

#include "platform/desktop/Messages.h"

#include <QAbstractScrollArea>
#include <QDrag>
#include <QDropEvent>
#include <QPointer>

namespace kelvor {
namespace {

class DropTarget : public QObject {
public:
    DropTarget(QWidget* target, DragOverHandler dragOver, DragDropHandler dragDrop)
        : QObject(target), Target(target), DragOver(std::move(dragOver)),
          DragDrop(std::move(dragDrop))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;

        auto* const drop = static_cast<QDropEvent*>(event);
        const auto* const drag = dynamic_cast<const ControlDrag*>(drop->mimeData());
        const QPoint position = drop->position().toPoint();
        // A drag that is refused as it enters is never offered again at another position.
        drop->setAccepted(drag && (type == QEvent::DragEnter || DragOver(drag->Source, position)));
        if (type == QEvent::Drop && drop->isAccepted())
            drag->DropAction = [=, this] {
                RunCommand(Target->window(), [&] { DragDrop(position); });
            };
        return true;
    }

private:
    QWidget* Target;
    DragOverHandler DragOver;
    DragDropHandler DragDrop;
};

} // namespace

ControlDrag::ControlDrag(QWidget* source) : Source(source)
{
    setData("application/x-kelvor-control", source->objectName().toUtf8());
}

void DragFrom(QWidget* source)
{
    const QPointer<ControlDrag> data = new ControlDrag(source);
    auto* const drag = new QDrag(source);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);

    // Qt may delete the drag as soon as the event loop runs again.
    if (const auto dropAction = data ? data->DropAction : nullptr)
        dropAction();
}

void AcceptDrags(QWidget* target, DragOverHandler dragOver, DragDropHandler dragDrop)
{
    target->setAcceptDrops(true);
    // A list answers for its rows, its border and its scroll bars alike.
    if (const auto* const list = qobject_cast<QAbstractScrollArea*>(target))
        list->viewport()->setAcceptDrops(false);
    target->installEventFilter(new DropTarget(target, std::move(dragOver), std::move(dragDrop)));
}

} // namespace kelvor
