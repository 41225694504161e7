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

    // For a list whose every choice does something: the wheel then chooses nothing, and typing
    // searches in the open list instead of choosing each match on the way.
    void AvoidPassingChoices() { Deliberate = true; }

    // Wide enough for the longest item.
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QStringListModel Model;
    bool Deliberate = false;
};

} // namespace kelvor
