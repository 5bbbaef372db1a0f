#pragma once
// A graphic writer with its initial state and a list file of its own for every test;
// the plot file closed at the end.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "grafo_plot.h"
#include "lqt_grafic.h"
#include "test_support.h"

namespace grafictest {

class Grafic : public ::testing::Test {
protected:
    void SetUp() override {
        Lqt_Grafic_State() = LQT_GRAFIC_STATE{};
        Grafo_State() = GRAFO_PLOT_STATE{};
        list = std::tmpfile();
    }
    void TearDown() override {
        if (Grafo_State().file) Grafo_Close();
        Grafo_State() = GRAFO_PLOT_STATE{};
        Lqt_Grafic_State() = LQT_GRAFIC_STATE{};
        std::fclose(list);
    }
    // A block of scale s (cm per unit) over (0, 0) .. (100, 50) in the list file, the
    // head already read away.
    void Block(double s = 0.1, double x1 = 0, double y1 = 0, double x2 = 100, double y2 = 50) {
        Lqt_Grafic_Begin_Uniform(list, x1, y1, x2, y2, s, 0.0, static_cast<const LQT_GRAFIC_CAPTION*>(nullptr));
        Records();
    }
    // What was written since the last call.
    std::string Records() {
        const std::string all = j7test::Read_All(list);
        std::fseek(list, 0, SEEK_END);
        const std::string fresh = all.substr(seen);
        seen = all.size();
        return fresh;
    }
    FILE* list = nullptr;
    size_t seen = 0;
};

// The lines of a text.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// The lines that begin with the prefix.
inline std::vector<std::string> Lines_With(const std::string& text, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& l : Lines(text))
        if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
    return out;
}

// The texts between 0xAE and 0xAF of the lines that begin with the prefix.
inline std::vector<std::string> Texts_Of(const std::string& text, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& l : Lines_With(text, prefix)) {
        const size_t a = l.find('\xAE'), b = l.rfind('\xAF');
        if (a != std::string::npos && b != std::string::npos) out.push_back(l.substr(a + 1, b - a - 1));
    }
    return out;
}

} // namespace grafictest
