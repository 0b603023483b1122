// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wheel/wheeldesigns.h"

#include <algorithm>
#include <array>
#include <set>

#include "core/wheel/subsetindex.h"

namespace divoziz {

namespace {

quint32 bit(int point)
{
    return quint32{1} << point;
}

// The lines of the projective plane of order 4: the translates of the perfect difference set
// {0, 1, 4, 14, 16} modulo 21.
std::vector<quint32> projectivePlaneOfOrder4()
{
    constexpr std::array<int, 5> kDifferenceSet = {0, 1, 4, 14, 16};
    std::vector<quint32> rows;
    for (int shift = 0; shift < 21; ++shift) {
        quint32 row = 0;
        for (const int d : kDifferenceSet)
            row |= bit((d + shift) % 21);
        rows.push_back(row);
    }
    return rows;
}

// The lines of the affine plane over the field of five elements: y = ax + b and x = c on the
// points 5x + y.
std::vector<quint32> affinePlaneOfOrder5()
{
    std::vector<quint32> rows;
    for (int a = 0; a < 5; ++a) {
        for (int b = 0; b < 5; ++b) {
            quint32 row = 0;
            for (int x = 0; x < 5; ++x)
                row |= bit(5 * x + (a * x + b) % 5);
            rows.push_back(row);
        }
    }
    for (int c = 0; c < 5; ++c) {
        quint32 row = 0;
        for (int y = 0; y < 5; ++y)
            row |= bit(5 * c + y);
        rows.push_back(row);
    }
    return rows;
}

// The images of `base` under the maps z -> (az + b) / (cz + d) of the projective line over a
// field of `order` elements (the point `order` stands for infinity), for the (a, b, c, d) that
// `admit` lets through; each image as a set of points.
template <typename Multiply, typename Inverse, typename Add, typename Admit>
std::set<std::vector<int>> imagesOnProjectiveLine(int order,
                                                  const std::vector<int>& base,
                                                  Multiply multiply,
                                                  Inverse inverse,
                                                  Add add,
                                                  Admit admit)
{
    const int infinity = order;
    std::set<std::vector<int>> images;
    for (int a = 0; a < order; ++a) {
        for (int b = 0; b < order; ++b) {
            for (int c = 0; c < order; ++c) {
                for (int d = 0; d < order; ++d) {
                    const int determinant = add(multiply(a, d), multiply(b, c), true);
                    if (determinant == 0 || !admit(determinant))
                        continue;
                    std::vector<int> image;
                    for (const int z : base) {
                        int numerator = 0;
                        int denominator = 0;
                        if (z == infinity) {
                            numerator = a;
                            denominator = c;
                        } else {
                            numerator = add(multiply(a, z), b, false);
                            denominator = add(multiply(c, z), d, false);
                        }
                        image.push_back(denominator == 0
                                            ? infinity
                                            : multiply(numerator, inverse(denominator)));
                    }
                    std::sort(image.begin(), image.end());
                    images.insert(image);
                }
            }
        }
    }
    return images;
}

// The rows through infinity with infinity taken out.
std::vector<quint32> derivedAtInfinity(const std::set<std::vector<int>>& blocks, int infinity)
{
    std::vector<quint32> rows;
    for (const std::vector<int>& block : blocks) {
        if (std::find(block.begin(), block.end(), infinity) == block.end())
            continue;
        quint32 row = 0;
        for (const int point : block) {
            if (point != infinity)
                row |= bit(point);
        }
        rows.push_back(row);
    }
    return rows;
}

// The Steiner system S(4,5,11): the 132 hexads of S(5,6,12), made from {0, 1, 3, 4, 5, 9} by
// PSL(2,11) on the projective line over GF(11), taken through infinity.
std::vector<quint32> steinerSystem4511()
{
    constexpr int kP = 11;
    const auto multiply = [](int x, int y) { return x * y % kP; };
    const auto inverse = [](int x) {
        int result = 1;
        for (int i = 0; i < kP - 2; ++i)
            result = result * x % kP;
        return result;
    };
    const auto add = [](int x, int y, bool subtract) {
        return ((subtract ? x - y : x + y) % kP + kP) % kP;
    };
    const auto square = [](int x) {
        for (int y = 1; y < kP; ++y) {
            if (y * y % kP == x)
                return true;
        }
        return false;
    };
    return derivedAtInfinity(
        imagesOnProjectiveLine(kP, {0, 1, 3, 4, 5, 9}, multiply, inverse, add, square), kP);
}

// The inversive plane of order 4, the Steiner system S(3,5,17): the circles are the images of
// the subline GF(4) and infinity under the maps z -> (az + b) / (cz + d) over GF(16).
std::vector<quint32> inversivePlaneOfOrder4()
{
    constexpr int kQ = 16;
    // GF(16) as polynomials over GF(2) modulo x^4 + x + 1, whose root 2 generates it.
    std::array<int, 2 * kQ> power{};
    std::array<int, kQ> logarithm{};
    int x = 1;
    for (int i = 0; i < kQ - 1; ++i) {
        power[static_cast<size_t>(i)] = x;
        power[static_cast<size_t>(i + kQ - 1)] = x;
        logarithm[static_cast<size_t>(x)] = i;
        x <<= 1;
        if ((x & kQ) != 0)
            x ^= 0b10011;
    }
    const auto multiply = [&](int a, int b) {
        if (a == 0 || b == 0)
            return 0;
        return power[static_cast<size_t>(logarithm[static_cast<size_t>(a)] +
                                         logarithm[static_cast<size_t>(b)])];
    };
    const auto inverse = [&](int a) {
        return power[static_cast<size_t>((kQ - 1 - logarithm[static_cast<size_t>(a)]) % (kQ - 1))];
    };
    const auto add = [](int a, int b, bool) { return a ^ b; };
    const int w = power[5]; // of order 3: GF(4) = {0, 1, w, w^2}
    const std::vector<int> subline = {0, 1, w, multiply(w, w), kQ};
    const std::set<std::vector<int>> circles =
        imagesOnProjectiveLine(kQ, subline, multiply, inverse, add, [](int) { return true; });
    std::vector<quint32> rows;
    for (const std::vector<int>& circle : circles) {
        quint32 row = 0;
        for (const int point : circle)
            row |= bit(point);
        rows.push_back(row);
    }
    return rows;
}

} // namespace

std::vector<quint32> knownWheel(int v, int t, int m)
{
    if (t == 5 && m == 5)
        return fullSystem(v);
    if (t == 2 && m == 2 && v == 21)
        return projectivePlaneOfOrder4();
    if (t == 2 && m == 2 && v == 25)
        return affinePlaneOfOrder5();
    if (t == 3 && m == 3 && v == 17)
        return inversivePlaneOfOrder4();
    if (t == 4 && m == 4 && v == 11)
        return steinerSystem4511();
    return {};
}

std::vector<quint32> fullSystem(int v)
{
    std::vector<quint32> rows;
    rows.reserve(static_cast<size_t>(SubsetIndex::binomial(v, 5)));
    for (int a = 0; a < v; ++a)
        for (int b = a + 1; b < v; ++b)
            for (int c = b + 1; c < v; ++c)
                for (int d = c + 1; d < v; ++d)
                    for (int e = d + 1; e < v; ++e)
                        rows.push_back(bit(a) | bit(b) | bit(c) | bit(d) | bit(e));
    return rows;
}

} // namespace divoziz
