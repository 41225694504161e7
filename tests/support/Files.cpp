/*
 * Creates and reads files for tests, builds byte strings, and puts the process under harsher
 * conditions for a while. TempDir, FileSizeLimit and OrdinaryUser each make their change in the
 * constructor and undo it in the destructor, so a test limits the effect by scope.
 */
#include "tests/support/Files.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kelvor {
namespace {

namespace fs = std::filesystem;

// Only the effective set is emptied. The permitted set stays, and from it a later call with true
// takes the privileges back.
void UsePrivileges(bool use)
{
    __user_cap_header_struct header = {.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &header, sets);
    for (auto& set : sets)
        set.effective = use ? set.permitted : 0;
    syscall(SYS_capset, &header, sets);
}

} // namespace

// A missing file gives an empty string, just as an empty one does.
std::string Contents(const std::string& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

TempDir::TempDir() : Root(fs::canonical(fs::temp_directory_path()) / "kelvor-XXXXXX")
{
    // mkdtemp() replaces the six X in place, so Root is the real name only after this call.
    if (mkdtemp(Root.data()) == nullptr)
        throw std::runtime_error("Can't create " + Root);
}

TempDir::~TempDir()
{
    std::error_code ignored;
    fs::remove_all(Root, ignored);
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const
{
    const fs::path path = *this / name;
    fs::create_directories(path.parent_path());
    // The stream is a temporary, so the file is closed before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

Strings TempDir::Names(const std::string& subdirectory) const
{
    Strings names;
    for (const fs::directory_entry& entry : fs::directory_iterator(*this / subdirectory))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

FileSizeLimit::FileSizeLimit(std::size_t bytes)
{
    // By default this signal would kill the process; ignored, it leaves the write to fail with an
    // error.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &Former);
    // The hard limit stays as it was, because an ordinary process couldn't raise it again.
    const rlimit limit = {bytes, Former.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &Former);
}

OrdinaryUser::OrdinaryUser()
{
    UsePrivileges(false);
}

OrdinaryUser::~OrdinaryUser()
{
    UsePrivileges(true);
}

// The lowest byte comes first: 258 in four bytes is 02 01 00 00.
std::string LittleEndian(std::int64_t value, int size)
{
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string Field(std::string text, std::size_t size)
{
    // A longer text is cut to the size, with no NUL at its end.
    text.resize(size);
    return text;
}

std::string DosText(const Strings& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace kelvor
