/*
 * Turns a QPainterPath into SVG path data and back. Writing goes through the path's elements once;
 * reading splits the text into tokens and then carries out one command after another. The reader
 * keeps the current point, the start of the subpath, the last control point and the previous
 * command, because relative, closing and smooth commands are worked out from them. A path need not
 * come back with the commands it was read from: QPainterPath holds a quadratic curve as a cubic
 * one and a closing as a line, so they are written as C and L.
 */
#include "json/SvgPathData.h"

#include "json/RecordValues.h"

#include <QLocale>
#include <QStringList>

namespace SvgPathData {

QString write(const QPainterPath& path)
{
    QStringList parts;
    auto point = [](double x, double y) { return RecordValues::number(x) + QLatin1Char(' ') + RecordValues::number(y); };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            parts << QStringLiteral("M ") + point(e.x, e.y);
            break;
        case QPainterPath::LineToElement:
            parts << QStringLiteral("L ") + point(e.x, e.y);
            break;
        case QPainterPath::CurveToElement:
            // A curve takes three elements in a row: this one is the first control point, the next
            // two are the second control point and the end. The test keeps both within the path.
            if (i + 2 < path.elementCount()) {
                const QPainterPath::Element c2 = path.elementAt(i + 1);
                const QPainterPath::Element end = path.elementAt(i + 2);
                parts << QStringLiteral("C ") + point(e.x, e.y) + QLatin1Char(' ') + point(c2.x, c2.y)
                             + QLatin1Char(' ') + point(end.x, end.y);
                // Steps over the two data elements; the loop's own step then reaches the next
                // command.
                i += 2;
            }
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

namespace {

// Splits path data into command letters and numbers ("M10-5" is "M", "10", "-5").
QStringList tokens(const QString& data)
{
    QStringList result;
    QString current;
    auto flush = [&] {
        if (!current.isEmpty())
            result << current;
        current.clear();
    };
    for (int i = 0; i < data.size(); ++i) {
        const QChar c = data[i];
        // The letter e belongs to a number's exponent, so "1e5" stays one token; every other
        // letter ends the number before it and stands alone.
        if (c.isLetter() && c != QLatin1Char('e') && c != QLatin1Char('E')) {
            flush();
            result << QString(c);
        } else if (c.isSpace() || c == QLatin1Char(',')) {
            flush();
        } else if (c == QLatin1Char('-') && !current.isEmpty() && !current.endsWith(QLatin1Char('e'))
                   && !current.endsWith(QLatin1Char('E'))) {
            flush();
            // A number has one decimal point, so a second one begins the next number: "1.5.5" is
            // "1.5" and ".5".
            current = c;
        } else if (c == QLatin1Char('.') && current.contains(QLatin1Char('.'))) {
            flush();
            current = c;
        } else {
            current += c;
        }
    }
    flush();
    return result;
}

} // namespace

QPainterPath read(const QString& data)
{
    QPainterPath path;
    const QStringList t = tokens(data);
    int i = 0;
    QChar command;
    QPointF current, start, lastControl;
    QChar lastCommand;
    // False past the last token too, so take() can ask without checking the end.
    auto isNumber = [&](int at) {
        if (at >= t.size())
            return false;
        bool ok = false;
        QLocale::c().toDouble(t[at], &ok);
        return ok;
    };
    // Uses up tokens as it goes. On failure i may stand in the middle of a command, which does no
    // harm because the reader then stops.
    auto take = [&](int count, double* out) {
        for (int k = 0; k < count; ++k) {
            if (!isNumber(i))
                return false;
            out[k] = QLocale::c().toDouble(t[i++]);
        }
        return true;
    };
    while (i < t.size()) {
        // A number in place of a letter repeats the command before it: "L 1 1 2 2" draws two
        // lines. With no command yet there is nothing to repeat, and reading ends.
        if (!isNumber(i)) {
            command = t[i][0];
            ++i;
        } else if (command.isNull()) {
            break;
        }
        const bool relative = command.isLower();
        // Fixed before current moves, so all the points of one relative curve are measured from
        // where the curve starts.
        const QPointF base = relative ? current : QPointF();
        const QChar c = command.toUpper();
        double v[7];
        if (c == QLatin1Char('Z')) {
            path.closeSubpath();
            // A relative command after the closing counts from the start of the subpath.
            current = start;
            lastCommand = c;
            continue;
        }
        bool ok = true;
        if (c == QLatin1Char('M')) {
            if ((ok = take(2, v))) {
                current = base + QPointF(v[0], v[1]);
                start = current;
                path.moveTo(current);
                // For "m 1 1 2 2" from the origin this gives a move to (1, 1) and a line to (3,
                // 3).
                command = relative ? QLatin1Char('l') : QLatin1Char('L');  // further pairs are lines
            }
        } else if (c == QLatin1Char('L')) {
            if ((ok = take(2, v))) {
                current = base + QPointF(v[0], v[1]);
                path.lineTo(current);
            }
        } else if (c == QLatin1Char('H')) {
            if ((ok = take(1, v))) {
                current.setX((relative ? current.x() : 0) + v[0]);
                path.lineTo(current);
            }
        } else if (c == QLatin1Char('V')) {
            if ((ok = take(1, v))) {
                current.setY((relative ? current.y() : 0) + v[0]);
                path.lineTo(current);
            }
        } else if (c == QLatin1Char('C')) {
            if ((ok = take(6, v))) {
                const QPointF c1 = base + QPointF(v[0], v[1]);
                lastControl = base + QPointF(v[2], v[3]);
                current = base + QPointF(v[4], v[5]);
                path.cubicTo(c1, lastControl, current);
            }
        } else if (c == QLatin1Char('S')) {
            if ((ok = take(4, v))) {
                const bool smooth = lastCommand == QLatin1Char('C') || lastCommand == QLatin1Char('S');
                // The control point is mirrored through the current point: with current (10, 0)
                // and last control (8, 3) it is (12, -3). It has to be worked out before the next
                // two lines replace both values. After any other command the curve starts at the
                // current point itself.
                const QPointF c1 = smooth ? 2 * current - lastControl : current;
                lastControl = base + QPointF(v[0], v[1]);
                current = base + QPointF(v[2], v[3]);
                path.cubicTo(c1, lastControl, current);
            }
        } else if (c == QLatin1Char('Q')) {
            if ((ok = take(4, v))) {
                lastControl = base + QPointF(v[0], v[1]);
                current = base + QPointF(v[2], v[3]);
                path.quadTo(lastControl, current);
            }
        } else if (c == QLatin1Char('T')) {
            if ((ok = take(2, v))) {
                const bool smooth = lastCommand == QLatin1Char('Q') || lastCommand == QLatin1Char('T');
                // Mirrored before current moves, and kept so that a run of T commands mirrors each
                // control point in turn. Without a Q or T before it the control point is the
                // current point, which gives a straight line.
                lastControl = smooth ? 2 * current - lastControl : current;
                current = base + QPointF(v[0], v[1]);
                path.quadTo(lastControl, current);
            }
        } else if (c == QLatin1Char('A')) {
            // All seven numbers must be there, though only the last two, the end point, are used.
            if ((ok = take(7, v))) {
                current = base + QPointF(v[5], v[6]);
                path.lineTo(current);
            }
        } else {
            break;
        }
        if (!ok)
            break;
        // Kept in upper case, so a smooth command finds its predecessor whether that was relative
        // or absolute.
        lastCommand = c;
    }
    return path;
}

} // namespace SvgPathData
