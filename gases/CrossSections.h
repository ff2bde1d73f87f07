#pragma once

#include <span>

namespace gases {

// A cross-section's shape against energy, relative to its largest value:
// points (eV, share) joined by straight lines, zero below the first. The
// shapes follow the measured cross-sections to within a factor of two;
// their sizes are tuned (GasRow's paths), not the real ones.
struct ShapePoint {
    double electronVolts;
    double share;
};

// Mercury. The elastic momentum-transfer cross-section peaks near 0.5 eV and
// falls to a fifth of that by a few volts (England and Elford 1991, Aust. J.
// Phys. 44, 647); the excitations as in the swarm set of Rockwood (1973,
// Phys. Rev. A 8, 2348): 3P1 at its largest near 7 eV, the metastable 3P0
// and 3P2 smaller and falling fast, 1P1 rising to 20 eV.
inline constexpr ShapePoint MercuryElastic[] = {{0, 0.2},   {0.1, 0.4}, {0.3, 0.8}, {0.5, 1.0}, {0.7, 0.9},
                                                {1, 0.7},   {2, 0.4},   {4, 0.24},  {7, 0.2},   {10, 0.2},
                                                {20, 0.16}, {30, 0.12}, {120, 0.05}};
inline constexpr ShapePoint Mercury3P0[] = {{4.667, 0}, {5.0, 0.5}, {5.5, 1},   {6, 1},     {7, 0.75}, {8, 0.63},
                                            {10, 0.38}, {15, 0.15}, {20, 0.08}, {30, 0.03}, {120, 0}};
inline constexpr ShapePoint Mercury3P1[] = {{4.887, 0}, {5.0, 0.23}, {5.5, 0.68}, {6, 0.91},  {7, 1.0},  {8, 0.91},
                                            {10, 0.73}, {15, 0.45},  {20, 0.36},  {30, 0.27}, {120, 0.1}};
inline constexpr ShapePoint Mercury3P2[] = {{5.461, 0}, {5.5, 0.2}, {6, 0.6},   {7, 1},     {8, 0.9},
                                            {10, 0.6},  {15, 0.3},  {20, 0.15}, {30, 0.06}, {120, 0}};
inline constexpr ShapePoint Mercury1P1[] = {{6.704, 0}, {7, 0.1}, {8, 0.33}, {10, 0.6}, {15, 0.87},
                                            {20, 1},    {30, 1},  {60, 0.8}, {120, 0.6}};

// Neon. Elastic momentum transfer rising to a broad maximum at 10 to 25 eV
// (the sets compared by Alves et al. 2013, J. Phys. D 46, 334002); the 3p
// excitation after Sharpton, St. John, Lin and Fajen (1970, Phys. Rev. A 2,
// 1305), the 3s group's rising slowly from its onset.
inline constexpr ShapePoint NeonElastic[] = {{0, 0.07}, {0.1, 0.29}, {0.3, 0.42}, {1, 0.63},  {3, 0.79},  {5, 0.88},
                                             {10, 1.0}, {20, 0.96},  {40, 0.75},  {60, 0.58}, {80, 0.46}, {120, 0.35}};
inline constexpr ShapePoint Neon3s[] = {{16.7, 0}, {17, 0.13}, {18, 0.4},  {19, 0.53}, {20, 0.67},
                                        {25, 0.8}, {30, 0.87}, {40, 0.93}, {60, 1},    {120, 1}};
inline constexpr ShapePoint Neon3p[] = {{18.7, 0}, {19, 0.17}, {20, 0.5}, {25, 1},   {30, 1},
                                        {40, 0.9}, {60, 0.73}, {80, 0.6}, {120, 0.5}};

// Argon. The elastic momentum-transfer cross-section with its Ramsauer
// minimum near 0.25 eV and its maximum at 10 to 12 eV (the sets compared by
// Pitchford et al. 2013, J. Phys. D 46, 334001); the 4s excitation rising to
// 30 eV (Hayashi 2003, NIFS-DATA-72), and the metastable 3P2 level's, at
// its largest within a volt of its onset and then falling, as measured by
// Khakoo et al. (2004): it lets an electron give its energy just past 11.55
// eV, which sets the minima's spacing.
inline constexpr ShapePoint ArgonElastic[] = {
    {0, 0.5},     {0.01, 0.31}, {0.03, 0.17}, {0.05, 0.11}, {0.1, 0.04}, {0.15, 0.015}, {0.25, 0.006}, {0.3, 0.01},
    {0.5, 0.034}, {1, 0.092},   {2, 0.18},    {3, 0.27},    {5, 0.45},   {7, 0.64},     {10, 1.0},     {12, 1.0},
    {15, 0.91},   {20, 0.64},   {30, 0.4},    {40, 0.29},   {60, 0.19},  {120, 0.1}};
inline constexpr ShapePoint Argon4sMetastable[] = {{11.55, 0}, {11.8, 0.6}, {12.3, 1},  {13, 0.85}, {15, 0.6},
                                                   {20, 0.35}, {30, 0.18},  {60, 0.06}, {120, 0.02}};
inline constexpr ShapePoint Argon4s[] = {{11.7, 0},  {12, 0.11}, {13, 0.33}, {14, 0.56}, {15, 0.67},
                                         {20, 0.89}, {30, 1},    {40, 1},    {60, 0.93}, {120, 0.7}};

} // namespace gases
