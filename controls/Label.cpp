#include "controls/Label.h"

#include <QEvent>

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
}

void Label::setCaption(const QString &caption)
{
    setText(caption);
    if (m_anpassungAusstehend)
        return;
    m_anpassungAusstehend = true;
    QMetaObject::invokeMethod(this, &Label::passeAn, Qt::QueuedConnection);
}

void Label::passeAn()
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

bool Label::event(QEvent *event)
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
