/*
 * Turns numbers and dates into text and back, for display, input and stored fields. Output with
 * fixed decimals goes through fest, which takes the shortest decimal text, rounds it digit by
 * digit and then adds separator and sign. Reading comes in three degrees: ZahlLesen takes what it
 * can from the beginning, ZahlEingabe first checks the whole text and reports the result, and
 * ZellenZahl raises an error for anything malformed. Dates are counted in days from a fixed day
 * zero, and unreadable ones come back as an invalid QDate. The functions keep no state and may be
 * called in any order.
 */
#include "core/Zahlen.h"

#include "core/Laufzeitfehler.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Shortest decimal text of the value in fixed notation, without sign.
template <class T> std::string kuerzesteDezimal(T wert)
{
    // The largest double needs 309 digits in fixed notation.
    char puffer[512];
    // The type of the value is kept, since shortest means shortest for that type: 0.1f gives
    // "0.1", but widened to double it would give 0.10000000149011612. Infinity and NaN would come
    // out as words, so callers test for them first.
    const auto [ende, ec] = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert), std::chars_format::fixed);
    if (ec != std::errc())
        throw Laufzeitfehler(Fehlernummer::Ueberlauf, QStringLiteral("Überlauf"));
    return std::string(puffer, ende);
}

// Rounds a decimal text (digits with an optional point) to `stellen` decimals, halves up.
std::string dezimalRunden(const std::string& text, int stellen)
{
    // Rounding works on the written digits, not on the binary value. The double 1.005 lies
    // slightly below that number, yet its text is "1.005" and two decimals give "1.01".
    const auto punkt = text.find('.');
    std::string ganz = punkt == std::string::npos ? text : text.substr(0, punkt);
    std::string bruch = punkt == std::string::npos ? std::string() : text.substr(punkt + 1);
    // The first dropped digit alone decides, so 0.449 at one decimal gives 0.4 and is not rounded
    // twice.
    const bool aufrunden = int(bruch.size()) > stellen && bruch[size_t(stellen)] >= '5';
    bruch.resize(size_t(stellen), '0');
    std::string ziffern = ganz + bruch;
    if (aufrunden) {
        // The carry runs through nines to the left. For 9.96 at one decimal the digits "99" become
        // "00", a 1 is put in front, and "100" is split again as "10.0".
        int i = int(ziffern.size()) - 1;
        while (i >= 0 && ziffern[size_t(i)] == '9')
            ziffern[size_t(i--)] = '0';
        if (i < 0)
            ziffern.insert(ziffern.begin(), '1');
        else
            ++ziffern[size_t(i)];
    }
    // Counted from the end and only after the carry, because the carry may have added a digit in
    // front.
    const size_t ganzLaenge = ziffern.size() - size_t(stellen);
    std::string ergebnis = ziffern.substr(0, ganzLaenge);
    size_t erste = ergebnis.find_first_not_of('0');
    ergebnis = erste == std::string::npos ? "0" : ergebnis.substr(erste);
    if (stellen > 0)
        ergebnis += "." + ziffern.substr(ganzLaenge);
    return ergebnis;
}

template <class T> QString fest(T wert, int stellen, QChar trenner)
{
    // A value that is no number (the result of a failed computation) is never written or shown
    // as if it were one.
    if (!std::isfinite(wert))
        throw Laufzeitfehler(Fehlernummer::Ueberlauf, QStringLiteral("Überlauf"));
    std::string betrag = dezimalRunden(kuerzesteDezimal(wert), stellen);
    // A value rounded down to zero gets no minus sign: -0.04 at one decimal is "0.0", not "-0.0".
    const bool null = betrag.find_first_not_of("0.") == std::string::npos;
    QString text = QString::fromLatin1(betrag.c_str());
    if (trenner != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), trenner);
    return (wert < 0 && !null) ? QLatin1Char('-') + text : text;
}

