#pragma once
// The password that lifts the restricted mode of the main menu. It is set when the mode is
// first switched on and kept, salted and derived with PBKDF2-HMAC-SHA256, in the file
// "Sperre.PVQ" of the program directory; the profile's layout stays as it is.
//
// Without that file the mode cannot be lifted from the menu: whoever looks after the program
// sets the restricted-mode mark in the profile file back to "n".

#include <QByteArray>
#include <QString>

inline const QString SperrdateiName = QStringLiteral("Sperre.PVQ");

// PBKDF2-HMAC-SHA256, one block of 32 bytes.
QByteArray KennwortAbleiten(const QByteArray& kennwort, const QByteArray& salz, int runden);

QString SperrdateiPfad();
// A readable password file is there.
bool KennwortGesetzt();
// A password file is there but cannot be used: unreadable, of another form, or with a round
// count or salt this program never writes (a count of billions would keep the check busy for
// hours).
bool KennwortdateiBeschaedigt();
// The rounds a password check derives from the file: its own count when it is readable, none when
// it is missing or refused. What the check costs, whatever the machine's load.
int KennwortdateiRunden();
// Writes a new salt and the derived key in one step. Throws when the file cannot be written.
void KennwortSetzen(const QString& kennwort);
// True only when a readable password file holds this password.
bool KennwortPruefen(const QString& kennwort);
