#include "platform/desktop/HelpViewer.h"

#include <QKeyEvent>

namespace kelvor {

HelpViewer::HelpViewer(const QString& helpFile)
{
    setObjectName("HelpViewer");
    setWindowTitle(helpFile);
    setAttribute(Qt::WA_QuitOnClose, false);
    document()->setDocumentMargin(14);
    setSource(QUrl("qrc:/help/" + helpFile), QTextDocument::MarkdownResource);
    resize(640, 560);
}

void HelpViewer::ShowTopic(const QString& topic)
{
    showNormal();
    raise();
    activateWindow();
    scrollToAnchor(topic);
}

void HelpViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel))
        close();
    else
        QTextBrowser::keyPressEvent(event);
}

} // namespace kelvor
