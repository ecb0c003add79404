/*
 * Turns the text of one shape into HTML with inline styles, looking each value up along a chain
 * that runs from the nearest source to the farthest. The constructor gathers the shape's text body
 * and, for a placeholder, the bodies it inherits from, then settles insets, anchor, wrapping and
 * autofit. html() walks the paragraphs on that basis: levelStyles() supplies the chain, the runs
 * are resolved first, and the spacing and the bullet are derived from them. The pixels per point
 * factor is shared by the whole process, while html() works with the one passed to it.
 */
#include "msoffice/PptxText.h"

#include "msoffice/PptxPackage.h"
#include "msoffice/PptxXml.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMap>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

using PptxXml::kEmuPerPoint;
constexpr int kLevels = 9;
// The size of a run no style gives one: what a new text box has.
constexpr double kDefaultPointSize = 18.0;

using PptxXml::child;

using PptxXml::isTrue;

using PptxXml::childStartingWith;

// The level counts from 1 to kLevels. A missing list style or level gives a null element, which
// the chain lookups pass over, so callers add the result unchecked.
QDomElement levelOf(const QDomElement& listStyle, int level)
{
    return listStyle.firstChildElement(QStringLiteral("a:lvl%1pPr").arg(level));
}

// The first of the elements that has the attribute, its value; "" for none.
QString firstAttribute(const QList<QDomElement>& chain, const QString& name)
{
    // The order of the chain is the order of precedence. Null elements have no attributes and drop
    // out by themselves; an attribute that is present but empty still ends the search.
    for (const QDomElement& e : chain) {
        if (e.hasAttribute(name))
            return e.attribute(name);
    }
    return QString();
}

// The first of the elements' children of that name.
QDomElement firstChild(const QList<QDomElement>& chain, const char* name)
{
    for (const QDomElement& e : chain) {
        const QDomElement found = child(e, name);
        if (!found.isNull())
            return found;
    }
    return QDomElement();
}

// The bullet of a paragraph: the first element of the chain that says anything of it decides.
QDomElement bulletOf(const QList<QDomElement>& chain)
{
    for (const QDomElement& e : chain) {
        // a:buNone counts as an answer, so a paragraph can switch off a bullet that its list style
        // would give it. Callers therefore compare the tag name and do not just test for null.
        for (const char* kind : {"a:buNone", "a:buChar", "a:buAutoNum", "a:buBlip"}) {
            const QDomElement found = child(e, kind);
            if (!found.isNull())
                return found;
        }
    }
    return QDomElement();
}

QString roman(int n, bool upper)
{
    // The values fall and include the subtractive pairs, so taking the largest that fits gives the
    // right spelling: 1994 takes m, cm, xc and iv. Zero and negative numbers give an empty text.
    static const QList<QPair<int, QString>> numerals{{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                                                     {90, "xc"},  {50, "l"},   {40, "xl"},  {10, "x"},   {9, "ix"},
                                                     {5, "v"},    {4, "iv"},   {1, "i"}};
    QString text;
    for (const auto& [value, numeral] : numerals) {
        while (n >= value) {
            text += numeral;
            n -= value;
        }
    }
    return upper ? text.toUpper() : text;
}

QString letters(int n, bool upper)
{
    QString text;
    // Counts in base 26 without a zero digit, hence the n - 1 in both places: 26 gives "z"; 27
    // gives "a", leaves 1 and gives another "a", so "aa"; 28 gives "ab".
    for (; n > 0; n = (n - 1) / 26)
        text.prepend(QChar('a' + (n - 1) % 26));
    return upper ? text.toUpper() : text;
}

// The number n in an automatic numbering scheme ("arabicPeriod" 3: "3.").
QString numbered(const QString& scheme, int n)
{
    QString number;
    // The start of the scheme's name picks the digits and its end the punctuation, each on its
    // own: "alphaLcParenR" 2 gives "b)", "romanUcParenBoth" 4 gives "(IV)". An unknown or empty
    // scheme falls through to plain digits with a period.
    if (scheme.startsWith(QLatin1String("alphaLc")))
        number = letters(n, false);
    else if (scheme.startsWith(QLatin1String("alphaUc")))
        number = letters(n, true);
    else if (scheme.startsWith(QLatin1String("romanLc")))
        number = roman(n, false);
    else if (scheme.startsWith(QLatin1String("romanUc")))
        number = roman(n, true);
    else
        number = QString::number(n);
    if (scheme.endsWith(QLatin1String("ParenBoth")))
        return QStringLiteral("(%1)").arg(number);
    if (scheme.endsWith(QLatin1String("ParenR")))
        return number + QLatin1Char(')');
    if (scheme.endsWith(QLatin1String("Plain")))
        return number;
    return number + QLatin1Char('.');
}

// An empty value gives 0, so a margin or an indent that no element of the chain states counts as
// none.
double emuToPoints(const QString& value)
{
    return value.toDouble() / kEmuPerPoint;
}

// A spacing element (a:spcBef, a:spcAft) in points for a text of fontPoints.
double spacingPoints(const QDomElement& spacing, double fontPoints)
{
    // Points are stored in hundredths: 600 is 6 points.
    const QDomElement points = child(spacing, "a:spcPts");
    if (!points.isNull())
        return points.attribute(QStringLiteral("val")).toDouble() / 100.0;
    // Percentages are stored in thousandths of a percent and refer to a line, taken as 1.2 times
    // the font size: 50000 for a 20 point text gives 0.5 * 20 * 1.2 = 12 points.
    const QDomElement percent = child(spacing, "a:spcPct");
    if (!percent.isNull())
        return percent.attribute(QStringLiteral("val")).toDouble() / 100000.0 * fontPoints * 1.2;
    return 0.0;
}

// The static inside the function is initialised on first use, whatever the order of other globals,
// and the atomic lets one thread set the factor while another reads it. Until it is set, 96 pixels
// to 72 points apply.
std::atomic<double>& textPixelsPerPoint()
{
    static std::atomic<double> s_pixelsPerPoint{96.0 / 72.0};
    return s_pixelsPerPoint;
}

} // namespace

