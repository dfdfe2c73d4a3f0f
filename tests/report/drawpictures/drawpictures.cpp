// Draws the report's pictures: the fifteen species pictures, the default
// clinic logo, the maker's logo and the edit icon. Run by hand after a change
// and commit the PNG files it writes:
//     report_drawpictures <repository>/resources/images
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {
// These two colours are shared by every picture. Teal is used for the badge ring, the cross, the
// test tube and the pencil body. Ink is used for the animals, the sheet outline and the pencil
// point.
const QColor kTeal(73, 150, 170);
const QColor kInk(52, 62, 72);

// Species pictures are drawn on a 200 x 200 canvas and stored at 140 px,
// twice the 70 px they print at.
constexpr int kCanvas = 200;
// Every species function works in 200 x 200 canvas coordinates. drawSpecies scales the finished
// image by 140/200 = 0.7, so a 10-unit leg ends up 7 px wide.
constexpr int kStored = 140;

// Shapes are returned as paths rather than drawn directly, so that the species functions can merge
// them with |= into one filled outline.
QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    return p;
}

QPainterPath roundRect(qreal x, qreal y, qreal w, qreal h, qreal r)
{
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, w, h), r, r);
    return p;
}

// The subpath is closed explicitly so that the last point joins the first, whatever points are
// passed.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QVector<QPointF>(points)));
    p.closeSubpath();
    return p;
}

