// A buffered file whose every operation is checked: what fails throws `FileError`.
#pragma once

#include "platform/host/FileError.h"
#include "platform/host/FileSystem.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace kelvor {

// Owns an open descriptor and knows the path that its errors name.
class FileHandle {
public:
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    const std::string& Path() const { return ReportedPath; }
    FileStatus Status() const;

protected:
    static constexpr std::size_t BufferSize = 256 * 1024;

    FileHandle(int descriptor, const std::string& reportedPath);
    ~FileHandle();

    int Descriptor;
    std::string ReportedPath;
    std::unique_ptr<char[]> Buffer;
};

class InputFile : public FileHandle {
public:
    // Opens regular files only: a pipe or a device could block for ever or never end.
    explicit InputFile(const std::string& path);

    // Fills `bytes` completely; the end of the file is an error.
    void Read(std::span<char> bytes);
    std::string ReadToEnd();
    void Seek(std::int64_t position);
    std::int64_t Position() const { return BufferStart + static_cast<std::int64_t>(Consumed); }
    std::int64_t Length() const { return Status().Size(); }
    // For a file that has been deleted. Closing it frees its blocks, which takes long for a large
    // one and which nobody has to wait for.
    void CloseInBackground();

private:
    // False at the end of the file.
    bool Refill();

    std::int64_t BufferStart = 0;
    std::size_t Filled = 0;
    std::size_t Consumed = 0;
};

// Only `Close` tells whether everything was written; the destructor drops what is still buffered.
class OutputFile : public FileHandle {
public:
    // Creates the file. It never replaces one, nor follows a symbolic link.
    OutputFile(const std::string& path, const std::string& reportedPath);
    static OutputFile StandardOutput();

    void Write(std::string_view bytes);
    void Seek(std::int64_t position);
    std::int64_t Position() const { return BufferStart + static_cast<std::int64_t>(Filled); }
    // The permissions and, as far as this user may give them, the owner and the group.
    void TakePermissionsOf(const FileStatus& model);
    // Returns once everything written is on disk.
    void Sync();
    void Close();

private:
    OutputFile(int descriptor, const std::string& reportedPath);
    void Flush();

    std::int64_t BufferStart = 0;
    std::size_t Filled = 0;
};

std::string ReadWholeFile(const std::string& path);

// Makes a write past the user's file size limit fail like any other, instead of ending the program.
void SurviveFileSizeLimit();

} // namespace kelvor
