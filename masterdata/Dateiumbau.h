#pragma once
// A change that rewrites several whole files of the master data (rows moved, sorted, an
// abbreviation renamed): the files are read whole, the records changed in memory, and the changed
// files put in place together (DateienErsetzen), so that a failure leaves all of them as they
// were. Bytes a file holds beyond the records read are kept.

#include "core/Dateiroutinen.h"
#include "core/Laufzeitfehler.h"
#include "core/Satzfelder.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <vector>

class Dateiumbau
{
public:
    // Records 1 to `anzahl` of the file (blank where it is short or missing).
    template <class S> std::vector<S> lesen(const QString& pfad, int anzahl)
    {
        const QByteArray& alt = merken(pfad);
        std::vector<S> saetze;
        for (int i = 0; i < anzahl; ++i)
            saetze.push_back(Satzcodec::ausBytes<S>(alt.mid(qsizetype(i) * S::Laenge, S::Laenge)));
        return saetze;
    }
    // The file's new records (from record 1), followed by what the old file holds beyond them.
    // A file whose bytes do not change is left out.
    template <class S> void setzen(const QString& pfad, const std::vector<S>& saetze)
    {
        const QByteArray& alt = merken(pfad);
        QByteArray neu;
        for (const S& s : saetze)
            neu += Satzcodec::inBytes(s);
        if (alt.size() > neu.size())
            neu += alt.mid(neu.size());
        if (neu != alt || !vorhanden(pfad))
            neu_.append({aufgeloest(pfad), neu});
    }
    // Puts every file set in place, all or none.
    void einsetzen() const
    {
        if (!neu_.isEmpty())
            DateienErsetzen(neu_);
    }

private:
    static QString aufgeloest(const QString& pfad) { return DateinameAufloesen(pfad); }
    bool vorhanden(const QString& pfad) const { return QFile::exists(aufgeloest(pfad)); }
    const QByteArray& merken(const QString& pfad)
    {
        const QString name = aufgeloest(pfad);
        for (const auto& [p, b] : alt_)
            if (p == name)
                return b;
        QByteArray inhalt;
        QFile f(name);
        if (f.exists()) {
            if (!f.open(QIODevice::ReadOnly))
                throw Laufzeitfehler(
                    Fehlernummer::PfadNichtGefunden,
                    QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2").arg(name, f.errorString()));
            inhalt = f.readAll();
        }
        alt_.append({name, inhalt});
        return alt_.last().second;
    }

    QList<QPair<QString, QByteArray>> alt_;
    QList<QPair<QString, QByteArray>> neu_;
};
