/*
 * Drives a TTimePanel through real Qt events to check the life of its timer: none after
 * construction, running from the first painting, stopped on close. A failed allocation brings up a
 * dialog, and the next painting tries again.
 */
#include "inf_editor/forms/Timepanl.h"

#include "tests/support/FormTest.h"

#include <QDate>

namespace kelvor {
namespace {

class TimePanel : public FormTest {
protected:
    TimePanel() : FormTest("INF Editor") {}
};

TEST_F(TimePanel, RunsFromItsFirstPaintingUntilItIsClosed)
{
    TTimePanel panel;
    EXPECT_EQ(panel.text().count(':'), 1);
    EXPECT_EQ(panel.Refresh(), 15000);
    EXPECT_FALSE(panel.TimerActive());

    Activate(panel);
    EXPECT_TRUE(panel.TimerActive());
    panel.SetShowSeconds(true);
    EXPECT_EQ(panel.Refresh(), 333);
    const QString first = panel.text();
    EXPECT_EQ(first.count(':'), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.text() != first; }, 10'000));

    panel.SetHintIsDate(true);
    panel.SetHintIsDate(false);
    EXPECT_TRUE(panel.toolTip().contains(QString::number(QDate::currentDate().year())));

    // close() returns false here, yet the timer must have stopped all the same.
    EXPECT_FALSE(panel.close());
    EXPECT_FALSE(panel.TimerActive());
}

TEST_F(TimePanel, ReportsAMissingTimerAndTriesAgainAtTheNextPainting)
{
    struct : TTimePanel {
        // Zero means that no timer was obtained, as with QObject::startTimer().
        int AllocateTimer() override { return Available ? TTimePanel::AllocateTimer() : 0; }
        bool Available = false;
    } panel;
    ExpectDialog("TTimePanel Error", [&](QWidget& box) {
        EXPECT_EQ(box.property("text"), "Cannot allocate Timer");
        // The flag tells the wait below that the dialog came up, and lets the repaint after it get
        // a timer.
        panel.Available = true;
    });
    panel.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.Available; }));
    panel.repaint();
    EXPECT_TRUE(panel.TimerActive());
}

} // namespace
} // namespace kelvor