// A thick stroked line turned into a fillable shape.
QPainterPath stroke(const QPainterPath& line, qreal width)
{
    // Round caps and joins give stroked tails, horns and legs rounded ends that blend into the
    // body.
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

// The result is a single open cubic with no area. It only shows up after stroke() gives it a
// width.
QPainterPath curve(QPointF a, QPointF c1, QPointF c2, QPointF b)
{
    QPainterPath p(a);
    p.cubicTo(c1, c2, b);
    return p;
}

// Each leg is a vertical rounded rectangle centred on its x, with a corner radius of half its
// width, so both ends are fully round. For example, x = 62, top 110, bottom 160 and width 12 give
// the rectangle 56..68 by 110..160 with radius 6.
QPainterPath legs(std::initializer_list<qreal> xs, qreal top, qreal bottom, qreal width)
{
    QPainterPath p;
    for (qreal x : xs)
        p.addRoundedRect(QRectF(x - width / 2, top, width, bottom - top), width / 2, width / 2);
    return p;
}

QPainterPath dog()
{
    // Every part is united into one path, so overlapping parts leave no inner edges when filled.
    // Later, drawSpecies can cut the eye out of this single outline.
    QPainterPath p = ellipse(95, 108, 48, 24);
    p |= legs({62, 80, 112, 128}, 110, 160, 12);
    p |= ellipse(146, 74, 22, 19);                                  // head
    p |= polygon({{155, 72}, {178, 80}, {176, 90}, {152, 88}});     // muzzle
    p |= polygon({{132, 62}, {138, 70}, {128, 96}, {120, 86}});     // drooping ear
    p |= stroke(curve({50, 100}, {36, 92}, {30, 78}, {34, 62}), 9); // tail
    p |= polygon({{128, 90}, {150, 84}, {136, 112}, {120, 110}});   // neck
    return p;
}

QPainterPath cat()
{
    QPainterPath p = ellipse(92, 115, 44, 22);
    p |= legs({62, 78, 106, 120}, 118, 160, 10);
    p |= ellipse(140, 82, 20, 18);
    p |= polygon({{124, 72}, {128, 50}, {140, 66}}); // ears
    p |= polygon({{142, 66}, {154, 48}, {157, 72}});
    p |= polygon({{118, 96}, {138, 92}, {130, 118}, {112, 112}});
    p |= stroke(curve({50, 110}, {28, 104}, {26, 70}, {44, 56}), 9);
    return p;
}

QPainterPath horse()
{
    QPainterPath p = ellipse(92, 100, 50, 24);
    p |= legs({56, 72, 112, 128}, 104, 168, 10);
    p |= polygon({{124, 92}, {140, 52}, {158, 50}, {144, 100}});           // neck
    p |= polygon({{140, 50}, {150, 40}, {182, 66}, {176, 78}, {150, 66}}); // head
    p |= polygon({{146, 44}, {150, 28}, {156, 42}});                       // ear
    p |= stroke(curve({44, 94}, {28, 104}, {26, 128}, {30, 146}), 11);
    return p;
}

QPainterPath cattle()
{
    QPainterPath p = roundRect(40, 82, 108, 52, 22);
    p |= legs({54, 72, 116, 134}, 118, 168, 14);
    p |= polygon({{136, 86}, {156, 78}, {162, 108}, {140, 116}});      // neck
    p |= roundRect(146, 74, 30, 42, 13);                               // head
    p |= roundRect(150, 104, 30, 20, 9);                               // muzzle
    p |= polygon({{144, 82}, {126, 76}, {132, 90}});                   // ear
    p |= stroke(curve({154, 78}, {146, 62}, {150, 54}, {158, 52}), 6); // horns
    p |= stroke(curve({170, 76}, {178, 62}, {176, 54}, {168, 52}), 6);
    p |= stroke(curve({42, 90}, {30, 100}, {28, 122}, {30, 140}), 5); // tail
    p |= ellipse(30, 142, 5, 8);
    return p;
}

QPainterPath sheep()
{
    QPainterPath p;
    // x takes the values 56, 73, 90, 107 and 124; the next step, 141, fails the test. With two
    // rows this makes ten overlapping wool circles. The steps of 17 are exact in floating point,
    // so 124 is reached and included.
    for (qreal x = 56; x <= 124; x += 17) {
        p |= ellipse(x, 92, 17, 17);
        p |= ellipse(x, 122, 17, 17);
    }
    p |= ellipse(90, 107, 44, 24);
    p |= legs({64, 80, 106, 120}, 126, 166, 9);
    p |= ellipse(152, 92, 17, 22);
    p |= ellipse(138, 84, 12, 6); // ear
    return p;
}

QPainterPath pig()
{
    QPainterPath p = ellipse(96, 106, 54, 36);
    p |= legs({66, 84, 110, 128}, 124, 162, 14);
    p |= roundRect(144, 92, 24, 24, 8);                             // snout
    p |= polygon({{120, 74}, {130, 56}, {140, 78}});                // ear
    p |= stroke(curve({42, 100}, {28, 96}, {34, 84}, {26, 80}), 6); // curly tail
    return p;
}

QPainterPath rabbit()
{
    QPainterPath p = ellipse(88, 126, 42, 32);
    p |= ellipse(132, 98, 22, 20);
    p |= ellipse(122, 54, 8, 30); // ears
    p |= ellipse(142, 56, 8, 30);
    p |= ellipse(46, 120, 12, 12);       // tail
    p |= roundRect(100, 150, 40, 12, 6); // front paw
    return p;
}

QPainterPath ferret()
{
    QPainterPath p = roundRect(36, 100, 120, 30, 15);
    p |= legs({52, 68, 122, 138}, 118, 154, 10);
    p |= ellipse(160, 104, 18, 14);
    p |= polygon({{170, 100}, {188, 108}, {172, 114}});
    p |= ellipse(152, 92, 6, 6);
    p |= stroke(curve({40, 112}, {26, 112}, {18, 104}, {12, 94}), 10);
    return p;
}

QPainterPath rodent()
{
    QPainterPath p = ellipse(96, 120, 44, 30);
    p |= polygon({{128, 102}, {170, 122}, {130, 142}}); // pointed face
    p |= ellipse(126, 94, 16, 16);                      // ear
    p |= legs({80, 110}, 140, 158, 10);
    p |= stroke(curve({54, 128}, {30, 150}, {22, 110}, {12, 124}), 5);
    return p;
}

QPainterPath hedgehog()
{
    QPainterPath spikes;
    spikes.moveTo(38, 130);
    // Thirteen spike tips are placed at angles from π down to 0 in steps of π/12. Between
    // neighbouring tips, a valley point sits π/24 further on at the smaller radius. The i < 12
    // test stops a valley after the last tip. For example, i = 0 puts a tip at (96 − 66·1.05, 132)
    // = (26.7, 132), and i = 12 puts one at (165.3, 132).
    for (int i = 0; i <= 12; ++i) {
        const qreal a = M_PI - i * M_PI / 12.0;
        const qreal inner = 44;
        const qreal outer = 66;
        const qreal a2 = a - M_PI / 24.0;
        spikes.lineTo(96 + outer * qCos(a) * 1.05, 132 - outer * qSin(a));
        if (i < 12)
            spikes.lineTo(96 + inner * qCos(a2) * 1.15, 132 - inner * qSin(a2));
    }
    // Closing the subpath runs the outline back to the start point (38, 130), which forms the flat
    // underside of the spikes.
    spikes.closeSubpath();
    QPainterPath p = spikes;
    p |= ellipse(96, 134, 58, 18);
    p |= polygon({{140, 112}, {180, 136}, {140, 148}}); // snout
    p |= legs({74, 118}, 140, 158, 10);
    return p;
}

QPainterPath turtle()
{
    QPainterPath shell;
    shell.moveTo(40, 130);
    // A single cubic draws the dome from (40, 130) to (152, 130). closeSubpath then adds the
    // straight bottom edge of the shell.
    shell.cubicTo(44, 60, 148, 60, 152, 130);
    shell.closeSubpath();
    QPainterPath p = shell;
    p |= ellipse(170, 118, 18, 13); // head
    p |= legs({58, 134}, 122, 152, 16);
    p |= polygon({{40, 124}, {26, 132}, {40, 134}}); // tail
    return p;
}

QPainterPath reptile()
{
    QPainterPath p = ellipse(100, 112, 44, 16);
    p |= ellipse(154, 104, 20, 11);
    p |= stroke(curve({58, 114}, {30, 120}, {28, 140}, {12, 146}), 9);
    p |= stroke(curve({80, 120}, {72, 134}, {64, 138}, {58, 150}), 7); // legs, splayed
    p |= stroke(curve({80, 104}, {72, 92}, {64, 88}, {58, 76}), 7);
    p |= stroke(curve({122, 120}, {128, 134}, {134, 138}, {140, 150}), 7);
    p |= stroke(curve({122, 104}, {128, 92}, {134, 88}, {140, 76}), 7);
    return p;
}

QPainterPath bird()
{
    QPainterPath p = ellipse(96, 112, 46, 30);
    p |= ellipse(140, 78, 22, 22);
    p |= polygon({{158, 74}, {184, 84}, {158, 90}});                   // beak
    p |= polygon({{56, 100}, {18, 84}, {28, 120}, {60, 124}});         // tail
    p |= stroke(curve({88, 140}, {86, 152}, {86, 158}, {84, 166}), 5); // legs
    p |= stroke(curve({108, 140}, {108, 152}, {108, 158}, {108, 166}), 5);
    return p;
}

QPainterPath snake()
{
    // The whole body is one line made of three joined cubics. Its 18-unit stroke is the filled
    // body.
    QPainterPath line(QPointF(30, 150));
    line.cubicTo(60, 176, 120, 170, 110, 134);
    line.cubicTo(100, 100, 44, 118, 56, 84);
    line.cubicTo(66, 56, 124, 58, 146, 70);
    QPainterPath p = stroke(line, 18);
    p |= ellipse(154, 72, 18, 12);
    p |= polygon({{170, 74}, {186, 68}, {180, 74}, {186, 80}}); // tongue
    return p;
}

QPainterPath fish()
{
    // The upper and lower cubics both start and end at (40, 100) and (168, 100), so together they
    // enclose a lens-shaped body.
    QPainterPath body;
    body.moveTo(40, 100);
    body.cubicTo(70, 50, 140, 50, 168, 100);
    body.cubicTo(140, 150, 70, 150, 40, 100);
    QPainterPath p = body;
    p |= polygon({{52, 100}, {18, 72}, {26, 100}, {18, 128}}); // tail fin
    p |= polygon({{90, 66}, {112, 44}, {126, 66}});            // dorsal fin
    return p;
}

// number becomes the file name petlogo/<number>.png. shape is called once per drawing. eye is
// given in 200-unit canvas coordinates.
struct species
{
    int number;
    std::function<QPainterPath()> shape;
    QPointF eye; // where the eye is cut out of the shape (none when x < 0)
};

// The badge is painted first. Then a clip limits the animal to the badge, the eye hole is cut, and
// the animal is filled. Last, the image is scaled down to the stored size.
QImage drawSpecies(const species& s)
{
    QImage image(kCanvas, kCanvas, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Light teal badge with a teal ring.
    painter.setPen(QPen(kTeal, 6));
    painter.setBrush(QColor(232, 243, 246));
    // The 6-px pen is centred on radius 94, so the ring's outer edge lies at 97. That leaves 3 px
    // of the 200-px canvas on each side.
    painter.drawEllipse(QPointF(100, 100), 94, 94);
    // The animal, in dark ink, clipped to the badge.
    QPainterPath badge;
    // Radius 91 is the inner edge of the ring (94 − 3). Any part of an animal that reaches beyond
    // the badge is cut off there and cannot paint over the ring.
    badge.addEllipse(QPointF(100, 100), 91, 91);
    painter.setClipPath(badge);
    QPainterPath shape = s.shape();
    // Every entry in main gives a positive eye x, so each species gets an eye. The subtracted hole
    // lets the light badge fill show through.
    if (s.eye.x() >= 0) {
        QPainterPath eye;
        eye.addEllipse(s.eye, 3.5, 3.5);
        shape = shape.subtracted(eye);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawPath(shape);
    painter.end();
    // The 200 → 140 scale keeps the image square, so ignoring the aspect ratio changes nothing.
    // Smooth transformation filters the pixels while shrinking.
    return image.scaled(kStored, kStored, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The clinic logo that stands in until the clinic uploads its own: a teal
// cross in a ring over a paw print, 240 x 160, printed at 120 px wide.
QImage drawBoardLogo()
{
    // This image is saved at its drawn size, with no scaling. The 8-px ring at radius 70 reaches
    // from y = 6 to y = 154, inside the 160-px height.
    QImage image(240, 160, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kTeal, 8));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(120, 80), 70, 70);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTeal);
    // Both bars are centred on (120, 80). The vertical bar spans 106..134 by 34..126, and the
    // horizontal bar spans 74..166 by 66..94.
    painter.drawRoundedRect(QRectF(106, 34, 28, 92), 6, 6);
    painter.drawRoundedRect(QRectF(74, 66, 92, 28), 6, 6);
    painter.setBrush(Qt::white);
    // The paw is drawn in white on top of the cross. The pad sits at (120, 86) and four toes sit
    // above it.
    painter.drawEllipse(QPointF(120, 86), 11, 9);
    for (const QPointF& toe : {QPointF(108, 72), QPointF(116, 68), QPointF(124, 68), QPointF(132, 72)})
        painter.drawEllipse(toe, 3.5, 4.5);
    painter.end();
    return image;
}

// The maker's logo: a teal test tube and the program's name, 360 x 120,
// printed at 120 px wide.
QImage drawMakerLogo()
{
    QImage image(360, 120, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kTeal, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // The tube is open at the top. It runs down the left wall, then arcTo starts at 180° and
    // sweeps 180° around the bottom of the rectangle 38..74 by 70..106, with its centre at (56,
    // 88). It finishes by going up the right wall.
    QPainterPath tube(QPointF(38, 14));
    tube.lineTo(38, 88);
    tube.arcTo(QRectF(38, 70, 36, 36), 180, 180);
    tube.lineTo(74, 14);
    painter.drawPath(tube);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTeal);
    // The liquid uses the same arc centre (56, 88) with a radius of 15 instead of 18. It is inset
    // 3 units inside the 7-px walls and filled from y = 58 down.
    QPainterPath liquid(QPointF(41, 58));
    liquid.lineTo(41, 88);
    liquid.arcTo(QRectF(41, 73, 30, 30), 180, 180);
    liquid.lineTo(71, 58);
    liquid.closeSubpath();
    painter.drawPath(liquid);
    painter.setBrush(QColor(128, 128, 128));
    // The grey bar, 26..86 wide, is drawn after the tube and spans the whole tube width (38..74),
    // which caps its open top.
    painter.drawRect(QRectF(26, 8, 60, 8));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(44);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kTeal);
    // The name is drawn bold at 44 px in the upper band (y 14..70). The second word is drawn at 24
    // px in grey in a lower band (y 68..104), offset 2 px to the right.
    painter.drawText(QRectF(100, 14, 260, 56), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VetChem"));
    font.setPixelSize(24);
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(QColor(128, 128, 128));
    painter.drawText(QRectF(102, 68, 260, 36), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Desk"));
    painter.end();
    return image;
}

// The edit icon: a pencil over a sheet, 32 x 32.
QImage drawEditIcon()
{
    // The icon is drawn on a 64-px canvas and halved to 32 px at the end, so all coordinates below
    // are in 64-px units.
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kInk, 4));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(8, 6, 38, 50), 4, 4);
    painter.setPen(QPen(QColor(160, 170, 178), 3));
    // This draws four grey text lines, at y = 18, 26, 34 and 42.
    for (int y = 18; y <= 42; y += 8)
        painter.drawLine(16, y, 36, y);
    // After translating to (40, 34) and rotating 45° clockwise, the pencil's local +y axis points
    // down-left. The point at local (0, 22) therefore lands near (24.4, 49.6), on the lower part
    // of the sheet.
    painter.translate(40, 34);
    painter.rotate(45);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTeal);
    // The body runs from local y −26 to 10. The light wood cone covers 10..22, and the ink point
    // covers 17..22 at the very tip.
    painter.drawRoundedRect(QRectF(-6, -26, 12, 36), 2, 2);
    painter.setBrush(QColor(240, 200, 150));
    painter.drawPolygon(QPolygonF({QPointF(-6, 10), QPointF(6, 10), QPointF(0, 22)}));
    painter.setBrush(kInk);
    painter.drawPolygon(QPolygonF({QPointF(-2.5, 17), QPointF(2.5, 17), QPointF(0, 22)}));
    painter.end();
    return image.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The format is passed explicitly as PNG, so the file name does not decide it. On success the path
