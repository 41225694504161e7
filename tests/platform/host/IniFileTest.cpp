/*
 * Checks what TIniFile reads from and writes to an INI file, with literal bytes put into a
 * temporary directory beforehand. The reading tests look up single values, where the default
 * handed in shows that nothing usable was found. The writing tests compare the whole file, so a
 * change to any line that should have stayed shows up too.
 */
#include "platform/host/IniFile.h"

#include "platform/host/FileError.h"
#include "tests/support/Files.h"

#include <gtest/gtest.h>

namespace kelvor {
namespace {

TEST(IniFile, ReadsWithoutRegardToCase)
{
    TempDir dir;
    const TIniFile ini(dir.Write("k.ini", "installed=stray\n[dark forces]\r\n;CD_Letter=x\r\n"
                                          " INSTALLED = c:\\dark \r\nQuoted=\" a \"\nLong=" +
                                              std::string(300, 'x') + "\n[Other]\nCD_Letter=e"));

    EXPECT_EQ(ini.ReadString("DARK FORCES", "Installed", "-"), "c:\\dark");
    // In this section the key is commented out, and the one in [Other] must not leak in. The blank
    // default comes back untrimmed.
    EXPECT_EQ(ini.ReadString("DARK FORCES", "CD_Letter", " "), " ");
    EXPECT_EQ(ini.ReadString("DARK FORCES", "Quoted", "-"), " a ");
    // Of the 300 characters stored, 255 come back: a long value is cut, not refused.
    EXPECT_EQ(ini.ReadString("DARK FORCES", "Long", "-"), std::string(255, 'x'));
    EXPECT_EQ(ini.ReadString("Other", "CD_Letter", "-"), "e");
    EXPECT_EQ(TIniFile(dir / "missing").ReadString("Other", "CD_Letter", "-"), "-");
}

TEST(IniFile, ReadsDecimalAndHexadecimalIntegers)
{
    // The default is 7, so a 7 marks text that isn't taken as a number: nothing, trailing letters,
    // a bare prefix or a value too large. A leading zero doesn't mean octal, and 0xFFFFFFFF wraps
    // round to -1.
    const std::pair<std::string, int> cases[] = {
        {"-5", -5}, {"0x48", 72}, {"0XfF", 255}, {"0xFFFFFFFF", -1}, {"010", 10},
        {"", 7},    {"12px", 7},  {"0x", 7},     {"9999999999", 7},
    };
    TempDir dir;
    for (const auto& [text, value] : cases)
        EXPECT_EQ(TIniFile(dir.Write("k.ini", "[S]\nk=" + text)).ReadInteger("S", "k", 7), value);
}

TEST(IniFile, AWriteKeepsEveryOtherLine)
{
    // Each pair is the file before and after. An existing line keeps its text up to the equals
    // sign, and a new key goes above the blank line that closes its section.
    const std::pair<const char*, const char*> cases[] = {
        {"", "[S]\r\nA  B=2\r\n"},
        {"; note\n[s]\na  b = 1\nx=c:\\dark\n", "; note\n[s]\na  b =2\nx=c:\\dark\n"},
        {"[S]\r\nx=1\r\n\r\n[T]\r\nA  B=1", "[S]\r\nx=1\r\nA  B=2\r\n\r\n[T]\r\nA  B=1"},
        {"[S]", "[S]\r\nA  B=2\r\n"},
        {"[S]\r\nA  B=\r\n", "[S]\r\nA  B=2\r\n"},
        {"[T]\r\nx=1", "[T]\r\nx=1\r\n\r\n[S]\r\nA  B=2\r\n"},
    };
    TempDir dir;
    TIniFile ini(dir / "k.ini"); // one object: it must see what others have written meanwhile
    for (const auto& [before, after] : cases) {
        dir.Write("k.ini", before);
        ini.WriteInteger("S", "A  B", 2);
        EXPECT_EQ(dir.Read("k.ini"), after);
    }
}

TEST(IniFile, AFailedWriteLeavesTheOldFile)
{
    TempDir dir;
    TIniFile ini(dir.Write("k.ini", "[S]\r\nk=1\r\n"));
    try {
        // The limit is below the size of the new text, so the write must fail.
        const FileSizeLimit limit(5);
        ini.WriteString("S", "k", "2");
        FAIL();
    } catch (const FileError& error) {
        EXPECT_EQ(error.what(), "Unable to write to " + dir / "k.ini");
    }
    EXPECT_EQ(dir.Read("k.ini"), "[S]\r\nk=1\r\n");
    // A temporary file left behind would appear as a second name.
    EXPECT_EQ(dir.Names(), Strings{"k.ini"});
}

} // namespace
} // namespace kelvor
