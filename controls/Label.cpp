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
    adjustSize();
}