// Pads to four characters but never shortens, so an oversized number stays readable and its length
// shows that it does not fit.
QString rechtsBuendig4(const QString& text)
{
    return text.size() >= 4 ? text : QString(4 - text.size(), QLatin1Char(' ')) + text;
}

} // namespace

// Reads as far as the text looks like a number and ignores the rest: "3.5 Std" gives 3.5. A comma
// also ends the number, so "12,5" gives 12; ZahlEingabe replaces commas before calling.
double ZahlLesen(const QString& text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i].unicode() <= 32)
        ++i;
    std::string zahl;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        zahl += char(text[i++].unicode());
    bool ziffer = false, punkt = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            zahl += char(c.unicode());
            ziffer = true;
        } else if (c == QLatin1Char('.') && !punkt) {
            zahl += '.';
            punkt = true;
        } else {
            break;
        }
    }
    if (!ziffer)
        return 0.0;
    // from_chars accepts a minus sign but no plus. The text has at least one character here
    // because a digit was found.
    if (zahl[0] == '+')
        zahl.erase(0, 1);
    double wert = 0;
    // For a number beyond the range of double, from_chars leaves the variable as it was, so the
    // result is 0.
    std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    return wert;
}

QString ZahlFest(double wert, int stellen, QChar trenner)
{
    return fest(wert, stellen, trenner);
}

QString ZahlFest(float wert, int stellen, QChar trenner)
{
    return fest(wert, stellen, trenner);
}

QString ZahlDeutsch(double wert, int stellen)
{
    return fest(wert, stellen, QLatin1Char(','));
}

