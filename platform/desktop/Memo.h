// A plain-text editor for lines of 8-bit text. What it shows is exactly what `Lines` gives.
#pragma once

#include "platform/host/Controls.h"

#include <QPlainTextEdit>
#include <QSet>

namespace kelvor {

class Memo : public QPlainTextEdit, public TextMemo {
    Q_OBJECT

public:
    Memo();

    // A line break at the very end closes the last line; it doesn't begin another.
    std::vector<std::string> Lines() const override;
    void SetLines(const std::vector<std::string>& lines) override;
    void ReplaceLine(std::size_t index, std::string_view text) override;
    void ReplaceSelection(std::string_view text) override;
    bool Modified() const override { return IsModified; }
    void ClearModified() override { IsModified = false; }

    // With Ctrl held, a press of these keys loses the meaning that the toolkit gives it.
    void ReserveCtrlKeys(QList<int> keys) { ReservedKeys = std::move(keys); }

signals:
    // The focus has moved to another control of the window; not to a menu or another window.
    void Exited();
    // Not for a key that was pressed elsewhere, such as the Enter that has closed a dialog.
    void KeyReleased(int key, Qt::KeyboardModifiers modifiers);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool IsReserved(QKeyCombination keys) const;
    void Insert(const QString& text);

    // The document's own flag won't do: loading a text clears it, and so can undo.
    bool IsModified = false;
    QList<int> ReservedKeys;
    QSet<int> PressedKeys;
};

} // namespace kelvor
