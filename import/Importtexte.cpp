/*
 * Brings texts into the form that the fixed-width records and the messages of the imports need;
 * the routines keep no state and can be called in any order.
 */
#include "import/Importtexte.h"

#include "core/Textroutinen.h"

QByteArray& DosUmlauteWandeln(QByteArray& text)
{
    for (char& c : text) {
        // Where char is signed, byte 129 is a negative value, so without the cast none of these
        // cases would match.
        switch (static_cast<unsigned char>(c)) {
        case 129:
            c = char(252);
            break;
        case 132:
            c = char(228);
            break;
        case 142:
            c = char(196);
            break;
        case 148:
            c = char(246);
            break;
        case 153:
            c = char(214);
            break;
        case 154:
            c = char(220);
            break;
        case 225:
            c = char(223);
            break;
        default:
            break;
        }
    }
    return text;
}

QString AufLängeBringen(const QString& text, int breite)
{
    return text.left(breite).leftJustified(breite, QLatin1Char(' '));
}

QString StundeBenennen(int stunde)
{
    // The remainder turns slot 29 into period 7, and slots 11 and 55 into period 0.
    return WochentagAusStunde(int16_t(stunde)) + QLatin1Char(' ') + QString::number(stunde % 11) +
           QStringLiteral(". Stunde");
}

QString ZuVieleAGs(const QString& klasse, int stunde)
{
    return QStringLiteral("Mehr als 12 Arbeitsgemeinschaften in einer Stunde: Klasse ") + Trimmen(klasse) +
           QStringLiteral(", ") + StundeBenennen(stunde);
}