double ZahlEingabe(const QString& text, bool* ok)
{
    QString t = text.trimmed();
    // Comma and point both count as the decimal separator and only one is allowed. "1.234" is
    // therefore read as a little over one, and "1.234,5" is refused.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool gut = !t.isEmpty();
    int punkte = 0, ziffern = 0;
    for (int i = 0; i < t.size() && gut; ++i) {
        const QChar c = t[i];
        if (c.isDigit())
            ++ziffern;
        else if (c == QLatin1Char('.'))
            gut = ++punkte <= 1;
        else if (!(i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'))))
            gut = false;
    }
    gut = gut && ziffern > 0;
    if (ok)
        *ok = gut;
    return gut ? ZahlLesen(t) : 0.0;
}

QString ZahlFormat(float wert)
{
    const QString text = fest(wert, 1, QLatin1Char('.'));
    // One decimal is shown only if it fits into four characters. 12.5 stays "12.5", while 100.5
    // would need five and becomes " 101".
    if (text.size() <= 4)
        return rechtsBuendig4(text);
    return rechtsBuendig4(fest(wert, 0, QLatin1Char('.')));
}

bool PasstInStundenfeld(float wert)
{
    // The test for a finite value must come first, as ZahlFormat raises an error otherwise. 9999.4
    // still fits as "9999", but 9999.5 rounds to "10000" and does not.
    return std::isfinite(wert) && ZahlFormat(wert).size() <= 4;
}

double RundenGerade(double wert, int stellen)
{
    const double faktor = std::pow(10.0, stellen);
    // In the default rounding mode halves go to the even neighbour, unlike in fest: 0.25 at one
    // decimal becomes 2.5, then 2, and gives 0.2.
    return std::nearbyint(wert * faktor) / faktor;
}

int16_t GanzzahlGerade(double wert)
{
    const double r = std::nearbyint(wert);
    // The range is tested after rounding, so 32767.4 is accepted and 32767.5 is not. The test has
    // to precede the cast, whose result is undefined outside the range.
    if (!std::isfinite(r) || r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
        throw Laufzeitfehler(Fehlernummer::Ueberlauf, QStringLiteral("Überlauf"));
    return int16_t(r);
}

std::optional<int> GanzzahlGeprueft(double wert)
{
    // The fraction is cut off towards zero, so -3.9 gives -3. A value outside the range gives no
    // number instead of an error.
    const double ganz = std::trunc(wert);
    if (!std::isfinite(ganz) || ganz < std::numeric_limits<int>::min() || ganz > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(ganz);
}

namespace {
// Day zero of the count, as in COM dates: 1 January 1900 is day 2.
const QDate nullDatum(1899, 12, 30);
}

double DatumsWert(const QDate& datum)
{
    // daysTo returns 0 for an invalid date, which cannot be told from day zero itself; callers who
    // care must check first.
    return double(nullDatum.daysTo(datum));
}

QDate DatumAusWert(double wert)
{
    // Keeps the conversion to a whole number of days within range. The limit lies about 8200 years
    // either side of day zero.
    if (!std::isfinite(wert) || std::fabs(wert) > 3.0e6)
        return {};
    // A time of day in the fraction is dropped downwards, also before day zero: 2.75 is day 2 and
    // -0.5 is day -1.
    return nullDatum.addDays(qint64(std::floor(wert)));
}

QDate DatumAusText(const QString& text)
{
    const QStringList teile = text.trimmed().split(QLatin1Char('.'));
    if (teile.size() != 3)
        return {};
    bool okT = false, okM = false, okJ = false;
    const int tag = teile[0].toInt(&okT);
    const int monat = teile[1].toInt(&okM);
    int jahr = teile[2].toInt(&okJ);
    // The year must have one, two or four characters. An empty year, as in "1.9.", fails in toInt;
    // DatumImSchuljahr handles that form.
    if (!okT || !okM || !okJ || teile[2].size() == 3 || teile[2].size() > 4)
        return {};
    // Short years below 30 belong to this century, the others to the last: 29 is 2029 and 30 is
    // 1930.
    if (teile[2].size() <= 2)
        jahr += jahr < 30 ? 2000 : 1900;
    // Impossible days such as 31.2. give an invalid date here, so callers test isValid.
    return QDate(jahr, monat, tag);
}

QDate DatumImSchuljahr(const QString& text, int erstesJahr)
{
    if (const QDate d = DatumAusText(text); d.isValid())
        return d;
    const QStringList teile = text.trimmed().split(QLatin1Char('.'));
    if (teile.size() != 3 || !teile[2].isEmpty())
        return {};
    bool okT = false, okM = false;
    const int tag = teile[0].toInt(&okT);
    const int monat = teile[1].toInt(&okM);
    if (!okT || !okM)
        return {};
    // The school year turns in August. With 2026 as the first year, "15.9." falls in 2026 and
    // "3.2." in 2027; a date with its own year was already returned above.
    return QDate(monat >= 8 ? erstesJahr : erstesJahr + 1, monat, tag);
}

QString DatumText(const QDate& datum)
{
    return datum.isValid() ? datum.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString ZahlDeutsch(float wert, int stellen)
{
    return fest(wert, stellen, QLatin1Char(','));
}

QString ZahlGruppiert(double wert, int stellen)
{
    QString text = ZahlDeutsch(wert, stellen);
    const int anfang = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    int ende = text.indexOf(QLatin1Char(','));
    if (ende < 0)
        ende = int(text.size());
    // Points are set from right to left, so an insertion does not shift the places still to come.
    // Stopping at anfang keeps one from following the sign: -123456,7 becomes -123.456,7.
    for (int i = ende - 3; i > anfang; i -= 3)
        text.insert(i, QLatin1Char('.'));
    return text;
}

QString StundenText(float wert)
{
    // Unlike fest, this shows a value that is not finite as 0 instead of raising an error. Zero is
    // caught here as well, so that negative zero gets no sign.
    if (!std::isfinite(wert) || wert == 0)
        return QStringLiteral("0");
    QString text = QString::fromStdString(kuerzesteDezimal(wert)).replace(QLatin1Char('.'), QLatin1Char(','));
    return wert < 0 ? QLatin1Char('-') + text : text;
}

namespace {

QString trennerTauschen(QString text)
{
    // Both characters are exchanged in one pass; two replacements in a row would turn all of them
    // into the same one. Applied twice it restores the text, so display and storage can share it.
    for (QChar& c : text) {
        if (c == QLatin1Char('.'))
            c = QLatin1Char(',');
        else if (c == QLatin1Char(','))
            c = QLatin1Char('.');
    }
    return text;
}

} // namespace

QString StundenfeldAnzeige(const QString& gespeichert)
{
    return trennerTauschen(gespeichert);
}

QString StundenfeldGespeichert(const QString& gezeigt)
{
    return trennerTauschen(gezeigt);
}

QString ZahlText(float wert)
{
    // Seven digits are all a float holds: 0.1f stays "0.1".
    return QString::number(double(wert), 'g', 7);
}

// Always writes the number out in full: 10000000 stays "10000000", where ZahlText gives "1e+07".
QString ZellenText(float wert)
{
    if (!std::isfinite(wert) || wert == 0)
        return QStringLiteral("0");
    // Seven significant digits as d.dddddde+x, then written out in full.
    char puffer[32];
    const auto [ende, ec] =
        std::to_chars(puffer, puffer + sizeof puffer, std::fabs(double(wert)), std::chars_format::scientific, 6);
    if (ec != std::errc())
        return QStringLiteral("0");
    const std::string roh(puffer, ende);
    const auto e = roh.find('e');
    // Skips the point at index 1, so "1.250000e+01" leaves the digits 1250000, which the loop
    // below shortens to 125.
    std::string ziffern = roh.substr(0, 1) + roh.substr(2, e - 2);
    const int exponent = std::stoi(roh.substr(e + 1));
    while (ziffern.size() > 1 && ziffern.back() == '0')
        ziffern.pop_back();
    const int ganz = exponent + 1; // digits before the comma
    // Three places for the comma: 0.05 has digit 5 and ganz -1, giving "0,05"; 1200 has 12 and
    // ganz 4, giving "1200"; 12.5 has 125 and ganz 2, giving "12,5".
    std::string text;
    if (ganz <= 0)
        text = "0," + std::string(size_t(-ganz), '0') + ziffern;
    else if (ganz >= int(ziffern.size()))
        text = ziffern + std::string(size_t(ganz) - ziffern.size(), '0');
    else
        text = ziffern.substr(0, size_t(ganz)) + ',' + ziffern.substr(size_t(ganz));
    const QString ergebnis = QString::fromLatin1(text.c_str());
    return wert < 0 ? QLatin1Char('-') + ergebnis : ergebnis;
}

// Accepts an optional minus, at least one digit and, after a comma, at least one more. "12,",
// ",5", "+1", "1.5" and texts with blanks are refused as a type conflict.
double ZellenZahl(const QString& text)
{
    const auto unvertraeglich = [] {
        return Laufzeitfehler(Fehlernummer::Typenkonflikt, QStringLiteral("Typen unverträglich"));
    };
    const int n = int(text.size());
    int i = n > 0 && text[0] == QLatin1Char('-') ? 1 : 0;
    const int anfang = i;
    while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'))
        ++i;
    if (i == anfang)
        throw unvertraeglich();
    if (i < n && text[i] == QLatin1Char(',')) {
        const int bruch = ++i;
        while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'))
            ++i;
        if (i == bruch)
            throw unvertraeglich();
    }
    if (i != n)
        throw unvertraeglich();
    std::string zahl = text.toStdString();
    std::replace(zahl.begin(), zahl.end(), ',', '.');
    double wert = 0;
    const auto [ende, ec] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    if (ec == std::errc::result_out_of_range) {
        // Too small for a double is 0; too large is an overflow.
        const auto punkt = zahl.find('.');
        // The digits before the point, without the sign. A digit other than 0 among them means the
        // number was too large; otherwise it was too close to zero.
        const std::string ganz =
            zahl.substr(size_t(anfang), punkt == std::string::npos ? std::string::npos : punkt - size_t(anfang));
        if (ganz.find_first_not_of('0') != std::string::npos)
            throw Laufzeitfehler(Fehlernummer::Ueberlauf, QStringLiteral("Überlauf"));
        return 0.0;
    }
    return wert;
}
