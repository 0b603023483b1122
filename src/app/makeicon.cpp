// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program icon: a tip card with marked numbers and a golden ball, written as a
// scalable SVG and as PNG files of the usual icon sizes, from one list of shapes so they agree.
#include <cstdio>
#include <vector>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// The coordinate space of every shape: the SVG's size and viewBox, and the base that png scales
// from, so a 16-pixel image draws at 16/256 = 0.0625.
constexpr int kCanvas = 256;

// One figure, described once so that the SVG and the PNG writers draw it alike.
struct Shape
{
    enum class Kind
    {
        Rect,
        Circle,
    };
    // The kind decides how a through e are read; a circle leaves d and e at 0.
    Kind kind;
    // A rectangle: x, y, width, height, corner radius. A circle: centre x, centre y, radius.
    double a, b, c, d = 0, e = 0;
    QString fill;   // empty: not filled
    QString stroke; // empty: no outline
    double strokeWidth = 0;
};

// The list order is the paint order: later shapes cover earlier ones. The rounded square comes
// first, then the card, the number fields and finally the ball.
std::vector<Shape> shapes()
{
    using K = Shape::Kind;
    std::vector<Shape> list = {
        {K::Rect, 16, 16, 224, 224, 44, u"#1d6b4f"_s, {}, 0},
        {K::Rect, 40, 44, 140, 172, 14, u"#fdf8ec"_s, {}, 0},
    };
    // Four columns and five rows of number fields; five of them marked.
    const bool marked[5][4] = {
        {true, false, false, false},
        {false, false, true, false},
        {false, true, false, false},
        {false, false, false, true},
        {true, false, false, false},
    };
    // Field centres lie 29 apart from (66, 74), so row 4, column 3 sits at (153, 190). A marked
    // field is a filled circle of radius 11; the others are outlined circles of radius 9.
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 4; ++column) {
            const double x = 66 + 29 * column;
            const double y = 74 + 29 * row;
            if (marked[row][column])
                list.push_back({K::Circle, x, y, 11, 0, 0, u"#d63a2f"_s, {}, 0});
            else
                list.push_back({K::Circle, x, y, 9, 0, 0, {}, u"#b4ad9a"_s, 3});
        }
    }
    // The ball spans x 134..234 and overlaps the card's right edge at 180. Its three concentric
    // circles come last so that they cover the card and the fields beneath them.
    list.push_back({K::Circle, 184, 180, 50, 0, 0, u"#f2b632"_s, u"#fdf8ec"_s, 8});
    list.push_back({K::Circle, 184, 180, 22, 0, 0, u"#fdf8ec"_s, {}, 0});
    list.push_back({K::Circle, 184, 180, 9, 0, 0, u"#d63a2f"_s, {}, 0});
    return list;
}

// Each shape becomes one element. An empty fill is written as fill="none", and the stroke
// attributes appear only when a stroke is set.
QString svgText(const std::vector<Shape>& list)
{
    QString text;
    QTextStream out(&text);
    out << u"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
           u"viewBox=\"0 0 %1 %1\">\n"_s.arg(kCanvas);
    for (const Shape& shape : list) {
        const QString paint =
            u" fill=\"%1\""_s.arg(shape.fill.isEmpty() ? u"none"_s : shape.fill) +
            (shape.stroke.isEmpty() ? QString()
                                    : u" stroke=\"%1\" stroke-width=\"%2\""_s.arg(shape.stroke)
                                          .arg(shape.strokeWidth));
        // The corner radius goes into rx alone; SVG takes ry to be rx when it is absent, which
        // matches the equal radii in png.
        if (shape.kind == Shape::Kind::Rect) {
            out << u"  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\""_s.arg(shape.a)
                       .arg(shape.b)
                       .arg(shape.c)
                       .arg(shape.d)
                       .arg(shape.e)
                << paint << u"/>\n"_s;
        } else {
            out << u"  <circle cx=\"%1\" cy=\"%2\" r=\"%3\""_s.arg(shape.a).arg(shape.b).arg(
                       shape.c)
                << paint << u"/>\n"_s;
        }
    }
    out << u"</svg>\n"_s;
    return text;
}

// Corners outside the rounded square stay transparent. The scale also shrinks stroke widths, so
// outlines keep their proportion at every size.
QImage png(const std::vector<Shape>& list, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(static_cast<double>(size) / kCanvas, static_cast<double>(size) / kCanvas);
    for (const Shape& shape : list) {
        painter.setBrush(shape.fill.isEmpty() ? QBrush(Qt::NoBrush) : QBrush(QColor(shape.fill)));
        painter.setPen(shape.stroke.isEmpty() ? QPen(Qt::NoPen)
                                              : QPen(QColor(shape.stroke), shape.strokeWidth));
        if (shape.kind == Shape::Kind::Rect)
            painter.drawRoundedRect(QRectF(shape.a, shape.b, shape.c, shape.d), shape.e, shape.e);
        else
            painter.drawEllipse(QPointF(shape.a, shape.b), shape.c, shape.c);
    }
    return image;
}

} // namespace

// Usage: divoziz_make_icon FOLDER — writes divoziz.svg and divoziz-SIZE.png into FOLDER.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: divoziz_make_icon FOLDER\n", stderr);
        return 2;
    }
    // The folder is not created here; when it does not exist, the first open fails and the program
    // returns 1.
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const std::vector<Shape> list = shapes();
    // The SVG is written first, and a failure there stops the program before any PNG is drawn.
    QFile svg(folder.filePath(u"divoziz.svg"_s));
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        svg.write(svgText(list).toUtf8()) < 0) {
        std::fputs("cannot write divoziz.svg\n", stderr);
        return 1;
    }
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString name = folder.filePath(u"divoziz-%1.png"_s.arg(size));
        // The first PNG that fails to save ends the program with 1, and files already written stay
        // in the folder.
        if (!png(list, size).save(name, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
