// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the game from vector shapes: the 36 card faces, the
// 36 reward pictures, the card back, the cover, the icon and a contact sheet.
// The pictures that carry words (the court cards' and aces' marks, the cover's
// word) are drawn again for each language of the catalogues, into a folder
// named by the language, with the words the catalogue gives them.
//   morvast-artgen OUTDIR [--scale N] [--sheet FILE.png]
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QMap>
#include <utility>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtMath>
#include <cstdio>

#include "cards/catalogue.h"
#include "shell/language.h"

namespace {

// The marks that are words: the jack's, queen's, king's and ace's, and the cover's word.
constexpr int FirstWorded = 5;
// Paints each picture with QPainter calls in small fixed coordinates, scales the painter to the
// wanted size and writes the result through save(). main() sets up the fonts before it creates the
// application, then for each shipped language switches the language, calls takeWords() and runs
// drawDeck(), in that order, because the drawing functions read the shared RankMarks and
// CoverWord. Drawn collects the file names for the resource lists, while the images drawDeck()
// leaves behind feed the installer picture and the contact sheet. A picture that cannot be written
// does not stop the run but makes the exit code 1.
const char *const Words[5][2] = {
    QT_TRANSLATE_NOOP3("CardPictures", "В", "the jack's mark, drawn on its card: one or two letters"),
    QT_TRANSLATE_NOOP3("CardPictures", "Д", "the queen's mark, drawn on its card: one or two letters"),
    QT_TRANSLATE_NOOP3("CardPictures", "К", "the king's mark, drawn on its card: one or two letters"),
    QT_TRANSLATE_NOOP3("CardPictures", "Т", "the ace's mark, drawn on its card: one or two letters"),
    QT_TRANSLATE_NOOP3("CardPictures", "ПРИЗ", "the word on the picture that hides the prize, a short one"),
};
// Every rank's mark, then the cover's word, in the language in use.
QString RankMarks[9] = {"6", "7", "8", "9", "10"};
// Empty until takeWords() has run, and overwritten for the next language, so a language's pictures
// must be finished before the words change.
QString CoverWord;
// Looks up the five words in the language in use and puts them where the drawing functions read
// them. It has to be called again after each Language::use(), or the pictures keep the previous
// language's marks.
void takeWords()
{
    for (int i = 0; i < 5; ++i) {
        // The second string of each pair is the note that translate() matches together with the
        // source text; if either differs from the catalogue's entry, the lookup falls back to the
        // source text.
        const QString word = QCoreApplication::translate("CardPictures", Words[i][0], Words[i][1]);
        (i < 4 ? RankMarks[FirstWorded + i] : CoverWord) = word;
    }
}

const QColor Red(200, 20, 30);
const QColor Black(20, 20, 25);

// Suits are numbered 0 diamonds, 1 clubs, 2 spades, 3 hearts throughout, so the red ones are the
// first and the last.
QColor suitColor(int suit) { return suit == 0 || suit == 3 ? Red : Black; }

// Suit shapes, centred on the origin and one unit tall.
QPainterPath suitPath(int suit)
{
    // Y grows downwards, so -0.5 is the top of a shape and 0.5 its foot. Keeping every suit within
    // that unit height lets drawSuit() treat its size argument as the height of the pip.
    QPainterPath p;
    switch (suit) {
    case 0: // diamonds
        p.moveTo(0, -0.5);
        p.quadTo(0.18, -0.2, 0.38, 0);
        p.quadTo(0.18, 0.2, 0, 0.5);
        p.quadTo(-0.18, 0.2, -0.38, 0);
        p.quadTo(-0.18, -0.2, 0, -0.5);
        break;
    case 3: // hearts
        p.moveTo(0, 0.5);
        p.cubicTo(-0.15, 0.3, -0.5, 0.1, -0.5, -0.17);
        p.cubicTo(-0.5, -0.47, -0.1, -0.52, 0, -0.24);
        p.cubicTo(0.1, -0.52, 0.5, -0.47, 0.5, -0.17);
        p.cubicTo(0.5, 0.1, 0.15, 0.3, 0, 0.5);
        break;
    case 2: { // spades
        QPainterPath leaf;
        leaf.moveTo(0, -0.5);
        leaf.cubicTo(-0.15, -0.3, -0.5, -0.12, -0.5, 0.12);
        leaf.cubicTo(-0.5, 0.38, -0.12, 0.42, 0, 0.2);
        leaf.cubicTo(0.12, 0.42, 0.5, 0.38, 0.5, 0.12);
        leaf.cubicTo(0.5, -0.12, 0.15, -0.3, 0, -0.5);
        p.addPath(leaf);
        QPainterPath stem;
        stem.moveTo(0, 0.15);
        stem.quadTo(0.04, 0.4, 0.17, 0.5);
        stem.lineTo(-0.17, 0.5);
        stem.quadTo(-0.04, 0.4, 0, 0.15);
        // Uniting the leaf and the stem gives one outline, so the area where they overlap belongs
        // to the shape once.
        p = p.united(stem);
        break;
    }
    default: { // clubs
        p.addEllipse(QPointF(0, -0.24), 0.22, 0.22);
        p.addEllipse(QPointF(-0.24, 0.1), 0.22, 0.22);
        p.addEllipse(QPointF(0.24, 0.1), 0.22, 0.22);
        QPainterPath stem;
        stem.moveTo(0, 0.0);
        stem.quadTo(0.04, 0.38, 0.17, 0.5);
        stem.lineTo(-0.17, 0.5);
        stem.quadTo(-0.04, 0.38, 0, 0.0);
        // The three circles overlap each other as well as the stem; simplified() removes the inner
        // crossings that would otherwise remain in the path.
        p = p.united(stem).simplified();
        break;
    }
    }
    // With the winding rule an overlap still counts as inside, where the default odd-even rule
    // could leave a hole.
    p.setFillRule(Qt::WindingFill);
    return p;
}

// Draws a suit `size` units tall around `centre`, upside down if `flipped`. The painter's pen,
// brush and transform are put back afterwards, so callers can go on with the settings they had.
void drawSuit(QPainter &g, int suit, QPointF centre, double size, const QColor &color, bool flipped = false)
{
    g.save();
    // The calls take effect on the shape in reverse order: it is scaled about the origin, turned
    // in place, and moved last. Moving it after the scaling in code would multiply the centre by
    // the size as well.
    g.translate(centre);
    if (flipped)
        g.rotate(180);
    g.scale(size, size);
    // A pen would be scaled along with the shape and draw an outline as thick as the whole pip.
    g.setPen(Qt::NoPen);
    g.setBrush(color);
    g.drawPath(suitPath(suit));
    g.restore();
}

QFont font(const QString &family, double pixelSize, bool bold)
{
    QFont f(family);
    // The size is in pixels of the painter's own coordinates, so it grows with the painter's scale
    // and does not depend on a screen's resolution. Qt rejects sizes of zero or less, hence the
    // lower bound of 1.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

// Every download carries these pictures, so they must be the same on every
// machine: the faces are found through a fontconfig of our own that sees the
// Liberation files alone and says how they are rendered, whatever other
// fonts and rules the machine has (a browser's, Wine's, a desktop's).
const char *const LiberationDir = "/usr/share/fonts/truetype/liberation";

// Writes the configuration into `dir` and points the process at it. It must run before
// QGuiApplication exists, since fontconfig reads these variables when it is first initialised, and
// `dir` must outlive all text drawing because the font cache lies in it too.
bool useOwnFontconfig(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("fonts.conf"));
    QFile f(path);
    if (!dir.isValid() || !f.open(QIODevice::WriteOnly))
        return false;
    // The stream is a temporary that flushes into the file when this statement ends, so the text
    // has reached the file object before it is closed.
    QTextStream(&f) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                       "<fontconfig>\n  <dir>" << LiberationDir << "</dir>\n"
                       "  <cachedir>" << dir.filePath(QStringLiteral("cache")) << "</cachedir>\n"
                       "  <match target=\"font\">\n"
                       "    <edit name=\"antialias\" mode=\"assign\"><bool>true</bool></edit>\n"
                       "    <edit name=\"hinting\" mode=\"assign\"><bool>true</bool></edit>\n"
                       "    <edit name=\"hintstyle\" mode=\"assign\"><const>hintslight</const></edit>\n"
                       "    <edit name=\"autohint\" mode=\"assign\"><bool>false</bool></edit>\n"
                       "    <edit name=\"rgba\" mode=\"assign\"><const>none</const></edit>\n"
                       "    <edit name=\"lcdfilter\" mode=\"assign\"><const>lcdnone</const></edit>\n"
                       "    <edit name=\"embeddedbitmap\" mode=\"assign\"><bool>false</bool></edit>\n"
                       "    <edit name=\"embolden\" mode=\"assign\"><bool>false</bool></edit>\n"
                       "  </match>\n</fontconfig>\n";
    f.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(path));
    // These two variables could still change where fontconfig looks, one by adding a search path
    // for configurations and the other by putting a root in front of the paths.
    qunsetenv("FONTCONFIG_PATH");
    qunsetenv("FONTCONFIG_SYSROOT");
    // Read after close(), because buffered text may reach the disk only then and a full disk would
    // show up no earlier.
    return f.error() == QFile::NoError;
}

