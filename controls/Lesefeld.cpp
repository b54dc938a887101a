#include "controls/Lesefeld.h"

#include "controls/Zugang.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace {

// The text of the box through the text interface; the cursor stays at the
// start, nothing can be selected, and the children are the scroll bars on
// screen, if any.
class LesefeldZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LesefeldZugang(Lesefeld *feld)
        : QAccessibleWidget(feld, QAccessible::EditableText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType typ) override
    {
        // The text interface is a second base class at an address of its own, so the pointer must
        // be adjusted by this cast before it becomes a void pointer.
        if (typ == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(typ);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    int childCount() const override { return int(sichtbareLeisten().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> leisten = sichtbareLeisten();
        return index >= 0 && index < leisten.size()
                   ? QAccessible::queryAccessibleInterface(leisten.at(index))
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *kind) const override
    {
        return kind ? int(sichtbareLeisten().indexOf(kind->object())) : -1;
    }

    // Both bases name a text(): the widget's by role, the text interface's by range.
    using QAccessibleWidget::text;
    // The end is exclusive: text(2, 5) takes the 3 characters at 2, 3 and 4.
    QString text(int start, int ende) const override { return inhalt().mid(start, ende - start); }
    int characterCount() const override { return int(inhalt().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int *start, int *ende) const override { *start = *ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QString attributes(int offset, int *start, int *ende) const override
    {
        *start = 0;
        *ende = characterCount();
        Q_UNUSED(offset);
        return {};
    }
    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(feld()->document());
        // A text cursor refuses a position outside the document and stays where it was; clamped,
        // offset 12 in a text of 10 characters means its end, 10.
        cursor.setPosition(std::clamp(offset, 0, characterCount()));
        const QRect r = feld()->cursorRect(cursor);
        return QRect(feld()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint &punkt) const override
    {
        return feld()->cursorForPosition(feld()->viewport()->mapFromGlobal(punkt)).position();
    }
    void scrollToSubstring(int start, int) override
    {
        QTextCursor cursor(feld()->document());
        cursor.setPosition(std::clamp(start, 0, characterCount()));
        feld()->setTextCursor(cursor);
        feld()->ensureCursorVisible();
    }

private:
    Lesefeld *feld() const { return static_cast<Lesefeld *>(widget()); }
    QString inhalt() const { return feld()->toPlainText(); }
    // isVisibleTo asks about the bar and what lies between it and the box, not whether the box
    // itself is on screen. An index holds only while the same bars are showing.
    QList<QWidget *> sichtbareLeisten() const
    {
        QList<QWidget *> leisten;
        for (QScrollBar *leiste : {feld()->verticalScrollBar(), feld()->horizontalScrollBar()})
            if (leiste->isVisibleTo(feld()))
                leisten << leiste;
        return leisten;
    }
};

} // namespace

Lesefeld::Lesefeld(QWidget *parent)
    : QPlainTextEdit(parent)
{
    MeldeZugangAn<Lesefeld, LesefeldZugang>();
    // The text box may have been described while it was being built, when it
    // was no Lesefeld yet: that description gives way to this one.
    QAccessibleInterface *bisher = QAccessible::queryAccessibleInterface(this);
    // Qt hands out the same interface for an object until it is deleted, so one of another type
    // would stay in use; after the deletion the next query builds a new one.
    if (bisher && !dynamic_cast<LesefeldZugang *>(bisher))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(bisher));
    setReadOnly(true);
}

bool Lesefeld::event(QEvent *event)
{
    // Ctrl+C is this box's own while text is selected; otherwise a shortcut
    // of the window (or of a parent) runs instead.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        // An accepted override arrives as a key press, an ignored one goes on to the shortcuts.
        // Returning true in both cases keeps the base class from claiming the key itself.
        event->setAccepted(textCursor().hasSelection());
        return true;
    }
    return QPlainTextEdit::event(event);
}

void Lesefeld::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
