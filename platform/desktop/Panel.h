// A lowered panel with one line of plain text.
#pragma once

#include <QLabel>

namespace kelvor {

// It grows with its text as far as its layout has room, and then shortens the text with "...".
class Panel : public QLabel {
public:
    explicit Panel(int minimumWidth, Qt::Alignment alignment = Qt::AlignHCenter);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kelvor