QImage canvas(int w, int h, int scale, QColor fill = Qt::white)
{
    QImage img(w * scale, h * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the fill is needed even for a transparent
    // picture.
    img.fill(fill);
    return img;
}

// ---- faces (71 x 96) ----

void drawCorner(QPainter &g, int rank, int suit)
{
    const QColor c = suitColor(suit);
    g.setPen(c);
    // Rank 4 is the "10": its two digits get a slightly smaller font for the box 14 units wide.
    g.setFont(font("Liberation Sans", rank == 4 ? 11 : 12, true));
    g.drawText(QRectF(1, 2, 14, 13), Qt::AlignCenter, RankMarks[rank]);
    drawSuit(g, suit, QPointF(8, 20.5), 9, c);
}

// Draws one card face on a field of 71 x 96 units. Rank runs from 0 for the six to 8 for the ace:
// ranks 0 to 4 get pips, the ace one large pip, and 5 to 7 the court panel. The first two groups
// return early, so the code at the end is for court cards alone.
void drawFace(QPainter &g, int rank, int suit)
{
    const QColor c = suitColor(suit);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(120, 120, 120), 1));
    g.setBrush(Qt::white);
    // The half-unit offset puts the one-unit pen on whole pixels, from 0 to 71 across, so the
    // border stays crisp and is not cut at the edge.
    g.drawRoundedRect(QRectF(0.5, 0.5, 70, 95), 5, 5);
    drawCorner(g, rank, suit);
    g.save();
    // Moving the origin to the opposite corner and turning by 180 degrees maps (x, y) to (71 - x,
    // 96 - y). The small suit at (8, 20.5) therefore appears again, upside down, at (63, 75.5).
    g.translate(71, 96);
    g.rotate(180);
    drawCorner(g, rank, suit);
    g.restore();

    if (rank <= 4) {
        // Pip places as on a real card: columns and rows of the middle field.
        const double L = 24, M = 35.5, R = 47;
        const double top = 17, bottom = 79, mid = 48;
        // The nine and ten have four rows in the outer columns, so the two inner rows divide the
        // height in thirds: 17, 37.67, 58.33 and 79.
        const double q1 = top + (bottom - top) / 3, q2 = top + 2 * (bottom - top) / 3;
        QList<QPointF> pips;
        // Rank 0 is the six. Six pips fill two columns of three; the seven adds one in the middle
        // column at y = 32.5 and the eight another at 63.5. The nine puts its odd pip at the
        // centre, and the ten puts its last two at about 27.3 and 68.7.
        const int n = rank + 6;
        if (n <= 8) {
            pips << QPointF(L, top) << QPointF(R, top) << QPointF(L, mid) << QPointF(R, mid) << QPointF(L, bottom) << QPointF(R, bottom);
            if (n >= 7)
                pips << QPointF(M, (top + mid) / 2);
            if (n == 8)
                pips << QPointF(M, (mid + bottom) / 2);
        } else {
            for (double y : {top, q1, q2, bottom})
                pips << QPointF(L, y) << QPointF(R, y);
            if (n == 9)
                pips << QPointF(M, mid);
            else
                pips << QPointF(M, (top + q1) / 2) << QPointF(M, (q2 + bottom) / 2);
        }
        // Pips below the middle are drawn upside down. The small margin keeps those on the middle
        // row, at exactly 48, upright.
        for (const QPointF &p : pips)
            drawSuit(g, suit, p, 13, c, p.y() > mid + 0.1);
        return;
    }
    if (rank == 8) { // ace: one large pip
        drawSuit(g, suit, QPointF(35.5, 48), 36, c);
        return;
    }
    // Court cards: a framed panel with an emblem and the rank letter.
    const QRectF panel(15, 11, 41, 74);
    QLinearGradient grad(panel.topLeft(), panel.bottomRight());
    const QColor base = suit == 0 || suit == 3 ? QColor(250, 225, 160) : QColor(200, 220, 245);
    grad.setColorAt(0, base.lighter(115));
    grad.setColorAt(1, base.darker(110));
    g.setBrush(grad);
    g.setPen(QPen(c, 1.2));
    g.drawRect(panel);
    g.setPen(QPen(QColor(180, 140, 30), 0.8));
    g.setBrush(Qt::NoBrush);
    g.drawRect(panel.adjusted(2, 2, -2, -2));
    // Emblem above the letter: a crown, a tiara, a halberd.
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(205, 160, 30));
    QPainterPath e;
    if (rank == 7) {
        e.moveTo(24, 30);
        e.lineTo(22, 18);
        e.lineTo(28, 24);
        e.lineTo(35.5, 15);
        e.lineTo(43, 24);
        e.lineTo(49, 18);
        e.lineTo(47, 30);
        e.closeSubpath();
    } else if (rank == 6) {
        e.moveTo(25, 30);
        e.quadTo(35.5, 12, 46, 30);
        e.quadTo(35.5, 24, 25, 30);
        e.addEllipse(QPointF(35.5, 18), 2.5, 2.5);
    } else {
        // Rank 5, the jack, is what remains here, as the other ranks have been dealt with above.
        e.addRect(QRectF(34.5, 14, 2, 17));
        e.moveTo(35.5, 13);
        e.lineTo(40, 17);
        e.lineTo(35.5, 21);
        e.lineTo(31, 17);
        e.closeSubpath();
    }
    g.drawPath(e);
    g.setPen(c);
    g.setFont(font("Liberation Serif", 26, true));
    g.drawText(QRectF(15, 30, 41, 32), Qt::AlignCenter, RankMarks[rank]);
    drawSuit(g, suit, QPointF(35.5, 72), 14, c);
}

