#pragma once
// Old records of the predecessor version as its files hold them, for the tests of the
// conversion: every field begins with two bytes, the field's width less 2 as a 16-bit number,
// then its text padded with blanks.

#include "tests/support/Jahresumgebung.h"
#include "tests/support/Testhilfen.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>

namespace Altdatenbau {

inline QByteArray feld(int breite, const QByteArray& text = {})
{
    QByteArray f;
    f.append(char((breite - 2) & 0xFF));
    f.append(char(((breite - 2) >> 8) & 0xFF));
    f += text.left(breite - 2);
    return f.leftJustified(breite, ' ');
}

// The fields one after the other, padded with blanks to the record length.
inline QByteArray satz(int laenge, const QList<QByteArray>& felder)
{
    QByteArray s;
    for (const QByteArray& f : felder)
        s += f;
    return s.leftJustified(laenge, ' ', true);
}

// A blank old record: every field's leading bytes, blanks after them.
inline QByteArray leer(int laenge, const QList<int>& breiten)
{
    QList<QByteArray> felder;
    for (int b : breiten)
        felder << feld(b);
    return satz(laenge, felder);
}

inline QByteArray klassenkopf(const QByteArray& feld1, const QByteArray& feld2 = {})
{
    return satz(68, {feld(20, feld1), feld(20, feld2), feld(20), feld(8)});
}
// Entry e of a slot: characters 3e to 3e + 2 of the first three fields, e + 2 of the fourth.
inline QByteArray stunde(const QByteArray& faecher, const QByteArray& lehrer = {}, const QByteArray& raeume = {},
                         const QByteArray& marken = {})
{
    return satz(68, {feld(20, faecher), feld(20, lehrer), feld(20, raeume), feld(8, marken)});
}
inline QByteArray leereStunde()
{
    return stunde({});
}
// A class block: its header and 55 slots, those given first.
inline QByteArray klassenblock(const QByteArray& kopf, const QList<QByteArray>& stunden = {})
{
    QByteArray b = kopf;
    for (int s = 1; s <= 55; ++s)
        b += s <= stunden.size() ? stunden[s - 1] : leereStunde();
    return b;
}

inline QByteArray raum(const QByteArray& kurz, const QByteArray& name = {})
{
    return satz(27, {feld(5, kurz), feld(22, name)});
}
inline QByteArray fach(const QByteArray& kurz, const QByteArray& name = {}, const QByteArray& folge = {})
{
    return satz(33, {feld(5, kurz), feld(17, name), feld(11, folge)});
}
inline QByteArray zeit(const QByteArray& beginn, const QByteArray& ende)
{
    return satz(21, {feld(7, beginn), feld(7), feld(7, ende)});
}

// An old teacher: layout 1 has a name field of 22, layout 2 of 17 and a closing field of 5.
struct Lehrer
{
    QByteArray kurz, anrede, name, titel, deputat, ermaessigung, vorname, strasse, plzOrt, telefon, geboren,
        lehrbefaehigung, bemerkungen;
    QList<QByteArray> auftraege; // up to 20, each subject (3), hours (4), classes (6 x 3)
    int layout = 1;

    QByteArray bytes() const
    {
        QList<QByteArray> f = {feld(5, kurz),        feld(4, anrede),   feld(layout == 1 ? 22 : 17, name),
                               feld(12, titel),      feld(30, deputat), feld(38, ermaessigung),
                               feld(17, vorname),    feld(22, strasse), feld(27, plzOrt),
                               feld(17, telefon),    feld(12, geboren), feld(22, lehrbefaehigung),
                               feld(42, bemerkungen)};
        for (int k = 0; k < 20; ++k)
            f << feld(27, k < auftraege.size() ? auftraege[k] : QByteArray());
        if (layout == 2)
            f << feld(5);
        return satz(810, f);
    }
};
inline QByteArray leererLehrer()
{
    return Lehrer{}.bytes();
}
// A planned-assignment record: a field of 5, then the 20 texts.
inline QByteArray lehrauftraege(const QList<QByteArray>& auftraege)
{
    QList<QByteArray> f = {feld(5)};
    for (int k = 0; k < 20; ++k)
        f << feld(27, k < auftraege.size() ? auftraege[k] : QByteArray());
    return satz(545, f);
}

} // namespace Altdatenbau
