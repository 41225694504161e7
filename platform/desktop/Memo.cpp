/*
 * An editor that keeps its text within what 8-bit lines can hold. Pasted text, input-method text
 * and replacements pass through `EightBitForm`, as does typing that bytes can't hold, so `Lines`
 * can turn each block into bytes. Changes to the document set `IsModified`, and only
 * `ClearModified` resets it. Presses are remembered in `PressedKeys`, so that a release is
 * reported only if its press came here too.
 */
#include "platform/desktop/Memo.h"

#include "platform/desktop/Text.h"
#include "platform/host/DosText.h"

#include <QMenu>
#include <QMimeData>
#include <QTextBlock>

namespace kelvor {
namespace {

// With LF for every kind of line break, and "?" for each character that a DOS text can't hold: one
// without an 8-bit form, or the end mark, behind which the next read would find nothing.
QString EightBitForm(QString text)
{
    QString result;
    // CR LF shrinks to LF first, so that any CR still left is a break of its own: "a\r\nb\rc"
    // gives three lines. UCS-4 joins surrogate pairs, so an emoji becomes one "?" and not two.
    for (const char32_t character : text.replace("\r\n", "\n").toUcs4()) {
        const bool breaksLine = character == '\r' || character == QChar::LineSeparator ||
                                character == QChar::ParagraphSeparator;
        const bool fits = character <= 0xFF && character != DosEndOfText;
        result += breaksLine ? QChar('\n') : fits ? QChar(character) : QChar('?');
    }
    return result;
}

} // namespace

Memo::Memo()
{
    setLineWrapMode(NoWrap);
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChanged, this, [this] { IsModified = true; });
}

std::vector<std::string> Memo::Lines() const
{
    // Block by block, because `toPlainText` turns byte 160 into a blank.
    std::vector<std::string> lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines.push_back(ToBytes(block.text()));
    // A closing line break leaves an empty last block: "a\nb\n" has three blocks but two lines. An
    // empty document still has one block, so `back()` is valid, and it gives no lines.
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

void Memo::SetLines(const std::vector<std::string>& lines)
{
    // `Lines` drops the closing break again, so empty last lines survive: "a" and "" become
    // "a\n\n" and come back as two lines.
    setPlainText(lines.empty() ? QString() : FromBytes(lines).join('\n') + '\n');
    // A caller that loads a text has to call `ClearModified` afterwards.
    IsModified = true;
}

void Memo::ReplaceLine(std::size_t index, std::string_view text)
{
    IsModified = true;
    const QTextBlock block = document()->findBlockByNumber(static_cast<int>(index));
    const QString replacement = EightBitForm(FromBytes(text));
    if (block.text() == replacement)
        return;

    // `length()` includes the block's separator. "abcde" at position 10 has length 6, so `oldEnd`
    // is 15, just behind the "e".
    const int oldEnd = block.position() + block.length() - 1;
    const int newEnd = block.position() + static_cast<int>(replacement.size());
    // Positions behind the line shift with its length; those within it stay, but no further than
    // its new end. If "abcde" at 10 becomes "xy", `newEnd` is 12: 20 becomes 17, 14 becomes 12,
    // and 11 stays.
    const auto moved = [&](int position) {
        return position >= oldEnd ? position + newEnd - oldEnd : std::min(position, newEnd);
    };
    // Both are worked out before the edit, because the editor's own cursor moves along with it.
    const int anchor = moved(textCursor().anchor());
    const int caret = moved(textCursor().position());

    QTextCursor cursor(block);
    cursor.setPosition(oldEnd, QTextCursor::KeepAnchor);
    cursor.insertText(replacement);
    cursor.setPosition(anchor);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void Memo::ReplaceSelection(std::string_view text)
{
    Insert(FromBytes(text));
    IsModified = true;
}

void Memo::keyPressEvent(QKeyEvent* event)
{
    // Noted before any return below, so that the release of a reserved key is reported as well.
    PressedKeys.insert(event->key());
    const bool withCtrl = event->modifiers().testFlag(Qt::ControlModifier);
    // Ctrl+M is the carriage return, as in any classic edit control.
    if ((withCtrl && event->key() == Qt::Key_M) ||
        event->matches(QKeySequence::InsertLineSeparator))
        return Insert("\n");
    if (IsReserved(event->keyCombination()))
        return;
    // Text that comes back changed from bytes has no 8-bit form: "€" returns as "?", so `Insert`
    // takes it. "é" returns unchanged and is left to Qt.
    if (!withCtrl && FromBytes(ToBytes(event->text())) != event->text())
        return Insert(event->text());
    QPlainTextEdit::keyPressEvent(event);
}

void Memo::keyReleaseEvent(QKeyEvent* event)
{
    // A held key sends repeated releases; only the real one counts.
    if (!event->isAutoRepeat() && PressedKeys.remove(event->key()))
        emit KeyReleased(event->key(), event->modifiers());
}

void Memo::inputMethodEvent(QInputMethodEvent* event)
{
    event->setCommitString(EightBitForm(event->commitString()), event->replacementStart(),
                           event->replacementLength());
    QPlainTextEdit::inputMethodEvent(event);
}

void Memo::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    // Keys still held will be released elsewhere, and would otherwise stay in the set.
    PressedKeys.clear();
    // A window that loses activation still remembers its focused control.
    if (window()->focusWidget() != this)
        emit Exited();
}

void Memo::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* const menu = createStandardContextMenu();
    // Qt names an item's key behind a tab in its text.
    for (QAction* const item : menu->actions()) {
        // "Copy\tCtrl+C" is cut to "Copy" if C is reserved, since the key no longer does that
        // here.
        if (IsReserved(QKeySequence(item->text().section('\t', 1))[0]))
            item->setText(item->text().section('\t', 0, 0));
    }
    // `popup` returns at once, so the menu has to outlive this call and delete itself.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QMimeData* Memo::createMimeDataFromSelection() const
{
    auto* const data = new QMimeData;
    // `selectedText` separates lines with U+2029, which `EightBitForm` turns into LF.
    data->setText(EightBitForm(textCursor().selectedText()));
    return data;
}

void Memo::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText())
        Insert(source->text());
}

bool Memo::IsReserved(QKeyCombination keys) const
{
    return keys.keyboardModifiers().testFlag(Qt::ControlModifier) &&
           ReservedKeys.contains(keys.key());
}

void Memo::Insert(const QString& text)
{
    insertPlainText(EightBitForm(text));
    ensureCursorVisible();
}

} // namespace kelvor
