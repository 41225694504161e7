// A list of 8-bit texts that stays quick with tens of thousands of items.
#pragma once

#include "platform/host/Controls.h"

#include <QListView>
#include <QStringListModel>

#include <optional>

namespace kelvor {

class ListBox : public QListView, public SelectableList {
    Q_OBJECT

public:
    explicit ListBox(SelectionMode mode);

    // Leaves no item selected.
    void SetItems(std::vector<std::string> items);
    const std::vector<std::string>& Items() const override { return Texts; }
    std::vector<bool> Selection() const override;
    void SetSelection(const std::vector<bool>& flags) override;

    // The selected item that the keyboard or the mouse was on last; -1 when there is none.
    int ItemIndex() const;
    // Selects this item alone and scrolls to it.
    void SetItemIndex(int index);
    // For a position counted from the list's corner; -1 when no item is there.
    int ItemAt(QPoint position) const;

    // The items flow down each column and on into the next.
    void SetColumns(int count);
    // Moving the mouse with an item held starts a drag (see DragDrop.h).
    void DragAutomatically() { StartsDrags = true; }

signals:
    // The user has pressed the left button in the list, or has moved or selected by key.
    void Clicked();

protected:
    virtual QString ShownText(const std::string& item) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitColumns();

    QStringListModel Model;
    std::vector<std::string> Texts;
    int Columns = 0;
    bool StartsDrags = false;
    std::optional<QPoint> PressedAt; // from a press until its release or its drag
};

} // namespace kelvor
