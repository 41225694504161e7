// Shows one directory between its ancestors and its subdirectories.
#pragma once

#include <QTreeWidget>

#include <string>

namespace kelvor {

// A double click or Enter opens the directory of a row.
class DirectoryListBox : public QTreeWidget {
    Q_OBJECT

public:
    DirectoryListBox();

    const std::string& Directory() const { return Current; }
    // Takes an absolute path. When the directory can't be read it throws and nothing changes.
    void SetDirectory(const std::string& directory);

signals:
    void DirectoryChanged();

protected:
    // No row can be folded, so none gets an arrow.
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

private:
    void OpenCurrentRow();

    std::string Current = "/";
};

} // namespace kelvor
