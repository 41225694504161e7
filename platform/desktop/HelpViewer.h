// A window that shows a manual compiled in with `add_manual`.
#pragma once

#include <QTextBrowser>

namespace kelvor {

class HelpViewer : public QTextBrowser {
public:
    explicit HelpViewer(const QString& helpFile);

    // A topic is an anchor in the manual: <a name="topic">.
    void ShowTopic(const QString& topic);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace kelvor
