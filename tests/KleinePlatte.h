#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <sys/statvfs.h>
#include <unistd.h>

// A small disk of the test's own (a tmpfs mounted in `ordner`), filled up to
// a chosen number of free bytes: a full disk as a user meets it, without
// touching the machine's own disks. Mounting needs root; `grund()` says why a
// disk could not be had.
class KleinePlatte {
public:
    explicit KleinePlatte(const QString &ordner)
        : m_ordner(ordner)
    {
        if (geteuid() != 0) {
            m_grund = QStringLiteral("mounting a small disk needs root");
            return;
        }
        QDir().mkpath(m_ordner);
        if (QProcess::execute(QStringLiteral("mount"),
                              {"-t", "tmpfs", "-o", "size=4m", "tmpfs", m_ordner}) != 0) {
            m_grund = QStringLiteral("this machine cannot mount a small disk");
            return;
        }
        m_da = true;
    }
    ~KleinePlatte()
    {
        if (m_da)
            QProcess::execute(QStringLiteral("umount"), {m_ordner});
    }
    KleinePlatte(const KleinePlatte &) = delete;
    KleinePlatte &operator=(const KleinePlatte &) = delete;

    bool da() const { return m_da; }
    const QString &grund() const { return m_grund; }
    QString pfad(const QString &name) const { return m_ordner + u'/' + name; }

    qint64 frei() const
    {
        struct statvfs platte {};
        if (statvfs(QFile::encodeName(m_ordner).constData(), &platte) != 0)
            return -1;
        return qint64(platte.f_bavail) * qint64(platte.f_bsize);
    }

    // Puts a file of `inhalt` on the disk, as a user's earlier figure.
    bool legeAn(const QString &name, const QByteArray &inhalt)
    {
        QFile datei(pfad(name));
        return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
    }

    // Fills the disk with a file of its own until `bytes` (whole pages) are left.
    bool lasseFrei(qint64 bytes)
    {
        QFile fueller(pfad(QStringLiteral("fueller")));
        if (!fueller.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        const qint64 zuviel = frei() - bytes;
        if (zuviel < 0)
            return false;
        fueller.write(QByteArray(zuviel, 'x'));
        fueller.close();
        return frei() == bytes;
    }

    // What is on the disk besides the filler, hidden files included.
    QStringList dateien() const
    {
        QStringList liste = QDir(m_ordner).entryList(QDir::Files | QDir::Hidden | QDir::System);
        liste.removeAll(QStringLiteral("fueller"));
        return liste;
    }

private:
    QString m_ordner;
    QString m_grund;
    bool m_da = false;
};