// Zero, negative and NaN values are ignored and the previous factor stays. pixelsPerPoint() thus
// always returns a positive number, which matters because html() divides by the factor it is
// given.
void PptxText::setPixelsPerPoint(double pixelsPerPoint)
{
    if (pixelsPerPoint > 0)
        textPixelsPerPoint() = pixelsPerPoint;
}

double PptxText::pixelsPerPoint()
{
    return textPixelsPerPoint();
}

PptxText::PptxText(const PptxPackage& package, const PptxSlide& slide, const PptxShape& shape)
    : m_package(package)
    , m_slide(slide)
    , m_shape(shape)
    , m_txBody(child(shape.element, "p:txBody"))
    , m_placeholder(child(child(childStartingWith(shape.element, QStringLiteral("p:nv")), "p:nvPr"), "p:ph"))
{
    if (!m_placeholder.isNull()) {
        // The layout comes before the master, as the nearer source has to win in the chains built
        // from this list. An entry may be null where there is no such placeholder or it has no
        // text body.
        for (bool fromMaster : {false, true})
            m_inheritedBodies << child(package.inheritedPlaceholder(slide, m_placeholder, fromMaster), "p:txBody");
    }
    // Has to come after the inherited bodies are gathered, since they supply what the shape's own
    // body leaves open.
    readBody();
}

void PptxText::readBody()
{
    QList<QDomElement> bodies{child(m_txBody, "a:bodyPr")};
    for (const QDomElement& inherited : qAsConst(m_inheritedBodies))
        bodies << child(inherited, "a:bodyPr");
    // Each side is looked up separately, so the shape may set one inset and inherit the others.
    // The fallback is the value m_body already holds.
    const auto inset = [&bodies](const char* name, double fallback) {
        const QString value = firstAttribute(bodies, QLatin1String(name));
        return value.isEmpty() ? fallback : emuToPoints(value);
    };
    m_body.left = inset("lIns", m_body.left);
    m_body.top = inset("tIns", m_body.top);
    m_body.right = inset("rIns", m_body.right);
    m_body.bottom = inset("bIns", m_body.bottom);
    const QString anchor = firstAttribute(bodies, QStringLiteral("anchor"));
    // Middle is 3 and bottom is 4; every other value, or none at all, counts as top, 1.
    m_body.anchor = anchor == QLatin1String("ctr") ? 3 : anchor == QLatin1String("b") ? 4 : 1;
    // Text wraps unless the nearest stated value is "none"; a missing attribute means wrapping.
    m_body.wrap = firstAttribute(bodies, QStringLiteral("wrap")) != QLatin1String("none");
    // The nearest body that names an autofit mode decides and ends the loop. a:noAutofit sets
    // nothing but has to stop the search too, or the shape would take on the shrinking of its
    // layout or master.
    for (const QDomElement& body : qAsConst(bodies)) {
        const QDomElement shrink = child(body, "a:normAutofit");
        if (!shrink.isNull()) {
            m_body.shrink = true;
            const QString scale = shrink.attribute(QStringLiteral("fontScale"));
            const QString reduction = shrink.attribute(QStringLiteral("lnSpcReduction"));
            // Both are in thousandths of a percent: a fontScale of 62500 gives 0.625, a
            // lnSpcReduction of 20000 gives 0.2. The limits keep the text from vanishing or
            // growing and the lines from collapsing onto each other.
            m_body.fontScale = scale.isEmpty() ? 1.0 : std::clamp(scale.toDouble() / 100000.0, 0.05, 1.0);
            m_body.spacingReduction = reduction.isEmpty() ? 0.0 : std::clamp(reduction.toDouble() / 100000.0, 0.0, 0.9);
            break;
        }
        if (!child(body, "a:spAutoFit").isNull()) {
            m_body.grow = true;
            break;
        }
        if (!child(body, "a:noAutofit").isNull())
            break;
    }
}