// is printed to stdout; on failure a message goes to stderr and false is returned.
bool save(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    // A QGuiApplication must exist before QPainter draws text with QFont. It is created before the
    // argument check, so even the usage path constructs it.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <images folder>\n", argv[0]);
        return 2;
    }
    // The folder argument is decoded from the local 8-bit encoding.
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // The return value of mkpath is ignored. If the folder cannot be created, the failure shows up
    // as save errors for each species file.
    out.mkpath(QStringLiteral("petlogo"));

    // The order of the entries does not affect the output; each picture's file name comes only
    // from its number field.
    const species all[] = {
        {1, hedgehog, {166, 128}},
        {2, dog, {150, 68}},
        {3, turtle, {176, 114}},
        {4, horse, {160, 52}},
        {5, cat, {146, 78}},
        {6, rodent, {144, 120}},
        {7, cattle, {166, 88}},
        {8, reptile, {160, 100}},
        {9, bird, {146, 74}},
        {10, snake, {158, 68}},
        {11, rabbit, {142, 94}},
        {12, ferret, {166, 100}},
        {13, sheep, {158, 88}},
        {14, fish, {146, 92}},
        {15, pig, {124, 88}},
    };
    bool ok = true;
    // ok &= keeps saving the remaining images after a failure. The exit code is then 1 if any save
    // failed, while 2 is reserved for a missing argument.
    for (const species& s : all)
        ok &= save(drawSpecies(s), out.filePath(QStringLiteral("petlogo/%1.png").arg(s.number)));
    ok &= save(drawBoardLogo(), out.filePath(QStringLiteral("logo_board.png")));
    ok &= save(drawMakerLogo(), out.filePath(QStringLiteral("logo_zb.png")));
    ok &= save(drawEditIcon(), out.filePath(QStringLiteral("bianji.png")));
    return ok ? 0 : 1;
}
