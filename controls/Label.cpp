#include "controls/Label.h"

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
    adjustSize();
}