void drawBack(QPainter &g)
{
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(120, 120, 120), 1));
    g.setBrush(Qt::white);
    g.drawRoundedRect(QRectF(0.5, 0.5, 70, 95), 5, 5);
    const QRectF inner(4, 4, 63, 88);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(30, 60, 140));
    g.drawRoundedRect(inner, 3, 3);
    g.save();
    // The clip, (6, 6) and 59 x 84 units, keeps the lattice inside the blue field with a plain
    // margin around it. It is lifted again before the medallion is drawn.
    g.setClipRect(inner.adjusted(2, 2, -2, -2));
    g.setPen(QPen(QColor(120, 160, 230), 1));
    // Each pass draws one line down to the right and one down to the left, both 96 units across.
    // The start goes as far left as -100 because a diagonal that begins outside the card still
    // crosses it.
    for (int i = -100; i < 100; i += 6) {
        g.drawLine(QPointF(i, 0), QPointF(i + 96, 96));
        g.drawLine(QPointF(i + 96, 0), QPointF(i, 96));
    }
    g.restore();
    g.setPen(QPen(QColor(230, 200, 90), 1.2));
    // The disc needs a solid fill to cover the lattice under the number.
    g.setBrush(QColor(30, 60, 140));
    g.drawEllipse(QPointF(35.5, 48), 13, 13);
    g.setPen(QColor(230, 200, 90));
    g.setFont(font("Liberation Serif", 13, true));
    g.drawText(QRectF(22, 35, 27, 26), Qt::AlignCenter, "21");
}

// ---- reward pictures (284 x 384) ----

struct Palette {
    // In sky(), sky2 is the colour at the top and sky1 the one at the bottom; accent serves for
    // lights and highlights, deep for the land and silhouettes in front.
    QColor sky1, sky2, accent, deep;
};

Palette paletteFor(int suit)
{
    switch (suit) {
    case 0: return {QColor(255, 196, 120), QColor(214, 92, 60), QColor(255, 230, 140), QColor(120, 40, 30)};
    case 1: return {QColor(170, 225, 170), QColor(40, 110, 80), QColor(235, 240, 160), QColor(20, 60, 40)};
    case 2: return {QColor(150, 170, 240), QColor(30, 30, 90), QColor(200, 220, 255), QColor(15, 15, 50)};
    default: return {QColor(255, 180, 200), QColor(160, 30, 70), QColor(255, 225, 235), QColor(90, 10, 40)};
    }
}

void sky(QPainter &g, const Palette &p)
{
    QLinearGradient grad(0, 0, 0, 384);
    grad.setColorAt(0, p.sky2);
    grad.setColorAt(1, p.sky1);
    g.fillRect(QRectF(0, 0, 284, 384), grad);
}

// Returns a closed shape whose upper edge is a sine line around `base` and which fills everything
// below it to the foot of the picture. `waves` counts half periods across the width: with base
// 300, amp 18 and phase 1.0 the edge starts near y = 285 and stays between 282 and 318.
QPainterPath hills(double base, double amp, double phase, int waves)
{
    QPainterPath h;
    h.moveTo(0, 384);
    // The width of 284 divides by the step of 4, so the last point falls exactly on the right edge
    // and leaves no slanted gap before the closing line.
    for (int x = 0; x <= 284; x += 4)
        h.lineTo(x, base - amp * std::sin(phase + x * waves * M_PI / 284.0));
    h.lineTo(284, 384);
    h.closeSubpath();
    return h;
}

