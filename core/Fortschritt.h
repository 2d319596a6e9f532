#pragma once
// How a long computation tells how far it has come: it starts a pass over the numbers `minimum`
// to `maximum`, reports the number it has reached, and ends on every way out. The window that
// runs the computation hands in what shows it (platform/Fortschrittsfenster); a computation
// handed none reports nothing.

class QString;

class Fortschritt
{
public:
    virtual ~Fortschritt() = default;
    virtual void start(int minimum, int maximum) = 0;
    virtual void wert(int wert) = 0;
    virtual void ende() = 0;
    // A new caption for the next part of the pass; a display without one ignores it.
    virtual void titel(const QString&) {}
};

// The caller's progress display, if any, ended on every way out.
class Verlauf
{
public:
    Verlauf(Fortschritt* fortschritt, int maximum) : fortschritt_(fortschritt) { bereich(maximum); }
    ~Verlauf()
    {
        if (fortschritt_)
            fortschritt_->ende();
    }
    Verlauf(const Verlauf&) = delete;
    Verlauf& operator=(const Verlauf&) = delete;
    void bereich(int maximum)
    {
        if (fortschritt_)
            fortschritt_->start(1, maximum);
    }
    void wert(int w)
    {
        if (fortschritt_)
            fortschritt_->wert(w);
    }

private:
    Fortschritt* fortschritt_;
};
