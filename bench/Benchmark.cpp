// Prints a table of speeds and their baselines. Every time is the median of several runs, and a
// measurement takes turns with its baseline so that both meet the same machine.
#include "gob_manager/forms/Gobs.h"
#include "inf_editor/forms/Infedit.h"
#include "inf_editor/script/Reader.h"
#include "platform/desktop/Application.h"
#include "tests/support/FakeControls.h"
#include "tests/support/Gobs.h"
#include "tests/support/Processes.h"

#include <QAction>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

namespace kelvor {
namespace {

using Work = std::function<void()>;

// An odd count gives `Median` a true middle: of 9 sorted values, index 9 / 2 = 4 has four on each
// side.
constexpr int Runs = 9;
constexpr std::size_t MiB = 1 << 20;

// The steady clock can't jump when the system time is set during a run. An exception from `work`
// passes through, so a failed run yields no time.
double Milliseconds(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Takes its own copy because it sorts. The list must hold at least one value.
double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// `prepare` runs before each of the two, off the clock.
void Compare(
    const char* what, const Work& work, const char* baselineName, const Work& baseline,
    const char* goal, const Work& prepare = [] {})
{
    // The lists grow in step, so each ends with `Runs` values. An exception from any of the
    // callables ends the comparison before its row is printed.
    std::vector<double> ours, theirs;
    for (int run = 0; run < Runs; ++run) {
        prepare();
        ours.push_back(Milliseconds(work));
        prepare();
        theirs.push_back(Milliseconds(baseline));
    }
    // The ratio is the measurement over its baseline: 120 ms against 100 ms gives 1.20, and lower
    // is better. `goal` is only printed; nothing here compares it with the ratio.
    std::printf("| %s | %.1f ms | %s | %.1f ms | %.2f | %s |\n", what, Median(ours), baselineName,
                Median(theirs), Median(ours) / Median(theirs), goal);
}

// Prints a single measurement of each side, without a median. The casts keep the fraction: 20000 /
// 16000 would be 1 as integers and is 1.25 here.
void CompareMemory(const char* what, long kibibytes, const char* baselineName, long baseline,
                   const char* goal)
{
    std::printf("| %s | %ld KiB | %s | %ld KiB | %.2f | %s |\n", what, kibibytes, baselineName,
                baseline, static_cast<double>(kibibytes) / static_cast<double>(baseline), goal);
}

// Captures the command by value, because the returned `Work` outlives the argument. A non-zero
// exit code throws, so that a command that fails early doesn't pass for a fast one.
Work Command(const std::string& command)
{
    return [=] {
        if (Shell(command).ExitCode != 0)
            throw std::runtime_error("Failed: " + command);
    };
}

// This process's own peak while it does the work.
long PeakKibibytes(const Work& work)
{
    // Writing 5 resets the kernel's record of the peak resident size to the present size. The
    // temporary stream is destroyed at the end of this statement, which flushes the write before
    // `work` starts.
    std::ofstream("/proc/self/clear_refs") << "5";
    work();
    const std::string status = Contents("/proc/self/status");
    // The label has 6 characters. `std::stol` skips the blanks behind it and stops at the unit,
    // which is kB.
    return std::stol(status.substr(status.find("VmHWM:") + 6));
}

// Gives the same names for the same count, so a selection can be built apart from its archive. The
// suffixes alternate, as in 100000.PAL, 100001.BM, 100002.PAL, which the window measurements use
// to select every second entry.
Strings EntryNames(int count)
{
    Strings names;
    for (int i = 0; i < count; ++i)
        names.push_back(std::to_string(100000 + i) + (i % 2 ? ".BM" : ".PAL"));
    return names;
}

std::string GobOf(int count, std::size_t entrySize)
{
    std::vector<NamedBytes> entries;
    for (const std::string& name : EntryNames(count))
        entries.push_back({name, std::string(entrySize, 'x')});
    return Gob(entries);
}

// Writes as many items as the ITEMS line announces, each with a name of its own from Lift0 on.
std::string ScriptOf(int items)
{
    std::string text = DosText({"INF 1.0", "LEVELNAME BENCH", "ITEMS " + std::to_string(items)});
    for (int i = 0; i < items; ++i) {
        text += DosText({"item: sector name: Lift" + std::to_string(i), "  seq",
                         "    class: elevator move_floor", "      speed: 20", "      stop: 0 hold",
                         "        message: 0 hall(2) done", "      stop: 16 4", "  seqend", ""});
    }
    return text;
}

void MeasureRebuild(const TempDir& dir)
{
    dir.Write("small.gob", GobOf(16, MiB));
    dir.Write("large.gob", GobOf(256, MiB));
    const auto rebuild = [](const char* archive) -> Work {
        // No entry is called ABSENT, so everything is kept and the whole archive is rewritten, and
        // the next run finds the same entries. With an empty list `RemoveGobFiles` would return
        // before any rebuild.
        return [=] { RemoveGobFiles(archive, FakeList({"ABSENT"}), nullptr); };
    };
    Compare("Rebuild 256 MiB", rebuild("large.gob"), "dd bs=1M conv=fsync",
            Command("dd if=large.gob of=copy bs=1M conv=fsync status=none"), "1.2", [] {
                // The old archive's blocks must be free before the next run starts.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                // Makes `dd` create its file anew in each run. Removing a file that doesn't exist
                // is no error, as before the first run. The `sync` keeps earlier writes from being
                // flushed on the clock.
                std::filesystem::remove("copy");
                sync();
            });
    // One archive is 16 times the size of the other, so a ratio near 1 shows that the peak doesn't
    // grow with the archive.
    CompareMemory("Rebuild 256 MiB, peak", PeakKibibytes(rebuild("large.gob")), "16 MiB",
                  PeakKibibytes(rebuild("small.gob")), "flat");
}

void MeasureExtraction(const TempDir& dir)
{
    dir.Write("many.gob", GobOf(2000, 16 * 1024));
    const FakeList all(EntryNames(2000));
    // A new directory each time: deleting files slows down the creation of the next ones.
    int runs = 0;
    // Reads `runs` at each call and so names the directory that `prepare` made last.
    const auto target = [&] { return "out" + std::to_string(runs); };
    const Work prepare = [&] {
        ++runs;
        std::filesystem::create_directory(target());
        sync();
    };
    const Work extract = [&] {
        FakeUser user;
        ExtractGobFiles(target(), "many.gob", all, nullptr, user);
    };
    // This extraction is not timed; it supplies the files for the tar archive. They are packed
    // relative to their directory, so that they can be unpacked into any other.
    prepare();
    extract();
    Command("tar cf many.tar -C " + target() + " .")();
    // The baseline builds its command inside the lambda, so that each run unpacks into the newest
    // directory. A `Command` made here once would keep the name out1.
    Compare(
        "Extract 2,000 entries", extract, "tar xf",
        [&] { Command("tar xf many.tar -C " + target())(); }, "1.2", prepare);
}

void MeasureLister(const TempDir& dir)
{
    // Each index entry takes 4 + 8 + 4 = 16 bytes, hence the size of 16 * count in the first one.
    for (const int count : {100'000, 1'000'000}) {
        std::string index = Field("RMAP", 12) + LittleEndian(16 * count);
        for (int i = 0; i < count; ++i)
            index += "PLTT" + Field(std::to_string(i), 8) + LittleEndian(i % 1000);
        dir.Write(std::to_string(count) + ".lfd", index);
    }
    const auto list = [](const std::string& count) {
        return Quoted(PROGRAMS_DIR "/ARCHLIST") + ' ' + count + ".lfd >/dev/null";
    };
    // `env` runs the external `time` program, not a shell's keyword, and %M is the peak resident
    // size in KiB. Descriptor 3 is tied to the captured output before the lister's own output goes
    // to /dev/null; in the other order the figure would be lost as well.
    const auto peak = [&](const char* count) {
        return std::stol(Shell("env time -f %M -o /dev/fd/3 3>&1 " + list(count)).Output);
    };
    Compare("ARCHLIST, 1,000,000 entries", Command(list("1000000")), "od -v -A d -t x4",
            Command("od -v -A d -t x4 1000000.lfd >/dev/null"), "1.0");
    // Ten times the entries, so a ratio near 10 is linear growth.
    Compare("ARCHLIST, 1,000,000 entries", Command(list("1000000")), "100,000",
            Command(list("100000")), "linear");
    CompareMemory("ARCHLIST, 1,000,000 entries, peak", peak("1000000"), "100,000", peak("100000"),
                  "8 MiB");
}

void MeasureScripts(const TempDir& dir)
{
    dir.Write("2000.inf", ScriptOf(2000));
    dir.Write("20000.inf", ScriptOf(20000));
    FakeWarnings warnings;
    Memo memo;
    // `path` is captured by value because it is a parameter of the outer lambda and gone when the
    // `Work` runs. The warnings and the memo live until the end of the function.
    const auto readAndSave = [&](const char* path) -> Work {
        return [&, path] {
            INFDocument document = ParseINFFile(path, warnings);
            document.INFFileName = "saved.inf";
            SaveINFFile({document, memo, warnings}, {});
        };
    };
    const auto read = [&](const char* path) -> Work {
        return [&, path] { ParseINFFile(path, warnings); };
    };
    Compare("Read 20,000 items", read("20000.inf"), "mawk tolower",
            Command("mawk '{print tolower($0)}' 20000.inf >/dev/null"), "2.0");
    // Ten times the items, so a goal of 12 allows a fifth more than linear growth.
    Compare("Read 20,000 items", read("20000.inf"), "2,000", read("2000.inf"), "12");
    Compare("Read and save 20,000 items", readAndSave("20000.inf"), "2,000",
            readAndSave("2000.inf"), "12");
}

// `repaint` draws before it returns, whereas `update` would only queue the drawing, so the time
// includes it.
void Paint(QWidget& window)
{
    window.show();
    QCoreApplication::processEvents();
    window.repaint();
}

void MeasureManagerWindow(const TempDir& dir)
{
    dir.Write("1000.gob", GobOf(1000, 0));
    dir.Write("10000.gob", GobOf(10000, 0));
    const auto start = [](const char* archive) -> Work {
        // The window is built and destroyed within each run, and both count towards the time.
        return [=] {
            TGOBWindow window("kelvor.ini", {archive});
            Paint(window);
        };
    };
    Compare("Manager: start on 10,000 entries", start("10000.gob"), "1,000", start("1000.gob"),
            "linear");

    TGOBWindow small("kelvor.ini", {"1000.gob"}), large("kelvor.ini", {"10000.gob"});
    // Every second entry is selected before each item: the most ranges that a selection can have.
    const auto trigger = [](QWidget& window, const char* item) -> Work {
        return [&window, item] {
            window.findChild<QAction*>(item)->trigger();
            Paint(window);
        };
    };
    // Deselecting first makes the start the same for each run, whatever the item measured before
    // has left selected in these two windows.
    const Work selectEverySecond = [&] {
        for (const char* item : {"DeSelectAll2", "SelectBM2"}) {
            trigger(small, item)();
            trigger(large, item)();
        }
    };
    for (const char* item :
         {"SelectAll2", "DeSelectAll2", "InvertSelection2", "SelectBM2", "SelectARC2"}) {
        Compare(("Manager: " + std::string(item) + " on 10,000").c_str(), trigger(large, item),
                "1,000", trigger(small, item), "linear", selectEverySecond);
    }

    const auto details = [](QWidget& window) -> Work {
        return [&window] {
            // The click doesn't return while the modal dialog is open, so the timer must be set
            // before it. It fires in the dialog's own event loop, paints the dialog and closes it.
            QTimer::singleShot(0, [] {
                Paint(*QApplication::activeModalWidget());
                QApplication::activeModalWidget()->close();
            });
            window.findChild<QPushButton*>("GOBInfo")->click();
        };
    };
    Compare("Manager: details of 10,000", details(large), "1,000", details(small), "linear");
}

void MeasureEditorWindow(const TempDir& dir)
{
    // 2000.inf isn't written here: `MeasureScripts` leaves it in the shared directory and must
    // therefore have run before.
    dir.Write("200.inf", ScriptOf(200));
    for (const char* list : {"200.$sf", "2000.$sf"})
        dir.Write(list, "");
    TINFWindow small("kelvor.ini"), large("kelvor.ini");
    const auto open = [](TINFWindow& window, const char* script) -> Work {
        return [&window, script] {
            window.OpenCommandLineFile({script});
            Paint(window);
        };
    };
    const auto chooseNext = [](QWidget& window) -> Work {
        return [&window] {
            // `setCurrentIndex` doesn't emit `activated`, which Qt keeps for a choice by the user,
            // so it is emitted by hand. Each run moves on by one and thus chooses another item.
            auto* const items = window.findChild<QComboBox*>("CBItems");
            items->setCurrentIndex(items->currentIndex() + 1);
            emit items->activated(items->currentIndex());
            Paint(window);
        };
    };
    Compare("Editor: open 2,000 items", open(large, "2000.inf"), "200", open(small, "200.inf"),
            "instant");
    Compare("Editor: choose one of 2,000", chooseNext(large), "200", chooseNext(small), "instant");
}

} // namespace
} // namespace kelvor

int main()
{
    using namespace kelvor;

    const TempDir dir;
    // The measurements and their shell commands use relative names, so this must come before any
    // of them.
    std::filesystem::current_path(dir.Path());
    // Qt reads these variables when the application object is created, so they are set before it.
    // The offscreen platform needs no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_LOGGING_RULES", "default.warning=false", 1);
    setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
    const Application application("Benchmark");

    std::printf("| measurement | | baseline | | ratio | goal |\n|---|--:|---|--:|--:|---|\n");
    for (const auto measure : {MeasureRebuild, MeasureExtraction, MeasureLister, MeasureScripts,
                               MeasureManagerWindow, MeasureEditorWindow})
        measure(dir);
}
