// Where bytes become the toolkit's text and back.
#pragma once

#include <QFile>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

namespace kelvor {

// The content of a data file: one character for each byte, so that nothing is lost on the way back.
inline QString FromBytes(std::string_view bytes)
{
    return QString::fromLatin1(bytes.data(), std::ssize(bytes));
}

inline std::string ToBytes(const QString& text)
{
    return text.toLatin1().toStdString();
}

inline QStringList FromBytes(const std::vector<std::string>& lines)
{
    QStringList texts;
    texts.reserve(std::ssize(lines));
    for (const std::string& line : lines)
        texts.append(FromBytes(line));
    return texts;
}

// Paths, and whatever else the system words, are in the system's own encoding.
inline QString FromSystem(const std::string& text)
{
    return QFile::decodeName(QByteArray::fromStdString(text));
}

inline std::string ToSystem(const QString& text)
{
    return QFile::encodeName(text).toStdString();
}

} // namespace kelvor
