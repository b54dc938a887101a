#include "controls/Formel.h"

#include "controls/Zugang.h"

#include <QAccessibleWidget>
#include <QEvent>

namespace {

// Read as text named by its spoken form, described as a formula.
class FormelZugang : public QAccessibleWidget {
public:
    explicit FormelZugang(QWidget *w)
        : QAccessibleWidget(w, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return QStringLiteral("Formel");
        return QAccessibleWidget::text(t);
    }
};

} // namespace

Formel::Formel(QWidget *parent)
    : QLabel(parent)
{
    MeldeZugangAn<Formel, FormelZugang>();
    setTextFormat(Qt::RichText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    passeRandAn();
}

void Formel::setFormel(const QString &formel)
{
    m_formel = formel;
    // Half a line more between broken lines, for their exponents and indices.
    setText(QStringLiteral("<p align=\"center\" style=\"line-height: 150%\">%1</p>").arg(formel));
}

void Formel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        passeRandAn();
}

void Formel::passeRandAn()
{
    // Exponents are raised and indices lowered by about a third of the line
    // height, which the text layout does not count into the line.
    const int rand = fontMetrics().height() / 2;
    setContentsMargins(0, rand, 0, rand);
}
