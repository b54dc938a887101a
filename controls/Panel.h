#pragma once

#include <QColor>
#include <QWidget>

// A flat panel: filled with its colour, with an optional caption centred in it.
// sizeChanged() reports every real change of its size. A screen reader finds
// its caption as its name, as a heading where the panel is one, and none of
// the children the panel keeps hidden.
class Panel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(bool heading READ heading WRITE setHeading)

public:
    explicit Panel(QWidget *parent = nullptr);

    QColor color() const { return m_farbe; }
    void setColor(const QColor &farbe);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    bool heading() const { return m_heading; }
    void setHeading(bool heading) { m_heading = heading; }

signals:
    void sizeChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QColor m_farbe = Qt::white;
    QString m_caption;
    bool m_heading = false;
};
