/*
 * Paints a filled rectangle with a centred caption and describes it to screen readers. The setters
 * store a value and schedule a repaint, so paintEvent() works from the members alone. PanelZugang
 * asks the panel at every call, so a changed heading flag or a hidden child shows in the next
 * answer.
 */
#include "controls/Panel.h"

#include "controls/Zugang.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QResizeEvent>

namespace {

class PanelZugang : public QAccessibleWidget {
public:
    explicit PanelZugang(Panel *panel)
        : QAccessibleWidget(panel, QAccessible::Client)
    {
    }

    QAccessible::Role role() const override
    {
        return static_cast<const Panel *>(widget())->heading() ? QAccessible::Heading
                                                               : QAccessible::Client;
    }

    int childCount() const override { return int(sichtbareKinder().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> kinder = sichtbareKinder();
        if (index < 0 || index >= kinder.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(kinder.at(index));
    }
    int indexOfChild(const QAccessibleInterface *kind) const override
    {
        return kind ? int(sichtbareKinder().indexOf(kind->object())) : -1;
    }

private:
    // A hidden group and what it holds are no part of the window for anyone.
    QList<QWidget *> sichtbareKinder() const
    {
        // Layouts, timers and other children that are no widgets drop out, as do windows that
        // merely have the panel as parent. With two labels, the first of them hidden, the second
        // has index 0.
        QList<QWidget *> kinder;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && !w->isWindow() && !w->isHidden())
                kinder << w;
        }
        return kinder;
    }
};

} // namespace

Panel::Panel(QWidget *parent)
    : QWidget(parent)
{
    MeldeZugangAn<Panel, PanelZugang>();
    // Qt no longer clears the background, so paintEvent() has to fill the whole rectangle, with an
    // opaque colour, before it draws the caption.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setColor(const QColor &farbe)
{
    m_farbe = farbe;
    update();
}

void Panel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    setAccessibleName(caption);
    update();
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_farbe);
    if (!m_caption.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect(), Qt::AlignCenter, m_caption);
    }
}

void Panel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The widget already has its new size here, so handlers can read it.
    if (event->size() != event->oldSize())
        emit sizeChanged();
}
