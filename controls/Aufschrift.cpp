#include "controls/Aufschrift.h"

#include <QEvent>

Aufschrift::Aufschrift(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
}

void Aufschrift::setCaption(const QString &caption)
{
    setText(caption);
    if (m_anpassungAusstehend)
        return;
    m_anpassungAusstehend = true;
    QMetaObject::invokeMethod(this, &Aufschrift::passeAn, Qt::QueuedConnection);
}

void Aufschrift::passeAn()
{
    m_anpassungAusstehend = false;
    // A label that is not a window takes its size hint as its size.
    if (isWindow())
        return adjustSize();
    constexpr qsizetype Hoechstens = 1000;
    ensurePolished();
    auto gemessen = m_groessen.constFind(text());
    if (gemessen == m_groessen.cend()) {
        if (m_groessen.size() >= Hoechstens)
            m_groessen.clear();
        gemessen = m_groessen.insert(text(), sizeHint());
    }
    if (gemessen->isValid())
        resize(*gemessen);
}

bool Aufschrift::event(QEvent *event)
{
    // What a caption measures follows the font, the style and the screen.
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ScreenChangeInternal:
        m_groessen.clear();
        break;
    default:
        break;
    }
    return QLabel::event(event);
}
