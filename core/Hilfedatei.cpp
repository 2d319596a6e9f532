/*
 * Reads the help file whole and splits it line by line into topics; a file that cannot be opened
 * gives an empty list.
 */
#include "core/Hilfedatei.h"

#include "core/Dateiroutinen.h"
#include "core/Programm.h"

#include <QFile>
#include <QRegularExpression>

QList<Hilfethema> HilfethemenLesen(const QByteArray& inhalt)
{
    // "@12 Drucken" gives number 12 and title "Drucken", "@12" alone an empty title; "@x" is
    // ordinary text.
    static const QRegularExpression kopf(QStringLiteral("^@(\\d+)\\s*(.*)$"));
    QList<Hilfethema> themen;
    const QStringList zeilen = QString::fromUtf8(inhalt).split(QLatin1Char('\n'));
    for (QString zeile : zeilen) {
        // Cut off before matching, so that titles and text are the same for both line endings.
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        const auto treffer = kopf.match(zeile);
        if (treffer.hasMatch())
            themen << Hilfethema{treffer.captured(1).toInt(), treffer.captured(2).trimmed(), QString()};
        else if (!themen.isEmpty())
            themen.last().text += zeile + QLatin1Char('\n');
    }
    return themen;
}

QList<Hilfethema> HilfedateiLesen()
{
    QFile datei(DateinameAufloesen(MitTrenner(ProgrammPfad) + QStringLiteral("QtlHilfe.hlp")));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return HilfethemenLesen(datei.readAll());
}
