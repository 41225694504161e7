// A drop-down list of 8-bit texts. Its `activated` signal tells of the user's choices alone.
#pragma once

#include <QComboBox>
#include <QStringListModel>

#include <string>
#include <vector>

namespace kelvor {

class DropDownList : public QComboBox {
public:
    explicit DropDownList(int visibleRows = 8);

    // Leaves nothing chosen.
    void SetItems(const std::vector<std::string>& items);
    // Empty while nothing is chosen.
    std::string ChosenText() const;

private:
    QStringListModel Model;
};

} // namespace kelvor
