// GOB archives for tests, laid out without the code under test.
#pragma once

#include "tests/support/Files.h"

namespace kelvor {

struct NamedBytes {
    std::string Name;
    std::string Data;
};

// A record takes 21 bytes: two numbers of four and a name field of 13.
inline std::string GobRecord(std::int64_t offset, std::int64_t length, const std::string& name)
{
    return LittleEndian(offset) + LittleEndian(length) + Field(name, 13);
}

// The number behind the signature is the directory's offset: 13 for five bytes of data. Records
// are taken unchecked, so a test can also build a damaged archive.
inline std::string RawGob(const std::string& data, const Strings& records)
{
    std::string bytes =
        "GOB\n" + LittleEndian(8 + std::ssize(data)) + data + LittleEndian(std::ssize(records));
    for (const std::string& record : records)
        bytes += record;
    return bytes;
}

inline std::string Gob(const std::vector<NamedBytes>& entries)
{
    std::string data;
    Strings records;
    for (const NamedBytes& entry : entries) {
        // Offsets count from the start of the file. After an entry of three bytes, the next lies
        // at 11.
        records.push_back(GobRecord(8 + std::ssize(data), std::ssize(entry.Data), entry.Name));
        data += entry.Data;
    }
    return RawGob(data, records);
}

} // namespace kelvor
