#pragma once
// Random joints for the independent check, filled into a data object as the main window
// fills it: two cross-laminated panels of softwood layers (both in the service class the
// window's one choice gives them), the connection type, the board or plate, the fastener
// and the six load cases with forces of random sign. Only components the connection type
// transfers are given, so that the calculation does not refuse the joint for them. The
// spacings of a splice board or a screw cross are drawn around their least values in
// timber and in a metal plate, now and then just below one, as a file may hold them:
// the calculation refuses such a joint.
#include <cstdint>
#include <random>

struct FRAM52_DATA;

// Uniform numbers from a generator whose sequence the C++ standard fixes (the standard's
// distributions are not fixed across libraries), so a seed gives the same joints on every
// machine.
class Zufall {
public:
    explicit Zufall(std::uint32_t seed) : gen_(seed) {}
    double Gleich(double a, double b) { return a + (b - a) * (static_cast<double>(gen_()) / 4294967296.0); }
    int Ganz(int a, int b) { return a + static_cast<int>(gen_() % static_cast<std::uint32_t>(b - a + 1)); }
    bool Ja(double p) { return Gleich(0.0, 1.0) < p; }
    template <class T, std::size_t N>
    const T& Wahl(const T (&a)[N]) {
        return a[gen_() % N];
    }

private:
    std::mt19937 gen_;
};

// Fills `d` with a random joint of connection type `typ` (0..6): every input of the joint
// is set anew (panels, joint, fastener, load cases), the results of earlier joints stay
// until the next calculation writes them. One data object serves every joint, since
// building one is slow.
void Zufallsfuge(Zufall& z, int typ, FRAM52_DATA& d);