// Paints the background that belongs to a rank in the colours of the suit. Nothing here restores
// the painter at the end, so drawReward() sets its own pen and brush afterwards. Shapes are laid
// from back to front. Adding or removing a random draw shifts the numbers that follow it in the
// same picture.
void scene(QPainter &g, int rank, int suit, QRandomGenerator &rnd)
{
    const Palette p = paletteFor(suit);
    sky(g, p);
    g.setPen(Qt::NoPen);
    switch (rank) {
    case 0: { // night sky with a moon and stars
        g.fillRect(QRectF(0, 0, 284, 384), QColor(10, 10, 40, 150));
        g.setBrush(QColor(255, 255, 230));
        for (int i = 0; i < 90; ++i)
            g.drawEllipse(QPointF(rnd.bounded(284), rnd.bounded(260)), 0.6 + rnd.bounded(1.4), 0.6 + rnd.bounded(1.4));
        QPainterPath moon, shadow;
        moon.addEllipse(QPointF(190, 90), 38, 38);
        shadow.addEllipse(QPointF(207, 80), 34, 34);
        g.setBrush(p.accent);
        // The crescent is a disc with a slightly smaller disc, shifted right and up, cut out of
        // it.
        g.drawPath(moon.subtracted(shadow));
        g.setBrush(p.deep);
        g.drawPath(hills(300, 18, 1.0, 3));
        break;
    }
    case 1: { // the sea with a sail
        g.setBrush(p.accent);
        g.drawEllipse(QPointF(70, 110), 30, 30);
        // Six bands start at y = 220, 248 and so on to 360. Each fills down to the foot and is
        // less transparent than the one before, so the water darkens towards the viewer.
        for (int i = 0; i < 6; ++i) {
            QColor w = p.deep;
            w.setAlpha(120 + i * 20);
            g.setBrush(w);
            g.drawPath(hills(220 + i * 28, 6, i * 1.3, 7));
        }
        g.setBrush(Qt::white);
        QPainterPath sail;
        sail.moveTo(150, 120);
        sail.lineTo(150, 230);
        sail.lineTo(95, 230);
        sail.closeSubpath();
        sail.moveTo(156, 130);
        sail.lineTo(156, 230);
        sail.lineTo(200, 230);
        sail.closeSubpath();
        g.drawPath(sail);
        g.setBrush(QColor(90, 50, 20));
        QPainterPath hull;
        hull.moveTo(85, 236);
        hull.lineTo(215, 236);
        hull.lineTo(195, 256);
        hull.lineTo(105, 256);
        hull.closeSubpath();
        g.drawPath(hull);
        break;
    }
    case 2: { // mountains and a rising sun
        g.setBrush(p.accent);
        g.drawEllipse(QPointF(142, 170), 60, 60);
        // Three ranges go from far to near, and each is darker and lower than the last: the factor
        // for lighter() falls from 160 to 100, which leaves the colour as it is.
        for (int i = 0; i < 3; ++i) {
            QColor m = p.deep.lighter(160 - i * 30);
            g.setBrush(m);
            QPainterPath peaks;
            peaks.moveTo(0, 384);
            // Each step of 71, a quarter of the width, adds a peak and the valley after it. In the
            // first range the peaks lie between 155 and 184 and the valleys at 250. The last step
            // runs past the right edge, where the image cuts it off.
            for (int x = 0; x <= 284; x += 71)
                peaks.lineTo(x + 35, 170 + i * 45 + rnd.bounded(30) - 15), peaks.lineTo(x + 71, 250 + i * 40);
            peaks.lineTo(284, 384);
            peaks.closeSubpath();
            g.drawPath(peaks);
        }
        break;
    }
    case 3: { // a forest of fir trees
        g.setBrush(p.accent);
        g.drawEllipse(QPointF(220, 70), 26, 26);
        g.setBrush(p.deep.lighter(130));
        g.drawPath(hills(290, 10, 0.5, 2));
        for (int i = 0; i < 14; ++i) {
            // The foot lies between y = 250 and 359 and the height between 70 and 139; the width
            // is half the height, so all the firs have the same proportions.
            const double x = rnd.bounded(284), base = 250 + rnd.bounded(110), h = 70 + rnd.bounded(70);
            g.setBrush(p.deep.darker(100 + rnd.bounded(80)));
            QPainterPath t;
            t.moveTo(x, base - h);
            t.lineTo(x + h / 4, base);
            t.lineTo(x - h / 4, base);
            t.closeSubpath();
            g.drawPath(t);
        }
        break;
    }
    case 4: { // a city at dusk
        g.setBrush(p.accent);
        g.drawEllipse(QPointF(142, 230), 70, 70);
        // Houses are 20 units wide in steps of 22, which leaves a narrow strip of sky between
        // neighbours.
        for (int x = 0; x < 284; x += 22) {
            const double h = 80 + rnd.bounded(150);
            g.setBrush(p.deep.darker(110 + rnd.bounded(60)));
            g.drawRect(QRectF(x, 384 - h, 20, h));
            g.setBrush(QColor(255, 230, 140));
            // Floors start 8 units under the roof and repeat every 14. About two floors in three
            // are lit, each with a single window in the left or the right column, 4 or 12 units
            // from the wall.
            for (double y = 384 - h + 8; y < 370; y += 14)
                if (rnd.bounded(3) > 0)
                    g.drawRect(QRectF(x + 4 + rnd.bounded(2) * 8, y, 4, 6));
        }
        break;
    }
    case 5: { // the jack: a shield between crossed swords
        g.setBrush(p.deep.lighter(120));
        g.drawPath(hills(330, 12, 2.0, 2));
        // The blades go down first so that the shield covers the place where they cross.
        g.setPen(QPen(QColor(220, 220, 230), 7, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(60, 80), QPointF(224, 300));
        g.drawLine(QPointF(224, 80), QPointF(60, 300));
        g.setPen(Qt::NoPen);
        QPainterPath shield;
        shield.moveTo(92, 110);
        shield.lineTo(192, 110);
        shield.lineTo(192, 190);
        shield.quadTo(192, 250, 142, 280);
        shield.quadTo(92, 250, 92, 190);
        shield.closeSubpath();
        g.setBrush(p.deep);
        g.drawPath(shield);
        g.setPen(QPen(p.accent, 5));
        g.setBrush(Qt::NoBrush);
        g.drawPath(shield);
        g.setPen(Qt::NoPen);
        drawSuit(g, suit, QPointF(142, 185), 70, p.accent);
        break;
    }
    case 6: { // the queen: a rose garden
        g.setBrush(p.deep.lighter(130));
        g.drawPath(hills(300, 14, 0.3, 3));
        for (int i = 0; i < 11; ++i) {
            const QPointF c(30 + rnd.bounded(224), 140 + rnd.bounded(200));
            const double r = 14 + rnd.bounded(22);
            g.setBrush(QColor(40, 110, 50));
            g.drawEllipse(c + QPointF(r * 0.8, r * 0.6), r * 0.5, r * 0.3);
            // A flower is five discs on top of each other with radii of 1, 0.82, 0.64, 0.46 and
            // 0.28 times r. The largest must come first, or it would hide the others. Odd flowers
            // grow lighter towards the heart, even ones darker.
            for (int k = 0; k < 5; ++k) {
                g.setBrush(i % 2 ? p.sky2.lighter(100 + k * 18) : p.accent.darker(100 + k * 12));
                g.drawEllipse(c, r * (1 - k * 0.18), r * (1 - k * 0.18));
            }
        }
        break;
    }
    case 7: { // the king: a castle with flags
        g.setBrush(p.accent);
        g.drawEllipse(QPointF(60, 70), 28, 28);
        g.setBrush(p.deep.lighter(140));
        g.drawPath(hills(320, 16, 1.2, 2));
        g.setBrush(p.deep);
        g.drawRect(QRectF(70, 180, 144, 140));
        for (double x : {60.0, 190.0}) {
            g.drawRect(QRectF(x, 140, 34, 180));
            for (int k = 0; k < 3; ++k)
                g.drawRect(QRectF(x + k * 12, 128, 8, 14));
        }
        for (int k = 0; k < 6; ++k)
            g.drawRect(QRectF(74 + k * 24, 168, 14, 14));
        g.setBrush(p.accent);
        g.drawRect(QRectF(124, 250, 36, 70));
        // The poles stand 17 units from the left side of each tower, which is the middle of its
        // 34. The pen is turned off again before the flag so that the flag gets no outline.
        for (double x : {77.0, 207.0}) {
            g.setPen(QPen(p.deep, 2));
            g.drawLine(QPointF(x, 128), QPointF(x, 95));
            g.setPen(Qt::NoPen);
            g.setBrush(suitColor(suit) == Red ? Red : p.accent);
            g.drawRect(QRectF(x, 95, 20, 12));
        }
        break;
    }
    default: { // the ace: a radiant rosette
        QRadialGradient glow(QPointF(142, 180), 190);
        glow.setColorAt(0, p.accent);
        glow.setColorAt(1, p.sky2.darker(130));
        g.fillRect(QRectF(0, 0, 284, 384), glow);
        g.save();
        g.translate(142, 180);
        // The rotation builds up: 24 turns of 15 degrees make a full circle, so the painter faces
        // upwards again for the ring of suits, which closes the same way with 8 turns of 45.
        for (int k = 0; k < 24; ++k) {
            g.rotate(15);
            QColor ray = p.accent.lighter(110);
            ray.setAlpha(k % 2 ? 90 : 160);
            g.setBrush(ray);
            QPainterPath r;
            r.moveTo(0, 0);
            r.lineTo(-10, -200);
            r.lineTo(10, -200);
            r.closeSubpath();
            g.drawPath(r);
        }
        for (int k = 0; k < 8; ++k) {
            g.rotate(45);
            drawSuit(g, suit, QPointF(0, -95), 30, p.deep);
        }
        g.restore();
        // The larger white shape lies underneath and shows as a rim around the smaller coloured
        // one.
        drawSuit(g, suit, QPointF(142, 180), 110, Qt::white);
        drawSuit(g, suit, QPointF(142, 180), 96, suitColor(suit) == Red ? Red : p.deep);
        break;
    }
    }
}

void drawReward(QPainter &g, int rank, int suit)
{
    g.setRenderHint(QPainter::Antialiasing);
    // The seed is fixed and differs for each card, from 1000 to 1035, so a card gets the same
    // scene on every run. This also keeps its pictures at different scales and in different
    // languages alike apart from size and words.
    QRandomGenerator rnd(1000u + rank * 4 + suit);
    scene(g, rank, suit, rnd);
    // The card itself, in a medallion at the foot of the picture.
    const QRectF plate(92, 300, 100, 66);
    g.setPen(QPen(QColor(205, 160, 30), 3));
    g.setBrush(QColor(255, 252, 240, 235));
    g.drawRoundedRect(plate, 12, 12);
    g.setPen(suitColor(suit));
    g.setFont(font("Liberation Serif", 40, true));
    g.drawText(QRectF(96, 300, 54, 66), Qt::AlignCenter, RankMarks[rank]);
    drawSuit(g, suit, QPointF(166, 333), 36, suitColor(suit));
    // A gilt frame.
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(QColor(205, 160, 30), 6));
    g.drawRect(QRectF(3, 3, 278, 378));
    g.setPen(QPen(QColor(120, 80, 10), 1.5));
    g.drawRect(QRectF(8, 8, 268, 368));
}

