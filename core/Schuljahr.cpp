/*
 * Derives the school year and the data file names from one fixed date plus the offset
 * SchuljahrVersatz. Stichtag supplies the date, ErstesJahr turns it into a starting year,
 * SchuljahrText into text and JahresdateiPfad into a full name. The Pfad variables are a snapshot:
 * after a change of offset, date or directory they keep the old names until DateinamenSetzen runs
 * again.
 */
#include "core/Schuljahr.h"

#include "core/Programm.h"

int16_t SchuljahrVersatz = 0;

QString PfadDAT, PfadLEH, PfadLAW, PfadLAB, PfadRAU;
QString PfadFRS, PfadFHS, PfadFFS, PfadFGS;
QString PfadSTRS, PfadSTHS, PfadSTFS, PfadSTGS;
QString PfadSTKonRS, PfadSTKonHS, PfadSTKonFS, PfadSTKonGS;
QString PfadPLRS, PfadPLHS, PfadPLFS, PfadPLGS, PfadPLGH;
QString PfadLAP, PfadZEIT, PfadZEITAlt, PfadAbkuerz;

namespace {

std::function<QDate()>& uhr()
{
    static std::function<QDate()> u;
    return u;
}

QDate& festgelegt()
{
    static QDate tag;
    return tag;
}

// The date the school year was fixed on; fixed on first use.
QDate Stichtag()
{
    // A default-constructed QDate is invalid, which serves as the mark for "not fixed yet".
    if (!festgelegt().isValid())
        SchuljahrFestlegen();
    return festgelegt();
}

} // namespace

QDate Heute()
{
    return uhr() ? uhr()() : QDate::currentDate();
}

void UhrSetzen(std::function<QDate()> neu)
{
    uhr() = std::move(neu);
    SchuljahrFestlegen();
}

void SchuljahrFestlegen()
{
    festgelegt() = Heute();
}

int ErstesJahr(int versatz)
{
    const QDate heute = Stichtag();
    const int jahr = heute.year() + versatz;
    // With offset 0, 31 July 2026 gives 2025 and 1 August 2026 gives 2026.
    return heute.month() >= 8 ? jahr : jahr - 1;
}

QString SchuljahrText(int versatz, const QString& trenner)
{
    const int erstes = ErstesJahr(versatz);
    // Taking the last two digits of the text keeps a leading zero: 2008 gives "2008_09", and 2099
    // gives "2099_00".
    return QString::number(erstes) + trenner + QString::number(erstes + 1).right(2);
}

QString Schuljahr(const QString& trenner)
{
    return SchuljahrText(SchuljahrVersatz, trenner);
}

QString Vorjahr(const QString& trenner)
{
    return SchuljahrText(SchuljahrVersatz - 1, trenner);
}

QString Kalenderjahr()
{
    return QString::number(Stichtag().year() + SchuljahrVersatz);
}

QString JahresdateiPfad(const QString& art, int versatz)
{
    // The two offsets add up: with SchuljahrVersatz 1, a `versatz` of -1 names the current year's
    // file.
    return DatenPfad + art + SchuljahrText(SchuljahrVersatz + versatz, QStringLiteral("_")) + QStringLiteral(".PVQ");
}

void DateinamenSetzen()
{
    const auto pfad = [](const char* art) { return JahresdateiPfad(QLatin1String(art), 0); };
    PfadDAT = pfad("DAT");
    PfadLEH = pfad("LEH");
    PfadLAW = pfad("LAW");
    PfadLAB = pfad("LAB");
    PfadRAU = pfad("RAU");
    PfadFRS = pfad("FRS");
    PfadFHS = pfad("FHS");
    PfadFFS = pfad("FFS");
    PfadFGS = pfad("FGS");
    PfadSTRS = pfad("STRS");
    PfadSTHS = pfad("STHS");
    PfadSTFS = pfad("STFS");
    PfadSTGS = pfad("STGS");
    PfadSTKonRS = pfad("STKonRS");
    PfadSTKonHS = pfad("STKonHS");
    PfadSTKonFS = pfad("STKonFS");
    PfadSTKonGS = pfad("STKonGS");
    PfadPLRS = pfad("PLRS");
    PfadPLHS = pfad("PLHS");
    PfadPLFS = pfad("PLFS");
    PfadPLGS = pfad("PLGS");
    PfadPLGH = pfad("PLGH");
    PfadLAP = pfad("LAP");
    PfadZEIT = pfad("ZEIT");
    // This name and the next carry no year, so they stay the same whichever year is selected.
    PfadZEITAlt = DatenPfad + QStringLiteral("ZEIT.PVQ");
    PfadAbkuerz = ProgrammPfad + QStringLiteral("Abkuerz.PVQ");
}
