// The popup menus that select items of the file list and of the entry list.
#pragma once

#include "platform/desktop/ListBox.h"

namespace kelvor {

void AttachFSPopupMenu(ListBox* fileList);
void AttachGOBPopupMenu(ListBox* entryList);

} // namespace kelvor
