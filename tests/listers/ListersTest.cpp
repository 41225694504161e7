// Runs the two built programs.
#include "tests/support/Files.h"
#include "tests/support/Processes.h"

#include <gmock/gmock.h>

namespace kelvor {
namespace {

using testing::HasSubstr;
using testing::Not;

// Gives 16 bytes: type, name and a length of four bytes. The wide parameter takes negative lengths
// as well.
std::string Header(const std::string& type, const std::string& name, std::int64_t length)
{
    return Field(type, 4) + Field(name, 8) + LittleEndian(length);
}

// The blocks start at offset 6, behind four bytes of filler and the count.
std::string Film(int blockCount, const std::string& blocks)
{
    return "junk" + LittleEndian(blockCount, 2) + blocks;
}

std::string Banner(const std::string& program)
{
    return DosText({"", program + " v 1.0 by the KELVOR developers", ""});
}

class Listers : public testing::Test {
protected:
    // The command is not quoted, so that tests can add switches, pipes and redirections.
    Outcome Run(const std::string& command)
    {
        return Shell("cd " + Quoted(Dir.Path()) + " && " + Quoted(PROGRAMS_DIR) + '/' + command);
    }

    TempDir Dir;
};

TEST_F(Listers, ArchlistPrintsFourForms)
{
    // The index length is no multiple of 16: the rest is ignored but moves the data.
    Dir.Write("a.lfd", Header("RMAP", "map", 40) + Header("PLTT", "abc", 768) +
                           Header("pltt", "eightchr", 5));

    // The index ends at 16 + 40 = 56 and gives 40 / 16 = 2 entries. A block has its own header, so
    // the first data starts at 56 + 16 = 72 and the second at 72 + 768 + 16 = 856.
    EXPECT_EQ(
        Run("ARCHLIST a.lfd"),
        (Outcome{
            0,
            Banner("ARCHLIST") +
                DosText(
                    {"Master Index (RMAP) has 2 entries.", "",
                     "PLTT abc      : IX = 0x00000048  (00000072d)   LEN = 0x000300  (000768d)  ",
                     "pltt eightchr : IX = 0x00000358  (00000856d)   LEN = 0x000005  (000005d) "
                     " "})}));
    // The path is repeated as typed. The extension depends on the exact type: PLTT gives .PAL,
    // pltt nothing.
    EXPECT_EQ(Run("ARCHLIST ./a.lfd /x"),
              (Outcome{0, DosText({"SLICEOUT -S:00000072 -L:000768 ./a.lfd abc.PAL",
                                   "SLICEOUT -S:00000856 -L:000005 ./a.lfd eightchr"})}));
    EXPECT_EQ(Run("ARCHLIST a.lfd /s"),
              (Outcome{0, DosText({"@SLICEOUT -S:00000072 -L:000768 a.lfd abc.PAL > NUL",
                                   "@SLICEOUT -S:00000856 -L:000005 a.lfd eightchr > NUL"})}));
    EXPECT_EQ(Run("ARCHLIST a.lfd /r"), (Outcome{0, DosText({"abc", "eightchr"})}));
}

TEST_F(Listers, CuelistPrintsFourForms)
{
    // A film block's length includes its 16-byte header, so the second block starts at 6 + 40 =
    // 46. The listing gives the offset of the data, 6 + 16 = 22, while the extract commands start
    // at the block itself and take it whole.
    Dir.Write("a.flm", Film(2, Field(Header("VIEW", "stage", 40), 40) + Header("TEXT", "t", 56)));

    EXPECT_EQ(
        Run("CUELIST a.flm"),
        (Outcome{
            0,
            Banner("CUELIST") +
                DosText(
                    {"Film Index has 2 entries.", "",
                     "VIEW stage    : IX = 0x00000016  (00000022d)   LEN = 0x000028  (000040d)  ",
                     "TEXT t        : IX = 0x0000003E  (00000062d)   LEN = 0x000038  (000056d) "
                     " "})}));
    EXPECT_EQ(Run("CUELIST a.flm /x"),
              (Outcome{0, DosText({"SLICEOUT -S:00000006 -L:000040 a.flm stage.VI_",
                                   "SLICEOUT -S:00000046 -L:000056 a.flm t"})}));
    EXPECT_EQ(Run("CUELIST a.flm /s"),
              (Outcome{0, DosText({"@SLICEOUT -S:00000006 -L:000040 a.flm stage.VI_ > NUL",
                                   "@SLICEOUT -S:00000046 -L:000056 a.flm t > NUL"})}));
    EXPECT_EQ(Run("CUELIST a.flm /r"), (Outcome{0, DosText({"stage", "t"})}));
}

TEST_F(Listers, NumbersAreSignedAndWrapIn32Bits)
{
    // The first data starts at 16 + 32 + 16 = 64, so the second starts at 64 + 2147483647 + 16 =
    // 2147483727, which is 0x8000004F and negative as a signed 32-bit number.
    Dir.Write("wrap", Header("RMAP", "", 32) + Header("A", "a", INT32_MAX) + Header("B", "b", -1));
    EXPECT_THAT(Run("ARCHLIST wrap").Output,
                HasSubstr("IX = 0x8000004F  (-2147483569d)   LEN = 0xFFFFFFFF  (-000001d)  \r\n"));

    // -40 / 16 is rounded towards zero to -2. A negative count lists nothing and is no error.
    Dir.Write("lfd", Header("RMAP", "", -40));
    EXPECT_EQ(Run("ARCHLIST lfd"),
              (Outcome{0, Banner("ARCHLIST") + "Master Index (RMAP) has -2 entries.\r\n\r\n"}));
    Dir.Write("film", Film(0xFFFF, ""));
    EXPECT_EQ(Run("CUELIST film"),
              (Outcome{0, Banner("CUELIST") + "Film Index has -1 entries.\r\n\r\n"}));
}

TEST_F(Listers, NamesCannotChangeABatchCommand)
{
    Dir.Write("a", Header("RMAP", "", 64) + Header("", "a|del *", 0) + Header("", "..\\x\xE4", 0) +
                       Header("TEXT", "", 0) + Header("", "_-~#@9Z", 0));

    // The name is the fifth word of a command, and "5-" would also show any blank left in it.
    // Characters with a meaning to the shell become underscores, and an empty name becomes one
    // underscore.
    EXPECT_EQ(Run("ARCHLIST a /x | cut -d ' ' -f 5-").Output,
              DosText({"a_del__", "___x_", "_.TXT", "_-~#@9Z"}));
    // The plain name list is not a batch file and gives the names unchanged.
    EXPECT_EQ(Run("ARCHLIST a /r").Output, DosText({"a|del *", "..\\x\xE4", "", "_-~#@9Z"}));
}

TEST_F(Listers, WrongCommandLinesAndMissingFiles)
{
    for (const auto& [program, word] :
         {std::pair<std::string, std::string>{"ARCHLIST", " lfdfile"}, {"CUELIST", " filmfile"}}) {
        const std::string usage =
            DosText({"Usage is " + program + word,
                     "OR       " + program + word + " /x  (to generate an extract file)",
                     "OR       " + program + word + " /s  (ultra silent extract file)",
                     "OR       " + program + word + " /r  (to generate an name only file)"});
        EXPECT_EQ(Run(program), (Outcome{10, Banner(program) + usage}));
        // Switches are matched in lower case only.
        EXPECT_EQ(Run(program + " a /X"), (Outcome{10, Banner(program) + usage}));
        // The /x already suppresses the banner, although the extra word makes the command line
        // wrong.
        EXPECT_EQ(Run(program + " a /x more"), (Outcome{10, usage}));
        EXPECT_EQ(Run(program + " a /x"), (Outcome{20, "a doesn't exist! \r\n"}));
    }
}

TEST_F(Listers, ArchlistRefusesWhatIsNoWholeIndex)
{
    // In turn: a type in the wrong case, a file shorter than one header, an index whose second
    // entry is incomplete, and a directory. The incomplete index prints no entry at all, so it has
    // to be read whole before the listing starts.
    Dir.Write("other", Header("rmap", "", 0));
    Dir.Write("short", "RMAP");
    Dir.Write("cut", Header("RMAP", "", 32) + Header("PLTT", "a", 1) + "PLTT");
    for (const std::string name : {"other", "short", "cut", "."}) {
        EXPECT_EQ(Run("ARCHLIST " + name),
                  (Outcome{30, Banner("ARCHLIST") + name + " isn't a LFD file! \r\n"}));
    }
}

TEST_F(Listers, CuelistReportsDamageAfterTheBlocksItCouldRead)
{
    // The film header needs six bytes and this file has five.
    Dir.Write("short", "12345");
    Dir.Write("cut", Film(2, Header("VIEW", "one", 16) + "VIEW"));
    // The length of -100 would put the next block at 6 - 100, before the start of the file. The
    // first block is still printed, as blocks are listed while they are read.
    Dir.Write("back", Film(2, Header("VIEW", "one", -100)));
    const std::pair<std::string, std::string> cases[] = {
        {"short", ""}, {".", ""}, {"cut", "one\r\n"}, {"back", "one\r\n"}};
    for (const auto& [name, lines] : cases) {
        EXPECT_EQ(Run("CUELIST " + name + " /r"),
                  (Outcome{40, lines + name + " is damaged or unreadable! \r\n"}));
    }
}

TEST_F(Listers, OutputThatCannotBeWrittenIsAFailure)
{
    for (const std::string& command : {"ARCHLIST " + Quoted(EXAMPLES_DIR "/DEMO.LFD"),
                                       "CUELIST " + Quoted(EXAMPLES_DIR "/INTRO.FLM")}) {
        // The order of the redirections matters: the error output goes to the captured stream
        // first, and only then does the standard output go to /dev/full, where writes fail for
        // lack of space.
        const Outcome outcome = Run(command + " /x 2>&1 >/dev/full");
        EXPECT_EQ(outcome.ExitCode, 40);
        EXPECT_THAT(outcome.Output, HasSubstr("No space left on device"));
    }
}

TEST_F(Listers, NeedNeitherQtNorNcurses)
{
    const Outcome libraries = Shell("cd " + Quoted(PROGRAMS_DIR) + " && ldd ARCHLIST CUELIST");
    // Without this check a failed ldd would pass the test below, as its output names no such
    // library.
    ASSERT_EQ(libraries.ExitCode, 0);
    EXPECT_THAT(libraries.Output, Not(testing::ContainsRegex("libQt|libncurses|libtinfo")));
}

} // namespace
} // namespace kelvor