void drawCover(QPainter &g)
{
    g.setRenderHint(QPainter::Antialiasing);
    // Heavy stage curtains, with a question mark on the drawn sash.
    QLinearGradient base(0, 0, 284, 0);
    // Fifteen colour stops alternate light and dark from edge to edge, which makes seven dark
    // folds with light ridges between them.
    for (int i = 0; i <= 14; ++i)
        base.setColorAt(i / 14.0, i % 2 ? QColor(110, 10, 25) : QColor(175, 25, 45));
    g.fillRect(QRectF(0, 0, 284, 384), base);
    QLinearGradient shade(0, 0, 0, 384);
    shade.setColorAt(0, QColor(0, 0, 0, 90));
    shade.setColorAt(0.4, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 120));
    g.fillRect(QRectF(0, 0, 284, 384), shade);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(215, 170, 40));
    for (int x = 0; x < 284; x += 20)
        g.drawEllipse(QPointF(x + 10, 12), 9, 7);
    g.setBrush(QColor(30, 10, 10, 200));
    g.drawEllipse(QPointF(142, 190), 70, 70);
    g.setPen(QPen(QColor(215, 170, 40), 4));
    g.setBrush(Qt::NoBrush);
    g.drawEllipse(QPointF(142, 190), 70, 70);
    g.setPen(QColor(245, 205, 70));
    g.setFont(font("Liberation Serif", 100, true));
    g.drawText(QRectF(72, 120, 140, 140), Qt::AlignCenter, "?");
    g.setFont(font("Liberation Sans", 22, true));
    g.drawText(QRectF(0, 290, 284, 40), Qt::AlignCenter, CoverWord);
}

