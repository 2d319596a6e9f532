#pragma once
// Refusals of the file system for tests: a full disk and a read-only folder, both without root
// or mounts, so that they work the same on a developer's machine and in CI (which runs as root,
// where file permissions refuse nothing).

#include "core/Schreibzugriff.h"

#include <QString>
#include <sys/resource.h>

// While it lives, no file can grow past `grenze` bytes: a write beyond fails part-way with
// the system's own error, as on a full disk (the process's file-size limit, SIGXFSZ ignored).
class VolleFestplatte
{
public:
    explicit VolleFestplatte(qint64 grenze);
    ~VolleFestplatte();
    VolleFestplatte(const VolleFestplatte&) = delete;
    VolleFestplatte& operator=(const VolleFestplatte&) = delete;

private:
    rlimit alt_{};
    void (*altSignal_)(int) = nullptr;
};

// While it lives, the file layer is refused every write to the files in `ordner` (the
// folder itself included) as on a read-only share (EROFS); an empty folder refuses nothing.
class Schreibschutz
{
public:
    explicit Schreibschutz(const QString& ordner);
    // Refuses what `verweigerung` answers with an errno for.
    explicit Schreibschutz(Schreibverweigerung verweigerung);
    ~Schreibschutz();
    Schreibschutz(const Schreibschutz&) = delete;
    Schreibschutz& operator=(const Schreibschutz&) = delete;
};
