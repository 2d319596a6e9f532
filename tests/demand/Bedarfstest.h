#pragma once
// What the tests of the teacher-demand sheets' recomputations share: a new sheet with pupils, the
// rows of a figure as a list, the values no recomputation may fail on, and the rows of the
// assignments per subject teacher every sheet shows alike.

#include "core/Saetze.h"
#include "demand/Bedarfsregeln.h"
#include "tests/support/Satzbau.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace Bedarfstest {

// A new sheet with the boys of the input columns from 1 on and the class divisor.
inline LehrerbedarfSatz bedarf(const QList<float>& jungen = {}, float klassenteiler = 33)
{
    using namespace Bedarfsregeln;
    LehrerbedarfSatz s = LehrerbedarfNeu();
    WertSetzen(s, WertParameter, ParKlassenteiler, klassenteiler);
    for (int c = 1; c <= jungen.size(); ++c)
        WertSetzen(s, WertJungen, c, jungen[c - 1]);
    return s;
}

// Elements 1 on of a row of figures.
template <std::size_t M> QStringList spalten(const std::array<QString, M>& texte)
{
    return QStringList(texte.begin() + 1, texte.end());
}

// "2 2 0 1" as the texts "2", "2", "0", "1".
inline QStringList liste(const char* texte)
{
    return QString::fromLatin1(texte).split(QLatin1Char(' '));
}

// The values a stored cell or an hour of the table may hold that no recomputation may fail on:
// the column "wert".
inline void jedeZahlZeilen()
{
    QTest::addColumn<float>("wert");
    QTest::newRow("no number") << std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity();
    QTest::newRow("beyond 16 bits") << 40000.0f;
    QTest::newRow("far beyond") << -1e30f;
    QTest::newRow("largest") << std::numeric_limits<float>::max();
    QTest::newRow("fraction") << 0.5f;
}

// The recomputation `berechnen(satz, tafel)` on a record whose every cell and date hold `wert`
// and a table whose levels `von` to `bis` hold it in every row, each with a division letter of
// its own: no failure leaves it, and it reports under "<blatt>:" only.
template <class Berechnen>
void jedeZahlUeberstehen(float wert, int von, int bis, const QString& blatt, Berechnen berechnen)
{
    LehrerbedarfSatz s = LehrerbedarfNeu();
    std::fill(s.Werte.werte.begin(), s.Werte.werte.end(), wert);
    std::fill(s.Fachwerte.werte.begin(), s.Fachwerte.werte.end(), wert);
    s.Stichtag = wert;
    auto tafel = Testhilfen::stundentafel();
    const QString buchstaben = QStringLiteral("gmthizfn G");
    for (int stufe = von; stufe <= bis; ++stufe)
        for (int n = 1; n <= Bedarfsregeln::Fachspalten; ++n)
            Testhilfen::tafelzelle(tafel, stufe, n, wert, QString(buchstaben[(n + stufe) % buchstaben.size()]));
    std::vector<Bedarfsregeln::Fehlerbericht> fehler;
    try {
        fehler = berechnen(s, tafel).fehler;
    } catch (...) {
        QFAIL("a failure left the recomputation");
    }
    for (const auto& f : fehler)
        QVERIFY(f.ort.startsWith(blatt + QLatin1Char(':')));
}

// Assignments and subject teachers of a column with what a sheet shows per teacher, to one
// decimal with halves to even, red from 4 on: the columns "auftraege", "lehrer", "jeLehrer" and
// "farbe".
inline void auftraegeJeLehrerZeilen()
{
    using Bedarfsregeln::Rot;
    using Bedarfsregeln::Weiss;
    QTest::addColumn<float>("auftraege");
    QTest::addColumn<float>("lehrer");
    QTest::addColumn<QString>("jeLehrer");
    QTest::addColumn<QColor>("farbe");
    QTest::newRow("9 by 2") << 9.0f << 2.0f << "4,5" << Rot;
    QTest::newRow("8 by 2") << 8.0f << 2.0f << "4" << Rot;
    QTest::newRow("7 by 2") << 7.0f << 2.0f << "3,5" << Weiss;
    QTest::newRow("1 by 3") << 1.0f << 3.0f << "0,3" << Weiss;
    QTest::newRow("5 by 4: halfway goes to the even tenth") << 5.0f << 4.0f << "1,2" << Weiss;
    QTest::newRow("99 by 25: 3,96 shows 4") << 99.0f << 25.0f << "4" << Rot;
    QTest::newRow("no assignment") << 0.0f << 3.0f << "0" << Weiss;
    QTest::newRow("no subject teacher") << 5.0f << 0.0f << "0" << Weiss;
    QTest::newRow("negative teacher count") << 5.0f << -1.0f << "0" << Weiss;
}

} // namespace Bedarfstest
