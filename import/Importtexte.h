#pragma once
// Text routines that both imports share: the German letters of DOS texts, and fitting a text to
// the width of its field.

#include <QByteArray>
#include <QString>

// Replaces the bytes of the German letters in the DOS code page (129 ü, 132 ä, 142 Ä, 148 ö,
// 153 Ö, 154 Ü, 225 ß) by their bytes in Windows-1252, in place, one byte for one; every other
// byte stays. Works on the bytes as read: 132 decodes to a quotation mark in Windows-1252.
QByteArray& DosUmlauteWandeln(QByteArray& text);

// The text cut to `breite` characters, or padded on the right with blanks to it; leading blanks
// stay.
QString AufLängeBringen(const QString& text, int breite);
