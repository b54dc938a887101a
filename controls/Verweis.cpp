/*
 * Makes a label act as one link: the keys, a left click and a screen reader's press action all end
 * in the same signal, gewaehlt(). The constructor registers the accessible interface, which reads
 * the title and emits the signal on the widget directly, past the key and mouse handlers.
 */
#include "controls/Verweis.h"

#include "controls/Zugang.h"

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

class VerweisZugang : public QAccessibleWidget {
public:
    explicit VerweisZugang(Verweis *w)
        : QAccessibleWidget(w, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // The plain title, because the label's own text carries the link's HTML.
        if (t == QAccessible::Name)
            return static_cast<const Verweis *>(widget())->titel();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList(QAccessibleActionInterface::pressAction()) +
               QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name == QAccessibleActionInterface::pressAction())
            emit static_cast<Verweis *>(widget())->gewaehlt();
        else
            QAccessibleWidget::doAction(name);
    }
};

} // namespace

Verweis::Verweis(const QString &titel, QWidget *parent)
    : QLabel(parent)
    , m_titel(titel)
{
    MeldeZugangAn<Verweis, VerweisZugang>();
    // The label draws the link; the keys and clicks are the widget's own, so
    // that one Tab reaches it and one Enter takes it.
    setTextFormat(Qt::RichText);
    // Escaped, since the label parses rich text and a "<" in the title would start a tag.
    setText(QStringLiteral("<a href=\"#\">%1</a>").arg(titel.toHtmlEscaped()));
    setTextInteractionFlags(Qt::NoTextInteraction);
    // Set after the interaction flags: QLabel changes the focus policy along with them, and Tab
    // would no longer reach the link.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setWordWrap(true);
    setAccessibleName(titel);
}

void Verweis::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit gewaehlt();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void Verweis::mousePressEvent(QMouseEvent *event)
{
    m_gedrueckt = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void Verweis::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that slid off the link takes nothing, as a button does.
    const bool nehmen = m_gedrueckt && event->button() == Qt::LeftButton &&
                        rect().contains(event->position().toPoint());
    m_gedrueckt = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, when the press is already forgotten and the handler touches nothing of the
    // widget any more.
    if (nehmen)
        emit gewaehlt();
}
