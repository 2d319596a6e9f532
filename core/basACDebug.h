#pragma once
// The error log. Routines never log: they throw, and the handler of the window event that
// called them catches the failure, appends it to the log in the program directory, shows it
// and returns, so that no run-time error ends the program.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <type_traits>
#include <utility>

// Kept by the data import for its own use; the error log never changes it.
extern bool FehlerAbbruch;

// Appends one entry of five lines to the log (time stamp, "Problem auf Computer " and the
// computer's name, "Problem entdeckt in " and the place, the description, 80 "-"), then shows
// "Problem entdeckt in ", the place, CR LF and the description in a critical box titled with
// the program's title and " Problem...". A log that cannot be written still shows the box.
// `ort` names window and procedure joined by a colon ("FrmKlassen:tbKurz_Validate").
void FehlerMelden(const QString& beschreibung, const QString& ort);

// "<title>-<major>-<minor>-<revision>.LOG" in the program directory.
QString Protokolldatei();

// "dd/mm/yyyy hh:nn:ss" with the date and time separators of the given locale.
QString Zeitstempel(const QDateTime& zeit, const QLocale& sprache);

// The German description of the exception being handled; only valid inside a catch block.
QString AusnahmeBeschreibung();

// Runs `f`; a failure of any kind is logged and shown under `ort`. True when `f` ran to its end.
// Wrap a single statement in it where a handler must go on after a failing step.
template <class F> bool FehlerAbfangen(const QString& ort, F&& f)
{
    return FehlerAbfangen([&ort] { return ort; }, std::forward<F>(f));
}
// The same with the place made only when a failure is to be reported: for handlers that run by
// the hundred, as when a window fills a grid's fields with a record.
template <class O, class F>
    requires std::is_invocable_r_v<QString, O&>
bool FehlerAbfangen(O&& ort, F&& f)
{
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        FehlerMelden(AusnahmeBeschreibung(), ort());
        return false;
    }
}
