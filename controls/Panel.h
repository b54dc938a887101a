#pragma once

#include <QColor>
#include <QWidget>

// A flat panel: filled with its colour, with an optional caption centred in it.
// sizeChanged() reports every real change of its size.
class Panel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit Panel(QWidget *parent = nullptr);

    QColor color() const { return m_farbe; }
    void setColor(const QColor &farbe);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

signals:
    void sizeChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QColor m_farbe = Qt::white;
    QString m_caption;
};
