#pragma once
// A run-time error as the window handlers see it: a number and a German description.
// Routines throw it; the handler of the window event catches it, logs it and returns.

#include <QString>
#include <stdexcept>

class Laufzeitfehler : public std::runtime_error
{
public:
    Laufzeitfehler(int nummer, const QString& beschreibung)
        : std::runtime_error(beschreibung.toStdString()), nummer_(nummer), beschreibung_(beschreibung)
    {
    }
    int nummer() const { return nummer_; }
    const QString& beschreibung() const { return beschreibung_; }

private:
    int nummer_;
    QString beschreibung_;
};

// The error numbers the program raises itself; the texts are the ones a user is shown.
namespace Fehlernummer {
constexpr int Ueberlauf = 6;
constexpr int IndexAusserhalb = 9;
constexpr int DivisionDurchNull = 11;
constexpr int Typenkonflikt = 13;
constexpr int DateiNichtGefunden = 53;
constexpr int DateiNichtGeoeffnet = 52;
constexpr int Datentraeger = 57;
constexpr int DatentraegerVoll = 61;
constexpr int ZugriffVerweigert = 70;
constexpr int PfadNichtGefunden = 76;
constexpr int Zugriff = 75;
} // namespace Fehlernummer
