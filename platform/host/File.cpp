/*
 * Reads and writes files through one buffer for each handle, turning failed system calls into
 * `FileError`. For input the buffer is a window on the file: `BufferStart` is its offset, `Filled`
 * its length and `Consumed` the part already handed out. Output gathers in the buffer until it is
 * full, or until a seek, a sync or the closing flushes it. Writing therefore has to end with
 * `Close`, as the destructor only releases the descriptor.
 */
#include "platform/host/File.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace kelvor {
namespace {

// Counted in bytes. The 32nd full buffer of 256 KiB ends at exactly 8 MiB, where the quotient in
// `Flush` goes from 0 to 1 and write-back is started; the next 31 leave it at 1.
constexpr std::int64_t WriteBackStep = 8 * 1024 * 1024;

// Repeats a system call that a signal has interrupted, and throws when it fails.
template <class Call>
auto Checked(const std::string& path, Call call)
{
    while (true) {
        const auto result = call();
        if (result >= 0)
            return result;
        if (errno != EINTR)
            throw FileError(path, errno);
    }
}

int Open(const std::string& path, int flags, const std::string& reportedPath)
{
    // `O_CLOEXEC` keeps the descriptor out of programs started later, and `O_NOCTTY` keeps a
    // terminal from becoming the controlling one.
    return Checked(reportedPath,
                   [&] { return open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, DEFFILEMODE); });
}

} // namespace

FileHandle::FileHandle(int descriptor, const std::string& reportedPath)
    : Descriptor(descriptor), ReportedPath(reportedPath),
      Buffer(std::make_unique_for_overwrite<char[]>(BufferSize))
{
}

FileHandle::~FileHandle()
{
    if (Descriptor >= 0)
        close(Descriptor);
}

FileStatus FileHandle::Status() const
{
    struct stat facts;
    Checked(Path(), [&] { return fstat(Descriptor, &facts); });
    return FileStatus(facts);
}

InputFile::InputFile(const std::string& path)
    : FileHandle(Open(path, O_RDONLY | O_NONBLOCK, path), path)
{
    // `O_NONBLOCK` lets the opening of a pipe without a writer return at once, so that this check
    // can refuse it. If it throws, the finished base class still closes the descriptor.
    Status().RequireRegular(path);
}

void InputFile::Read(std::span<char> bytes)
{
    while (!bytes.empty()) {
        if (Consumed == Filled && !Refill())
            throw FileError(Path(), "Unexpected end of file");
        const std::size_t count = std::min(bytes.size(), Filled - Consumed);
        std::memcpy(bytes.data(), &Buffer[Consumed], count);
        Consumed += count;
        bytes = bytes.subspan(count);
    }
}

std::string InputFile::ReadToEnd()
{
    std::string bytes;
    // The length only sizes the allocation. The loop reads until the file really ends, even if it
    // has grown meanwhile.
    bytes.reserve(static_cast<std::size_t>(Length()));
    while (Consumed < Filled || Refill()) {
        bytes.append(&Buffer[Consumed], Filled - Consumed);
        Consumed = Filled;
    }
    return bytes;
}

void InputFile::Seek(std::int64_t position)
{
    if (position < 0)
        throw FileError(Path(), EINVAL);
    // A position within the buffer, its end included, keeps the bytes. With `BufferStart` 1000 and
    // `Filled` 500, seeking to 1500 only moves `Consumed`, while 1501 empties the buffer and
    // leaves the reading to the next `Refill`.
    if (position < BufferStart || position > BufferStart + static_cast<std::int64_t>(Filled)) {
        BufferStart = position;
        Filled = 0;
    }
    Consumed = static_cast<std::size_t>(position - BufferStart);
}

void InputFile::CloseInBackground()
{
    try {
        std::thread(close, Descriptor).detach();
        // The thread owns the number now. Closing it again in the destructor could hit another
        // file that has been given the same one.
        Descriptor = -1;
    } catch (const std::system_error&) {
        // Without a thread the destructor closes the file.
    }
}

bool InputFile::Refill()
{
    // The position is the sum of `BufferStart` and `Consumed`, so it is taken before the counts
    // are cleared. If the read then throws, the buffer is empty but the position still holds.
    BufferStart = Position();
    Filled = Consumed = 0;
    Filled = static_cast<std::size_t>(
        Checked(Path(), [&] { return pread(Descriptor, Buffer.get(), BufferSize, BufferStart); }));
    return Filled > 0;
}

OutputFile::OutputFile(const std::string& path, const std::string& reportedPath)
    : OutputFile(Open(path, O_WRONLY | O_CREAT | O_EXCL, reportedPath), reportedPath)
{
}

OutputFile::OutputFile(int descriptor, const std::string& reportedPath)
    : FileHandle(descriptor, reportedPath)
{
}

OutputFile OutputFile::StandardOutput()
{
    const std::string name = "standard output";
    // Works on a duplicate, so closing this file leaves the program's own standard output open.
    return OutputFile(Checked(name, [] { return dup(STDOUT_FILENO); }), name);
}

void OutputFile::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        if (Filled == BufferSize)
            Flush();
        const std::size_t count = bytes.copy(&Buffer[Filled], BufferSize - Filled);
        Filled += count;
        bytes.remove_prefix(count);
    }
}

void OutputFile::Seek(std::int64_t position)
{
    // The buffered bytes belong at the old position and have to go out before the offset moves.
    Flush();
    BufferStart = Checked(Path(), [&] { return lseek(Descriptor, position, SEEK_SET); });
}

void OutputFile::TakePermissionsOf(const FileStatus& model)
{
    constexpr uid_t sameOwner = static_cast<uid_t>(-1);
    // An ordinary user can't give a file away, so the second try leaves the owner alone and
    // changes the group only. If that fails too, the file keeps the group it has.
    [[maybe_unused]] const bool groupKept = fchown(Descriptor, model.Owner(), model.Group()) == 0 ||
                                            fchown(Descriptor, sameOwner, model.Group()) == 0;
    // FAT and its like have no permissions to keep.
    if (fchmod(Descriptor, model.Permissions()) != 0 && errno != EPERM && errno != ENOTSUP)
        throw FileError(Path(), errno);
}

void OutputFile::Sync()
{
    Flush();
    Checked(Path(), [&] { return fsync(Descriptor); });
}

void OutputFile::Close()
{
    Flush();
    // The descriptor is given up before the result is known: Linux releases it even when `close`
    // fails, and the destructor must not close it twice.
    if (close(std::exchange(Descriptor, -1)) != 0)
        throw FileError(Path(), errno);
}

void OutputFile::Flush()
{
    // `write` may take fewer bytes than it is offered, so the rest is offered again.
    for (std::size_t done = 0; done < Filled;) {
        done += static_cast<std::size_t>(
            Checked(Path(), [&] { return write(Descriptor, &Buffer[done], Filled - done); }));
    }
    // The disk gets to work on a large file now, and not only when `Sync` waits for it.
    if (Position() / WriteBackStep > BufferStart / WriteBackStep)
        sync_file_range(Descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
    // Has to come before `Filled` is cleared, as the position is the sum of both.
    BufferStart = Position();
    Filled = 0;
}

std::string ReadWholeFile(const std::string& path)
{
    return InputFile(path).ReadToEnd();
}

void SurviveFileSizeLimit()
{
    // With the signal ignored, `write` fails with `EFBIG`, which `Checked` throws.
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace kelvor
