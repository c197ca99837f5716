/*
 * Simulates how a colour appears under red-green deficiency and measures how far apart two such
 * appearances are. seenDifference sends both colours through seenAs, which multiplies by a matrix
 * in linear light, and then through deltaE76, which converts them to Lab and takes their distance.
 * The results stay unrounded doubles, so small differences survive.
 */
#include "tests/support/colour_vision.h"

#include <algorithm>
#include <cmath>

namespace {

double linear(double channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The deficiency matrices have negative entries and can leave the range 0 to 1: pure blue seen as
// protan gives red -0.204868, which the clamp turns into 0.
double encoded(double value) {
    const double v = std::clamp(value, 0.0, 1.0);
    return 255.0 * (v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055);
}

// Machado, Oliveira and Fernandes, "A Physiologically-based Model for Simulation of
// Color Vision Deficiency" (2009), the matrices of severity 1.0.
// clang-format off
constexpr double PROTANOPIA[3][3] = {
    { 0.152286, 1.052583, -0.204868},
    { 0.114503, 0.786281,  0.099216},
    {-0.003882, -0.048116, 1.051998},
};
constexpr double DEUTERANOPIA[3][3] = {
    { 0.367322, 0.860646, -0.227968},
    { 0.280085, 0.672501,  0.047413},
    {-0.011820, 0.042940,  0.968881},
};
// clang-format on

double labPart(double t) {
    constexpr double delta = 6.0 / 29.0;
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

struct Lab {
    double l;
    double a;
    double b;
};

Lab labOf(SeenColor color) {
    const double r = linear(color.red);
    const double g = linear(color.green);
    const double b = linear(color.blue);
    // The divisors are the sums of their rows, so white gives x = y = z = 1, hence l 100 and a and
    // b about 0. The y row already sums to 1.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = labPart(x);
    const double fy = labPart(y);
    const double fz = labPart(z);
    return Lab{116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

}  // namespace

const char* visionName(Vision vision) {
    switch (vision) {
    case Vision::PROTAN:
        return "protan";
    case Vision::DEUTAN:
        return "deutan";
    case Vision::NORMAL:
        break;
    }
    return "normal";
}

SeenColor seenAs(Rgb color, Vision vision) {
    if (vision == Vision::NORMAL) {
        return SeenColor{static_cast<double>(color.red), static_cast<double>(color.green),
                         static_cast<double>(color.blue)};
    }
    // NORMAL has returned above, unconverted, so anything but PROTAN means deutan here. Rows are
    // output channels, columns input channels.
    const double(&matrix)[3][3] = vision == Vision::PROTAN ? PROTANOPIA : DEUTERANOPIA;
    const double in[3] = {linear(color.red), linear(color.green), linear(color.blue)};
    double out[3];
    for (int row = 0; row < 3; ++row) {
        out[row] = matrix[row][0] * in[0] + matrix[row][1] * in[1] + matrix[row][2] * in[2];
    }
    return SeenColor{encoded(out[0]), encoded(out[1]), encoded(out[2])};
}

double deltaE76(SeenColor a, SeenColor b) {
    const Lab p = labOf(a);
    const Lab q = labOf(b);
    return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

double seenDifference(Rgb a, Rgb b, Vision vision) {
    return deltaE76(seenAs(a, vision), seenAs(b, vision));
}
