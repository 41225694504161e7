#include "platform/desktop/DirectoryListBox.h"

#include "platform/desktop/Messages.h"
#include "platform/desktop/Widgets.h"
#include "platform/host/Directory.h"
#include "platform/host/Paths.h"

#include <QHeaderView>

namespace kelvor {
namespace {

constexpr int PathRole = Qt::UserRole;

QTreeWidgetItem* AddRow(QTreeWidgetItem* parent, const std::string& path, const QIcon& icon)
{
    auto* const row =
        new QTreeWidgetItem(parent, {FromSystem(path == "/" ? path : FileNameOf(path))});
    row->setIcon(0, icon);
    row->setData(0, PathRole, QByteArray::fromStdString(path));
    return row;
}

// Returns the row of `directory` itself.
QTreeWidgetItem* AddRowsDownTo(QTreeWidgetItem* root, const std::string& directory)
{
    QTreeWidgetItem* const parent =
        directory == "/" ? root : AddRowsDownTo(root, DirectoryOf(directory));
    return AddRow(parent, directory, Icon("folder-open"));
}

} // namespace

DirectoryListBox::DirectoryListBox()
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setIndentation(8);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Connect(this, &QTreeWidget::activated, this, &DirectoryListBox::OpenCurrentRow);
}

void DirectoryListBox::SetDirectory(const std::string& directory)
{
    const std::vector<std::string> subdirectories = ListSubdirectories(directory);
    Current = directory;

    clear();
    QTreeWidgetItem* const currentRow = AddRowsDownTo(invisibleRootItem(), Current);
    const QIcon closedFolder = Icon("folder");
    for (const std::string& name : subdirectories)
        AddRow(currentRow, JoinPath(Current, name), closedFolder);
    expandAll();
    setCurrentItem(currentRow);
    emit DirectoryChanged();
}

void DirectoryListBox::OpenCurrentRow()
{
    SetDirectory(currentItem()->data(0, PathRole).toByteArray().toStdString());
}

} // namespace kelvor