// Draws on a field of 32 x 32 units and paints no background, so the caller decides the size by
// scaling and what lies behind the cards. Both cards turn about the middle of the field; the heart
// comes second and overlaps the spade.
void drawIcon(QPainter &g)
{
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(40, 40, 40), 1));
    g.setBrush(Qt::white);
    g.save();
    g.translate(16, 16);
    g.rotate(-14);
    g.drawRoundedRect(QRectF(-12, -14, 18, 26), 2, 2);
    drawSuit(g, 2, QPointF(-3, -1), 12, Black);
    g.restore();
    g.save();
    g.translate(16, 16);
    g.rotate(12);
    g.setBrush(Qt::white);
    g.drawRoundedRect(QRectF(-5, -12, 18, 26), 2, 2);
    drawSuit(g, 3, QPointF(4, 1), 12, Red);
    g.restore();
}

// Writes one image and reports a failure on stderr. The result must be combined with the caller's
// flag, as nothing else carries the failure to the exit code. `progressive` matters for JPEG
// alone.
bool save(const QImage &img, const QString &path, const char *format, bool progressive = false)
{
    QImageWriter w(path, format);
    if (qstrcmp(format, "jpeg") == 0) {
        w.setQuality(88);
        w.setProgressiveScanWrite(progressive);
    }
    if (!w.write(img)) {
        std::fprintf(stderr, "artgen: cannot write %s: %s\n", qPrintable(path), qPrintable(w.errorString()));
        return false;
    }
    return true;
}

// Runs `draw` on a fresh image with the painter already scaled, so drawing code keeps to its
// unscaled coordinates: a face of 71 x 96 at scale 2 becomes 142 x 192 pixels, drawn sharp and not
// enlarged.
template <class F> QImage render(int w, int h, int scale, F draw, QColor fill = Qt::transparent)
{
    QImage img = canvas(w, h, scale, fill);
    QPainter g(&img);
    g.scale(scale, scale);
    draw(g);
    // Painting must be over before the image is handed out, as a QImage should not be copied or
    // returned while a painter is active on it.
    g.end();
    return img;
}



// What was drawn, in order: each file with the language of its words (none
// for a picture without words).
struct Drawn {
    // Pairs of a path relative to the output folder and the language of its words, added to by
    // every drawDeck() call.
    QList<std::pair<QString, QString>> files;
    // Every file a language shows.
    QStringList of(const QString &language) const
    {
        QStringList names;
        // A language other than the game's own gets the pictures without words from the top folder
        // and the worded ones from its own folder.
        for (const auto &[name, words] : files)
            if (words.isEmpty() || words == language)
                names << name;
        return names;
    }
};

// Every picture at one scale, with the words of the language in use; with
// `wordedOnly`, only the pictures that carry words, into the folder `prefix`.
bool drawDeck(const QDir &out, int scale, const QString &language, const QString &prefix, bool wordedOnly,
              Drawn &drawn, QList<QImage> &faces, QList<QImage> &rewards, QImage &back, QImage &cover)
{
    // Scale 2 gives "@2x", the ending by which Qt finds the picture for a screen of double
    // density.
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    bool ok = true;
    // Saves a picture and records its name in the same step, so the resource lists cannot drift
    // from what was drawn. The name is recorded even when saving fails; the failure is kept in
    // `ok`.
    auto write = [&](const QImage &img, const QString &name, const char *format, bool worded,
                     bool progressive = false) {
        ok &= save(img, out.filePath(prefix + name), format, progressive);
        drawn.files.append({prefix + name, worded ? language : QString()});
    };
    // The lists end up holding this call's pictures alone. After several scales the caller is
    // therefore left with those of the last one.
    faces.clear();
    rewards.clear();
    for (int index = 1; index <= DeckSize; ++index) {
        // The catalogue runs by rank, and within a rank through the four suits.
        const int rank = (index - 1) / 4, suit = (index - 1) % 4;
        const bool worded = rank >= FirstWorded;
        // Skipped cards add nothing to the lists, so in this mode they start with the jacks and a
        // position no longer equals index - 1. The aces are still the last four.
        if (wordedOnly && !worded)
            continue;
        // Faces are opaque: the table behind a card never shows through.
        QImage face = render(71, 96, scale, [&](QPainter &g) { drawFace(g, rank, suit); }, QColor(212, 208, 200));
        // The format without alpha drops transparency for good; the grey fill is what remains
        // visible outside the rounded corners.
        face = face.convertToFormat(QImage::Format_RGB32);
        write(face, FaceImageName(index) + suffix + ".png", "png", worded);
        QImage reward = render(284, 384, scale, [&](QPainter &g) { drawReward(g, rank, suit); }, Qt::white)
                            .convertToFormat(QImage::Format_RGB32);
        write(reward, RewardImageName(index) + suffix + ".jpg", "jpeg", worded, FaceImageName(index) == "imgDc");
        faces << face;
        rewards << reward;
    }
    // The back has no words from the catalogue, so with `wordedOnly` the caller's `back` stays as
    // an earlier call left it.
    if (!wordedOnly) {
        back = render(71, 96, scale, drawBack, QColor(212, 208, 200)).convertToFormat(QImage::Format_RGB32);
        write(back, "imgBack" + suffix + ".png", "png", false);
    }
    cover = render(284, 384, scale, drawCover, Qt::black).convertToFormat(QImage::Format_RGB32);
    write(cover, "imgFon" + suffix + ".jpg", "jpeg", true);
    if (wordedOnly)
        return ok;
    // The icon in 16 colours, as a classic desktop icon.
    QImage icon = render(32, 32, scale, drawIcon);
    if (scale == 1) {
        QImage rgb = icon.convertToFormat(QImage::Format_ARGB32);
        // Sixteen entries, the first of them fully transparent for the ground around the cards;
        // the rest are the icon's own colours and the in-between shades of its smoothed edges.
        QList<QRgb> table = {qRgba(0, 0, 0, 0), qRgb(255, 255, 255), qRgb(20, 20, 25), qRgb(200, 20, 30),
                             qRgb(40, 40, 40), qRgb(128, 128, 128), qRgb(192, 192, 192), qRgb(230, 150, 150),
                             qRgb(100, 100, 100), qRgb(240, 240, 240), qRgb(160, 60, 60), qRgb(60, 60, 70),
                             qRgb(220, 220, 220), qRgb(90, 20, 20), qRgb(250, 200, 200), qRgb(170, 170, 170)};
        QImage quant = rgb.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
        // This replaces the icon itself, so the PNG written below at scale 1 has the same reduced
        // colours as the ICO, while larger scales keep all of theirs.
        icon = quant.convertToFormat(QImage::Format_ARGB32);
        write(icon, "icon.ico", "ico", false);
    }
    write(icon, "icon" + suffix + ".png", "png", false);
    return ok;
}

