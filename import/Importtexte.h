#pragma once
// Text routines that both imports share: the German letters of DOS texts, and fitting a text to
// the width of its field, and the names both give a slot of the week in their messages.

#include <QByteArray>
#include <QString>

// Replaces the bytes of the German letters in the DOS code page (129 ü, 132 ä, 142 Ä, 148 ö,
// 153 Ö, 154 Ü, 225 ß) by their bytes in Windows-1252, in place, one byte for one; every other
// byte stays. Works on the bytes as read: 132 decodes to a quotation mark in Windows-1252.
QByteArray& DosUmlauteWandeln(QByteArray& text);

// The text cut to `breite` characters, or padded on the right with blanks to it; leading blanks
// stay.
QString AufLängeBringen(const QString& text, int breite);

// "Mittwoch 7. Stunde" for slot 29 of the week (1 to 55), as the timetables name it: the
// eleventh period of a day is its "0. Stunde".
QString StundeBenennen(int stunde);

// The refusal of a slot whose working groups need more than the twelve entries of "AGKl" and
// "AgK2", naming the class being converted and the slot.
QString ZuVieleAGs(const QString& klasse, int stunde);