// Gives one half of the style chain at a time, nearest first: with shared false the list styles of
// the shape and its inherited placeholders, with shared true the master's or the presentation's
// text styles. The halves are separate because html() ranks the colour of the shape's style
// between them.
QList<QDomElement> PptxText::levelStyles(int level, bool shared) const
{
    if (!shared) {
        QList<QDomElement> chain{levelOf(child(m_txBody, "a:lstStyle"), level)};
        for (const QDomElement& inherited : m_inheritedBodies)
            chain << levelOf(child(inherited, "a:lstStyle"), level);
        return chain;
    }
    const int kind = m_shape.placeholderType;
    QList<QDomElement> chain;
    if (!m_placeholder.isNull() && m_slide.master) {
        const QDomElement styles = child(m_slide.master->document.documentElement(), "p:txStyles");
        // Numbers of Office's PpPlaceholderType: 1, 3 and 5 are the kinds of title, 2, 4, 6, 7 and
        // 17 the body, subtitle and object kinds. The remaining placeholders take p:otherStyle.
        const bool title = kind == 1 || kind == 3 || kind == 5;
        const bool body = kind == 2 || kind == 4 || kind == 6 || kind == 7 || kind == 17;
        chain << levelOf(child(styles, title ? "p:titleStyle" : body ? "p:bodyStyle" : "p:otherStyle"), level);
    } else {
        // A shape that is no placeholder takes the presentation's default text style first and the
        // master's p:otherStyle only for what that leaves open. A placeholder on a slide without a
        // master also ends up here.
        chain << levelOf(m_package.defaultTextStyle(), level);
        if (m_slide.master)
            chain << levelOf(child(child(m_slide.master->document.documentElement(), "p:txStyles"), "p:otherStyle"), level);
    }
    return chain;
}