// The resource list of what was drawn, for rcc: each file under its own name.
bool writeResourceList(const QString &path, const QStringList &files)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    QTextStream t(&f);
    t << "<RCC>\n<qresource prefix=\"/cards\">\n";
    // rcc looks up these relative names from the folder of the list, so the list belongs in the
    // output folder. A language's folder stays part of the name and keeps its pictures apart from
    // those of the same name at the top.
    for (const QString &name : files)
        t << "<file>" << name << "</file>\n";
    t << "</qresource>\n</RCC>\n";
    // The stream holds text back, so without the flush an error in writing it would come after the
    // check.
    t.flush();
    return f.error() == QFile::NoError;
}

} // namespace

int main(int argc, char **argv)
{
    // Declared before the application so that it is destroyed after it: the folder with the font
    // settings and cache is deleted only when main() ends.
    const QTemporaryDir fontconfig;
    if (!useOwnFontconfig(fontconfig)) {
        std::fprintf(stderr, "artgen: cannot write a fontconfig of its own\n");
        return 1;
    }
    QGuiApplication app(argc, argv);
    QCommandLineParser cl;
    cl.addPositionalArgument("outdir", "where the pictures go");
    QCommandLineOption scaleOpt("scale", "draw only at N times the size (default: 1 and 2)", "N");
    QCommandLineOption sheetOpt("sheet", "also write a contact sheet", "file.png");
    QCommandLineOption iconsOpt("icons", "also write the icon in the desktop's sizes", "dir");
    QCommandLineOption webIconsOpt("web-icons", "also write the icons of the web page and app", "dir");
    QCommandLineOption installerOpt("installer-side", "also write the Windows installer's side picture", "file.bmp");
    QCommandLineOption qrcOpt("qrc", "also write the resource list of every picture drawn", "file.qrc");
    cl.addOption(scaleOpt);
    cl.addOption(sheetOpt);
    cl.addOption(iconsOpt);
    cl.addOption(webIconsOpt);
    cl.addOption(installerOpt);
    cl.addOption(qrcOpt);
    cl.process(app);
    if (cl.positionalArguments().size() != 1)
        cl.showHelp(2);
    const QDir out(cl.positionalArguments().first());
    QDir().mkpath(out.path());
    // A value that is not a number converts to 0 and is raised to 1, as are negative ones.
    const QList<int> scales = cl.isSet(scaleOpt) ? QList<int>{qMax(1, cl.value(scaleOpt).toInt())} : QList<int>{1, 2};
    bool ok = true;

    // The game's own language first: its pictures are the whole set, and every
    // other language's are the ones that carry words, drawn again.
    Drawn drawn;
    // The own language's pictures are kept apart from the other languages', because the contact
    // sheet needs the full set and the later calls would overwrite it with worded cards alone.
    QList<QImage> faces, rewards, otherFaces, otherRewards;
    QImage back, cover, otherCover;
    QMap<QString, QList<QImage>> aces; // each language's, for the installer's picture
    for (const QString &language : Language::shipped()) {
        const bool own = language == Language::Own;
        Language::use(language);
        takeWords();
        QList<QImage> &f = own ? faces : otherFaces;
        if (!own)
            QDir().mkpath(out.filePath(language));
        // The last scale drawn is the one on the contact sheet: the first.
        for (auto it = scales.crbegin(); it != scales.crend(); ++it)
            ok &= drawDeck(out, *it, language, own ? QString() : language + '/', !own, drawn, f, own ? rewards : otherRewards,
                           back, own ? cover : otherCover);
        // The aces are the last four in both kinds of list: places 32 to 35 of a full deck, and 12
        // to 15 where only worded cards were drawn. They are in suit order either way.
        aces[language] = f.mid(f.size() - 4);
    }
    Language::use(Language::Own);
    // The scale of the images still held in the lists, on which the contact sheet's measures
    // depend.
    const int scale = scales.first();
    if (cl.isSet(qrcOpt)) {
        // Every language's, to compile in; and beside it one a language, for
        // the pictures' file of a browser, which fetches its language's alone.
        const QString all = cl.value(qrcOpt);
        QStringList every;
        for (const auto &file : std::as_const(drawn.files))
            every << file.first;
        ok &= writeResourceList(all, every);
        // "cards.qrc" is cut to "cards" and then gives "cards-LANG.qrc"; a name without that
        // ending is kept whole.
        const QString stem = all.chopped(all.endsWith(".qrc") ? 4 : 0);
        for (const QString &language : Language::shipped())
            ok &= writeResourceList(stem + '-' + language + ".qrc", drawn.of(language));
    }

    if (cl.isSet(iconsOpt)) {
        // The icon drawn afresh at each size from its shapes, not scaled from 32 pixels.
        const QDir dir(cl.value(iconsOpt));
        QDir().mkpath(dir.path());
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            // render() takes whole scales only, while sizes such as 22 need 22 / 32 = 0.6875, so
            // the image is set up by hand.
            QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter g(&img);
            g.scale(size / 32.0, size / 32.0);
            drawIcon(g);
            g.end();
            ok &= save(img, dir.filePath(QStringLiteral("morvast-%1.png").arg(size)), "png");
        }
    }

    if (cl.isSet(webIconsOpt)) {
        // The installed web app's icons: the design on nothing ("any"), and on
        // the page's grey inside the middle 80 %, which a launcher may cut to
        // any shape ("maskable"; also Safari's home-screen icon, which has no
        // transparency).
        const QDir dir(cl.value(webIconsOpt));
        QDir().mkpath(dir.path());
        const auto draw = [&](int size, bool maskable, const QString &name) {
            QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
            img.fill(maskable ? QColor(0xd4, 0xd0, 0xc8) : QColor(Qt::transparent));
            QPainter g(&img);
            // A maskable icon shrinks to 62 % and is centred: at 512 pixels the design takes about
            // 317, with some 97 of grey on each side.
            const double inner = maskable ? size * 0.62 : size;
            g.translate((size - inner) / 2, (size - inner) / 2);
            g.scale(inner / 32.0, inner / 32.0);
            drawIcon(g);
            g.end();
            ok &= save(img, dir.filePath(name), "png");
        };
        for (int size : {192, 512}) {
            draw(size, false, QStringLiteral("morvast-%1.png").arg(size));
            draw(size, true, QStringLiteral("morvast-maskable-%1.png").arg(size));
        }
        draw(180, true, QStringLiteral("morvast-180.png"));
    }

    if (cl.isSet(installerOpt)) {
        // The installer's welcome and finish pages: a 164 x 314 strip (Modern
        // UI's size) of the table's curtain, with the four aces fanned on it
        // and the game's icon above them; one a language, for the aces' mark
        // (FILE.bmp the game's own language's, FILE-LANG.bmp the others').
        for (auto it = aces.cbegin(); it != aces.cend(); ++it) {
            QImage side(164, 314, QImage::Format_RGB32);
            QPainter g(&side);
            g.setRenderHint(QPainter::SmoothPixmapTransform);
            g.setRenderHint(QPainter::Antialiasing);
            // Only the curtain's folds at its left, without the sign in its middle.
            g.drawImage(QRectF(side.rect()), cover, QRectF(0, 0, cover.width() / 5.0, cover.height()));
            // The cards turn about (82, 330), a point below the strip's foot, by -12, -4, 4 and 12
            // degrees, which spreads them like a hand. Later cards overlap earlier ones. The
            // target rectangle is always 71 x 96, whatever scale the images were drawn at.
            for (int i = 0; i < 4; ++i) {
                g.save();
                g.translate(82, 330);
                g.rotate(-12 + i * 8);
                g.drawImage(QRectF(-35.5, -190, 71, 96), it.value()[i]);
                g.restore();
            }
            g.save();
            // At double size the icon is 64 wide, so starting at 50 centres it on the strip's 164.
            g.translate(50, 40);
            g.scale(2, 2);
            drawIcon(g);
            g.restore();
            g.end();
            QString path = cl.value(installerOpt);
            // "side.bmp" stays as it is for the own language and becomes "side-LANG.bmp" for
            // another.
            if (it.key() != Language::Own)
                path = path.chopped(path.endsWith(".bmp") ? 4 : 0) + '-' + it.key() + ".bmp";
            ok &= save(side, path, "bmp");
        }
    }

    if (cl.isSet(sheetOpt)) {
        // Faces and back at full size, rewards and cover at half size.
        const int fw = 71 * scale, fh = 96 * scale, gap = 6 * scale;
        const int rw = 142 * scale, rh = 192 * scale;
        const int cols = 9;
        // The reward pictures are the wider ones and set the width: at scale 1 it is 6 + 9 * 148 =
        // 1338 pixels.
        const int width = gap + cols * (rw + gap);
        // Nine to a row, the 36 pictures fill four rows; the fifth holds the back or the cover
        // alone.
        const int faceRows = 5, rewardRows = 5;
        QImage sheet(width, gap + faceRows * (fh + gap) + rewardRows * (rh + gap), QImage::Format_RGB32);
        sheet.fill(QColor(212, 208, 200));
        QPainter g(&sheet);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        // The face block is narrower, so it is centred: at scale 1, (1338 - 9 * 77) / 2 = 322.
        const int fx0 = (width - cols * (fw + gap)) / 2;
        // The extra turn, i = 36, places the back in the middle column of the fifth row. The faces
        // come from the own language's full list, which must hold all 36.
        for (int i = 0; i <= 36; ++i) {
            const QImage &img = i < 36 ? faces[i] : back;
            const int col = i < 36 ? i % cols : 4, row = i < 36 ? i / cols : 4;
            g.drawImage(QPoint(fx0 + col * (fw + gap), gap + row * (fh + gap)), img);
        }
        // The rewards begin right below the five face rows, at scale 1 at 6 + 5 * 102 = 516, and
        // repeat the same layout with the cover at the end.
        const int ry0 = gap + faceRows * (fh + gap);
        for (int i = 0; i <= 36; ++i) {
            const QImage &img = i < 36 ? rewards[i] : cover;
            const int col = i < 36 ? i % cols : 4, row = i < 36 ? i / cols : 4;
            g.drawImage(QRect(gap + col * (rw + gap), ry0 + row * (rh + gap), rw, rh), img);
        }
        g.end();
        ok &= save(sheet, cl.value(sheetOpt), "png");
    }
    // Any failed write along the way gives 1, though the remaining files have been attempted.
    return ok ? 0 : 1;
}
