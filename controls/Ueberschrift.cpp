/*
 * The label's constructor registers an accessible interface that reads the label's text at each
 * query, so a later setText needs no extra step.
 */
#include "controls/Ueberschrift.h"

#include "controls/Zugang.h"

#include <QAccessibleWidget>

namespace {

class UeberschriftZugang : public QAccessibleWidget {
public:
    explicit UeberschriftZugang(QWidget *w)
        : QAccessibleWidget(w, QAccessible::Heading)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

} // namespace

Ueberschrift::Ueberschrift(QWidget *parent)
    : QLabel(parent)
{
    MeldeZugangAn<Ueberschrift, UeberschriftZugang>();
    // Plain, so markup characters stay literal on screen as in the name.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}