// Builds one p element for each a:p and a span for each run. A shape without a text body yields an
// empty HTML body. pixelsPerPoint must not be zero, as the bullet's width is divided by it.
QString PptxText::html(double pixelsPerPoint) const
{
    const QDomElement theme = m_slide.theme ? m_slide.theme->document.documentElement() : QDomElement();
    const QDomElement fontScheme = child(child(theme, "a:themeElements"), "a:fontScheme");
    const int kind = m_shape.placeholderType;
    const bool title = kind == 1 || kind == 3 || kind == 5;
    // A shape's style names the font and the colour of its text where its runs give none.
    const QDomElement fontRef = child(child(m_shape.element, "p:style"), "a:fontRef");
    const QString fontIndex = fontRef.attribute(QStringLiteral("idx"));
    // Without a font reference titles take the theme's major font and other text the minor one; a
    // reference overrides that, and any index but "major" means the minor font.
    const bool major = fontIndex.isEmpty() ? title : fontIndex == QLatin1String("major");
    const QString themeFace = child(child(fontScheme, major ? "a:majorFont" : "a:minorFont"), "a:latin")
                                  .attribute(QStringLiteral("typeface"));
    // The colour is a child element of the font reference. A reference without one leaves this
    // empty, which further down lets the shared styles give the colour.
    const QString styleColour =
        fontRef.firstChildElement().isNull() ? QString() : m_package.colourOf(m_slide, fontRef, PptxColour()).colour.name();
    // No face means the theme's, and a name starting with "+" points into the font scheme:
    // "+mj-lt" gives the latin face of the major font. Other names are used as they stand.
    const auto typeface = [&fontScheme, &themeFace](const QString& face) {
        if (face.isEmpty())
            return themeFace;
        if (!face.startsWith(QLatin1Char('+')))
            return face;
        return child(child(fontScheme, face.startsWith(QLatin1String("+mj")) ? "a:majorFont" : "a:minorFont"), "a:latin")
            .attribute(QStringLiteral("typeface"), themeFace);
    };
    const auto px = [pixelsPerPoint](double points) { return QString::number(points * pixelsPerPoint, 'f', 1); };

    QString html = QStringLiteral("<html><body>");
    QMap<int, int> counters;   // level -> the number its next numbered paragraph gets
    for (QDomElement paragraph = child(m_txBody, "a:p"); !paragraph.isNull();
         paragraph = paragraph.nextSiblingElement(QStringLiteral("a:p"))) {
        const QDomElement own = child(paragraph, "a:pPr");
        // The file counts levels from 0 and the list styles from 1, so a missing lvl becomes level
        // 1. Values out of range are pulled to the nearest level.
        const int level = std::clamp(own.attribute(QStringLiteral("lvl")).toInt() + 1, 1, kLevels);
        QList<QDomElement> chain{own};
        chain << levelStyles(level, false);
        // The shape's own defaults come before its style's colour, the presentation's after it.
        const int ownDefaults = chain.size();
        chain << levelStyles(level, true);
        // Holds one entry for each element of the chain, null ones included, so that positions in
        // both lists agree. The colour lookup relies on this when it cuts the list at ownDefaults.
        QList<QDomElement> runDefaults;
        for (const QDomElement& e : qAsConst(chain))
            runDefaults << child(e, "a:defRPr");

        // The paragraph's runs first: the bullet takes the first run's size and colour.
        struct Run
        {
            QString text;
            QStringList css;
            double points = kDefaultPointSize;
            QString colour;
            bool lineBreak = false;
        };
        QList<Run> runs;
        for (QDomElement part = paragraph.firstChildElement(); !part.isNull(); part = part.nextSiblingElement()) {
            const QString name = part.tagName();
            if (name == QLatin1String("a:br")) {
                Run br;
                br.lineBreak = true;
                runs << br;
                continue;
            }
            if (name != QLatin1String("a:r") && name != QLatin1String("a:fld"))
                continue;
            const QDomElement properties = child(part, "a:rPr");
            QList<QDomElement> runChain{properties};
            runChain << runDefaults;
            Run run;
            const QString size = firstAttribute(runChain, QStringLiteral("sz"));
            // Sizes are in hundredths of a point and shrink with the autofit scale: 2400 at a
            // scale of 0.9 gives 21.6 points.
            run.points = (size.isEmpty() ? kDefaultPointSize : size.toDouble() / 100.0) * m_body.fontScale;
            run.css << QStringLiteral("font-size:%1pt").arg(run.points, 0, 'f', 1);
            if (isTrue(firstAttribute(runChain, QStringLiteral("b"))))
                run.css << QStringLiteral("font-weight:bold");   // Qt reads 700 as 700 / 8, heavier than Bold
            if (isTrue(firstAttribute(runChain, QStringLiteral("i"))))
                run.css << QStringLiteral("font-style:italic");
            QStringList decorations;
            const QString underline = firstAttribute(runChain, QStringLiteral("u"));
            if (!underline.isEmpty() && underline != QLatin1String("none"))
                decorations << QStringLiteral("underline");
            const QString strike = firstAttribute(runChain, QStringLiteral("strike"));
            if (!strike.isEmpty() && strike != QLatin1String("noStrike"))
                decorations << QStringLiteral("line-through");
            if (!decorations.isEmpty())
                run.css << QStringLiteral("text-decoration:%1").arg(decorations.join(QLatin1Char(' ')));
            // Only the sign counts: 30000 and 10000 both give a plain superscript.
            const int baseline = firstAttribute(runChain, QStringLiteral("baseline")).toInt();
            if (baseline != 0)
                run.css << (baseline > 0 ? QStringLiteral("vertical-align:super") : QStringLiteral("vertical-align:sub"));
            // The run's own properties stand before the defaults, hence the + 1. For a placeholder
            // ownDefaults is 4 (paragraph, list style, layout, master), so the first five entries
            // are searched; for another shape it is 2, so three. The shared styles get their turn
            // only if the shape's style has no colour, as they would otherwise override it.
            QDomElement fill = firstChild(runChain.mid(0, ownDefaults + 1), "a:solidFill");
            if (fill.isNull() && styleColour.isEmpty())
                fill = firstChild(runChain, "a:solidFill");
            run.colour = fill.isNull() ? styleColour : m_package.colourOf(m_slide, fill, PptxColour()).colour.name();
            if (!run.colour.isEmpty())
                run.css << QStringLiteral("color:%1").arg(run.colour);
            const QString face = typeface(firstChild(runChain, "a:latin").attribute(QStringLiteral("typeface")));
            if (!face.isEmpty())
                run.css << QStringLiteral("font-family:'%1'").arg(face.toHtmlEscaped());
            // Escaping has to come first: the other way round the inserted br tags would be
            // escaped as well and appear as text.
            run.text = child(part, "a:t").text().toHtmlEscaped();
            run.text.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
            runs << run;
        }
        // A paragraph of nothing but line breaks or empty runs counts as empty: it gets no bullet
        // or number, and a space holds its height.
        const bool hasText = std::any_of(runs.cbegin(), runs.cend(), [](const Run& run) { return !run.text.isEmpty(); });
        const Run* first = nullptr;
        // Points into runs, so the list must not change from here on. A run with empty text still
        // counts as first and passes on its size and colour.
        for (const Run& run : qAsConst(runs)) {
            if (!run.lineBreak) {
                first = &run;
                break;
            }
        }
        const double fontPoints = first ? first->points : kDefaultPointSize * m_body.fontScale;

        static const QMap<QString, QString> alignments{{"ctr", "center"}, {"r", "right"}, {"just", "justify"}, {"dist", "justify"}};
        const QString align = alignments.value(firstAttribute(chain, QStringLiteral("algn")), QStringLiteral("left"));
        const double marginLeft = emuToPoints(firstAttribute(chain, QStringLiteral("marL")));
        const double indent = emuToPoints(firstAttribute(chain, QStringLiteral("indent")));
        const double before = spacingPoints(firstChild(chain, "a:spcBef"), fontPoints);
        const double after = spacingPoints(firstChild(chain, "a:spcAft"), fontPoints);
        // A left margin below zero is raised to zero, but the indent keeps its sign: a negative
        // one hangs the first line out to the left, where the bullet goes.
        QStringList style{QStringLiteral("margin-top:%1px").arg(px(before)),
                          QStringLiteral("margin-bottom:%1px").arg(px(after)),
                          QStringLiteral("margin-left:%1px").arg(px(std::max(0.0, marginLeft))),
                          QStringLiteral("text-indent:%1px").arg(px(indent))};
        const QDomElement lineSpacing = child(firstChild(chain, "a:lnSpc"), "a:spcPct");
        // The value is in thousandths of a percent, and the autofit reduction applies on top:
        // 90000 with a reduction of 0.2 gives 90 * 0.8 = 72 percent. Results within half a percent
        // of 100 write no line height.
        double linePercent = lineSpacing.isNull() ? 100.0 : lineSpacing.attribute(QStringLiteral("val")).toDouble() / 1000.0;
        linePercent *= 1.0 - m_body.spacingReduction;
        if (std::abs(linePercent - 100.0) > 0.5)
            style << QStringLiteral("line-height:%1%").arg(int(std::lround(linePercent)));
        html += QStringLiteral("<p align=\"%1\" style=\"%2;\">").arg(align, style.join(QLatin1Char(';')));

        // The bullet or number, where the first line begins, and after it the gap up to the text's
        // margin.
        const QDomElement bullet = bulletOf(chain);
        QString mark;
        // Any paragraph ends the numbering of the levels below its own, so after "1.", "a.", "b."
        // and "2." the next deeper paragraph begins with "a." again. Erasing returns the next
        // iterator, hence the two ways to advance.
        for (auto it = counters.begin(); it != counters.end();)
            it = it.key() > level ? counters.erase(it) : std::next(it);
        if (hasText && bullet.tagName() == QLatin1String("a:buAutoNum")) {
            // At least 1, because letters() and roman() give nothing for smaller numbers.
            const int start = std::max(1, bullet.attribute(QStringLiteral("startAt"), QStringLiteral("1")).toInt());
            // startAt matters only for the first paragraph of a sequence; after that the running
            // counter wins. With startAt 3 on each of two paragraphs they get 3 and 4.
            const int number = counters.value(level, start);
            counters[level] = number + 1;
            mark = numbered(bullet.attribute(QStringLiteral("type")), number);
        } else {
            // A paragraph without a number, an empty one included, ends the sequence of its level,
            // and the next numbered one starts afresh.
            counters.remove(level);
            if (hasText && bullet.tagName() == QLatin1String("a:buChar"))
                mark = bullet.attribute(QStringLiteral("char"));
            else if (hasText && bullet.tagName() == QLatin1String("a:buBlip"))
                mark = QStringLiteral("\u2022");
        }
        if (!mark.isEmpty()) {
            // A percentage wins over a size in points. It refers to the first run's size, which
            // already holds the autofit scale; a size in points does not and has to be scaled
            // here.
            double size = fontPoints;
            const QDomElement percent = firstChild(chain, "a:buSzPct");
            const QDomElement points = firstChild(chain, "a:buSzPts");
            if (!percent.isNull())
                size = fontPoints * percent.attribute(QStringLiteral("val")).toDouble() / 100000.0;
            else if (!points.isNull())
                size = points.attribute(QStringLiteral("val")).toDouble() / 100.0 * m_body.fontScale;
            const QDomElement bulletColour = firstChild(chain, "a:buClr");
            const QString colour = bulletColour.isNull() ? (first ? first->colour : QString())
                                                         : m_package.colourOf(m_slide, bulletColour, PptxColour()).colour.name();
            // Automatic numbers are set in the theme's face even where a:buFont names another;
            // that font applies to bullet characters.
            QString face = firstChild(chain, "a:buFont").attribute(QStringLiteral("typeface"));
            if (face.isEmpty() || bullet.tagName() == QLatin1String("a:buAutoNum"))
                face = first ? typeface(QString()) : themeFace;
            // Symbol faces that fontconfig lacks draw their private code points as boxes: those
            // bullets are drawn as the round bullet they stand for.
            if (mark.size() == 1 && mark.at(0).unicode() >= 0xF000)
                mark = QStringLiteral("\u2022");
            QFont font(face);
            font.setPointSizeF(std::max(1.0, size));
            // The mark's width in points, as the board lays it out at pixelsPerPoint.
            const double markPoints = QFontMetricsF(font).horizontalAdvance(mark) / pixelsPerPoint;
            // With a hanging indent of -27 points and a mark 8 points wide, 19 points remain. If
            // the mark fills the indent, or there is none, a quarter of the bullet's size keeps it
            // off the text: 6 points at 24.
            const double gap = std::max(-indent - markPoints, size * 0.25);
            QStringList css{QStringLiteral("font-size:%1pt").arg(size, 0, 'f', 1), QStringLiteral("letter-spacing:%1px").arg(px(gap))};
            if (!face.isEmpty())
                css << QStringLiteral("font-family:'%1'").arg(face.toHtmlEscaped());
            if (!colour.isEmpty())
                css << QStringLiteral("color:%1").arg(colour);
            html += QStringLiteral("<span style=\"%1;\">%2</span>").arg(css.join(QLatin1Char(';')), mark.toHtmlEscaped());
        }
        for (const Run& run : qAsConst(runs)) {
            if (run.lineBreak)
                html += QStringLiteral("<br/>");
            else
                html += QStringLiteral("<span style=\"%1;\">%2</span>").arg(run.css.join(QLatin1Char(';')), run.text);
        }
        if (!hasText) {
            // An empty paragraph keeps its height: the size of its end.
            const QDomElement end = child(paragraph, "a:endParaRPr");
            // The end's own properties come first, then the same defaults the runs use, so an
            // empty line is as high as one typed there would be.
            QList<QDomElement> endChain{end};
            endChain << runDefaults;
            const QString size = firstAttribute(endChain, QStringLiteral("sz"));
            const double points = (size.isEmpty() ? kDefaultPointSize : size.toDouble() / 100.0) * m_body.fontScale;
            html += QStringLiteral("<span style=\"font-size:%1pt;\">&nbsp;</span>").arg(points, 0, 'f', 1);
        }
        html += QStringLiteral("</p>");
    }
    html += QStringLiteral("</body></html>");
    return html;
}
