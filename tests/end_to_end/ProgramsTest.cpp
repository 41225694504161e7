// The two windowed programs as they are shipped, judged by the files that they leave.
#include "tests/end_to_end/Desktop.h"
#include "tests/support/Gobs.h"
#include "tests/support/SuiteEditorSocket.h"

#include <filesystem>

namespace kelvor {
namespace {

using testing::HasSubstr;

// One round through adding, extracting and closing, and a second start to prove that the placement
// is stable.
TEST_F(Desktop, ManagerDragsBothWaysAndComesBackToItsPlace)
{
    const std::string caption = "KELVOR GOB File Manager";
    const Point firstFile = {40, 41}, firstEntry = {500, 41};
    const Point fileList = {60, 300}, entryList = {540, 300};
    Work.Write("z.gob", Gob({{"INSIDE.TXT", "inside"}}));
    Work.Write("outside.txt", "outside");
    ASSERT_NO_FATAL_FAILURE(Start("KLV_GOB", "z.gob", caption));

    // Dropping the file on the entry list appends it to the archive under its name in capitals.
    Drag(firstFile, entryList);
    const std::string rebuilt = Gob({{"INSIDE.TXT", "inside"}, {"OUTSIDE.TXT", "outside"}});
    // The program works in its own process, so the test polls for the result; the archive must
    // match byte for byte.
    ASSERT_TRUE(WaitUntil([&] { return Work.Read("z.gob") == rebuilt; }));
    Drag(firstEntry, fileList);
    ASSERT_TRUE(WaitUntil([&] { return Work.Read("INSIDE.TXT") == "inside"; }));

    // These numbers differ from the defaults of 0, 72, 629 and 440, so a placement that wasn't
    // saved can't pass. With --sync each step is finished before the next.
    Xdotool("windowmove --sync " + Window + " 150 120 windowsize --sync " + Window + " 700 500");
    const std::string place = Geometry();
    CloseAndExpectCleanExit();
    const std::string settings = Home.Read("kelvor.ini");
    EXPECT_THAT(settings, HasSubstr(DosText({"GOB Manager    X=150", "GOB Manager    Y=120",
                                             "GOB Manager    W=700", "GOB Manager    H=500"})));

    ASSERT_NO_FATAL_FAILURE(Start("KLV_GOB", "z.gob", caption));
    EXPECT_EQ(Geometry(), place);
    CloseAndExpectCleanExit();
    // If position and size were measured differently on saving and restoring, the values would
    // shift by the frame with every run.
    EXPECT_EQ(Home.Read("kelvor.ini"), settings);
    // The dragged file is still there, and no temporary file is left.
    EXPECT_EQ(Work.Names(), (Strings{"INSIDE.TXT", "outside.txt", "z.gob"}));
}

TEST_F(Desktop, AnErrorAtStartUpDoesNotMoveTheWindow)
{
    const std::string caption = "KELVOR GOB File Manager";
    Work.Write("z.gob", Gob({}));
    ASSERT_NO_FATAL_FAILURE(Start("KLV_GOB", "z.gob", caption));
    const std::string place = Geometry();
    CloseAndExpectCleanExit();

    // The first run has left a settings file with a placement. Now it can't be written, so the
    // version entry fails and an error box appears before the main window, which is why Start
    // waits for the box's caption.
    std::filesystem::permissions(Home / "kelvor.ini", std::filesystem::perms::owner_read);
    ASSERT_NO_FATAL_FAILURE(Start("KLV_GOB", "z.gob", "GOB File Manager Error"));
    Xdotool("key Return");
    ASSERT_NO_FATAL_FAILURE(AwaitWindow(caption));
    EXPECT_EQ(Geometry(), place);
}

TEST_F(Desktop, EditorTypesSavesAndTellsTheSuite)
{
    const Point belowTheText = {300, 300};
    const SuiteEditorSocket suiteEditor(Home.Path());
    Work.Write("BASE.INF", DosText({"items 1", "item: level", "seqend"}));
    Work.Write("BASE.LEV", "NAME lift");
    ASSERT_NO_FATAL_FAILURE(Start("KLV_INF", "BASE.INF", "INF Editor"));
    // The sector list is made from the LEV file at start-up; the last check of this test shows
    // that it is gone after closing.
    EXPECT_EQ(Work.Read("BASE.$sf"), "lift\r\n");

    Xdotool("key Down");
    Click(belowTheText);
    // Only the "4" is typed as text, so Ctrl+S has to supply the "stop: " in front of it; F2 then
    // saves.
    Xdotool("key Up End keydown ctrl key s keyup ctrl key 4 F2");

    std::string notification;
    // An empty result means that nothing has come yet; the assignment keeps the first message that
    // isn't empty.
    ASSERT_TRUE(WaitUntil([&] { return !(notification = suiteEditor.Receive()).empty(); }));
    EXPECT_EQ(notification, SavedNotification);
    // EndsWith leaves open what the editor writes above the items.
    EXPECT_THAT(Work.Read("BASE.INF"),
                testing::EndsWith(
                    DosText({"items 1", " ", "item: level", "  seqend", "      stop: 4", " "})));
    CloseAndExpectCleanExit();
    EXPECT_EQ(Work.Names(), (Strings{"BASE.INF", "BASE.LEV"}));
}

} // namespace
} // namespace kelvor
