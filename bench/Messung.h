#pragma once
// The benchmark's figures. A figure is one operation timed on the full year, beside its floor
// (the least the same work could cost, timed in the same run) and an optional target. A file of
// this folder adds its figures with one registration:
//
//     static const bool angemeldet = FigurenAnmelden(20, [](Vollesjahr& jahr) {
//         return std::vector<Figur>{
//             {"Lehrerliste als PDF", [&] { ... }, "leere Seite als PDF", [&] { ... }, Ziel::hoechstens(50)},
//         };
//     });
//
// The number orders the groups in the output (core 10, windows 30, printing 40 ...).

#include <QString>
#include <functional>
#include <vector>

class Vollesjahr;

// What a figure must meet: at most `ms` milliseconds, and/or at most `faktor` times its floor.
// A target that is not `verbindlich` is reported as met or missed, but a miss does not fail the
// benchmark (figures added to watch, before their work has been brought down).
struct Ziel
{
    double ms = 0;
    double faktor = 0;
    bool verbindlich = true;
    static Ziel hoechstens(double ms) { return {ms, 0}; }
    static Ziel bodenMal(double faktor) { return {0, faktor}; }
    static Ziel gemeldet(double faktor) { return {0, faktor, false}; }
};

struct Figur
{
    QString name;
    std::function<void()> arbeit; // one run of the operation, timed
    QString bodenName;            // empty: no floor
    std::function<void()> boden;  // one run of the floor, timed
    Ziel ziel = {};
    std::function<void()> vorher = {}; // before every timed run, not timed
    std::function<void()> danach = {}; // once after the figure and its floor, not timed
};

using Figurengruppe = std::function<std::vector<Figur>(Vollesjahr&)>;
bool FigurenAnmelden(int reihenfolge, Figurengruppe gruppe);

// A program the benchmark starts anew for a figure (start-up): "velmora_bench --kind <name>
// <argument>" runs `programm` with the argument instead of the figures, and ends with its result.
using Kindprogramm = std::function<int(int argc, char** argv, const QString& argument)>;
bool KindAnmelden(const QString& name, Kindprogramm programm);
