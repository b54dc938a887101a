#include "controls/Ueberschrift.h"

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

QAccessibleInterface *ueberschriftZugang(const QString &klasse, QObject *objekt)
{
    if (klasse == QLatin1String("Ueberschrift") && objekt && objekt->isWidgetType())
        return new UeberschriftZugang(static_cast<QWidget *>(objekt));
    return nullptr;
}

} // namespace

Ueberschrift::Ueberschrift(QWidget *parent)
    : QLabel(parent)
{
    static const bool zugang = (QAccessible::installFactory(ueberschriftZugang), true);
    Q_UNUSED(zugang);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}
