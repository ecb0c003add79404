/*
 * Reads handwriting by giving tesseract a greyscale copy of the picture and tidying the text that
 * comes back. recognize maps the language id to a tesseract name, restarts the engine only when
 * that name differs from the last one, then passes the image and cleans the lines. The engine, the
 * data folders and the current language live in Private, so calls on one recogniser share them and
 * must not overlap. An unknown language, absent data or a failed start ends the call before the
 * picture is looked at.
 */
#include "platform/handwriting/TesseractTextRecognizer.h"

#include "platform/MissingHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <tesseract/baseapi.h>

#include <map>

Q_LOGGING_CATEGORY(lcHandwriting, "kt.platform.handwriting", QtInfoMsg)

namespace Platform {
namespace {

// Windows primary language ids (the low ten bits of a language id) and tesseract's names.
const std::map<int, const char*>& primaryLanguages()
{
    static const std::map<int, const char*> languages = {
        {0x01, "ara"}, {0x05, "ces"}, {0x06, "dan"}, {0x07, "deu"}, {0x08, "ell"}, {0x09, "eng"},
        {0x0A, "spa"}, {0x0B, "fin"}, {0x0C, "fra"}, {0x0D, "heb"}, {0x0E, "hun"}, {0x10, "ita"},
        {0x11, "jpn"}, {0x12, "kor"}, {0x13, "nld"}, {0x14, "nor"}, {0x15, "pol"}, {0x16, "por"},
        {0x18, "ron"}, {0x19, "rus"}, {0x1D, "swe"}, {0x1E, "tha"}, {0x1F, "tur"}, {0x21, "ind"},
        {0x22, "ukr"}, {0x2A, "vie"}, {0x3E, "msa"},
    };
    return languages;
}

QStringList defaultDataFolders()
{
    QStringList folders;
    const QString prefix = qEnvironmentVariable("TESSDATA_PREFIX");
    // The variable may name the data folder or its parent: "/opt/t" gives "/opt/t" and
    // "/opt/t/tessdata". Both come before the packages' folders and so win over them.
    if (!prefix.isEmpty())
        folders << prefix << QDir(prefix).filePath(QStringLiteral("tessdata"));
    folders << QStringLiteral("/usr/share/tesseract-ocr/5/tessdata") << QStringLiteral("/usr/share/tesseract-ocr/4.00/tessdata");
    return folders;
}

} // namespace

struct TesseractTextRecognizer::Private
{
    QStringList folders;
    tesseract::TessBaseAPI api;
    // The language the engine was started with, "" before the first start.
    QString started;
};

TesseractTextRecognizer::TesseractTextRecognizer(QStringList dataFolders)
    : d(std::make_unique<Private>())
{
    // A given list replaces the defaults entirely, the environment variable included.
    d->folders = dataFolders.isEmpty() ? defaultDataFolders() : std::move(dataFolders);
}

TesseractTextRecognizer::~TesseractTextRecognizer()
{
    d->api.End();
}

QString TesseractTextRecognizer::tesseractLanguage(const QString& languageId)
{
    bool ok = false;
    // Decimal only: "1033" is read, while "en-US" and "0x409" fail and give an empty name.
    const int id = languageId.trimmed().toInt(&ok);
    if (!ok || id <= 0)
        return {};
    // Chinese: simplified for China and Singapore, traditional for Taiwan, Hong Kong and Macao.
    switch (id) {
    // These need the whole id: 0x0804 and 0x0404 both have 0x04 in their low ten bits. The table
    // has no 0x04, so a Chinese id not listed here gives an empty name.
    case 0x0804: case 0x1004: return QStringLiteral("chi_sim");
    case 0x0404: case 0x0C04: case 0x1404: return QStringLiteral("chi_tra");
    default: break;
    }
    // 1033 is 0x409 and 2057 is 0x809; masked, both are 0x09 and give "eng".
    const auto it = primaryLanguages().find(id & 0x3FF);
    return it == primaryLanguages().end() ? QString() : QString::fromLatin1(it->second);
}

Result<QString> TesseractTextRecognizer::recognize(const QImage& picture, const QString& languageId)
{
    const QString language = tesseractLanguage(languageId);
    if (language.isEmpty())
        return Result<QString>::fail(
            QStringLiteral("Handwriting cannot be read in language %1: no recognition data is known for it.").arg(languageId));
    if (d->started != language) {
        QString folder;
        for (const QString& candidate : qAsConst(d->folders)) {
            // The first folder holding the file wins, so the order of the list matters.
            if (QFileInfo::exists(QDir(candidate).filePath(language + QStringLiteral(".traineddata")))) {
                folder = candidate;
                break;
            }
        }
        if (folder.isEmpty()) {
            // Debian package names have no underscores: "chi_sim" becomes "tesseract-ocr-chi-sim".
            const QString package = QStringLiteral("tesseract-ocr-") + language.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
            tellMissingHelper(package, missingHelperSentence(QCoreApplication::translate("Platform", "Reading handwriting in language %1").arg(languageId), package));
            return Result<QString>::fail(QStringLiteral("Handwriting cannot be read in language %1: '%2.traineddata' is not "
                                                        "installed (Debian package %3).")
                                             .arg(languageId, language, package));
        }
        // Cleared before the old engine ends. If Init then fails, no language is on record, and
        // the next call starts the engine again, even for the language used before.
        d->started.clear();
        d->api.End();
        if (d->api.Init(QFile::encodeName(folder).constData(), language.toLatin1().constData()) != 0)
            return Result<QString>::fail(
                QStringLiteral("Handwriting cannot be read in language %1: the recogniser did not start with '%2'.").arg(languageId, folder));
        // Strokes come as one block of one or a few lines.
        d->api.SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
        d->started = language;
        qCDebug(lcHandwriting) << "recogniser started for" << language << "from" << folder;
    }
    // Checked after the start, so a null picture in a language without data still fails instead of
    // giving an empty text.
    if (picture.isNull())
        return Result<QString>::ok(QString());
    // One byte per pixel, as the 1 passed to SetImage says. Qt pads each row to a multiple of four
    // bytes, so the row length is passed too: a picture 421 pixels wide has rows of 424 bytes.
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    d->api.SetImage(grey.constBits(), grey.width(), grey.height(), 1, static_cast<int>(grey.bytesPerLine()));
    char* raw = d->api.GetUTF8Text();
    QString text = raw ? QString::fromUtf8(raw) : QString();
    // GetUTF8Text hands over an array the caller must free with delete[]; null is allowed here.
    delete[] raw;
    // Drops the image and its results but keeps the language data, so the next call in this
    // language needs no Init.
    d->api.Clear();
    // One line of the picture is one line of text; spaces inside a line are single.
    QStringList lines;
    // Empty lines, such as the one after a final line break, are dropped: "Hello  world\n\n"
    // becomes "Hello world".
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString simple = line.simplified();
        if (!simple.isEmpty())
            lines.append(simple);
    }
    return Result<QString>::ok(lines.join(QLatin1Char('\n')));
}

} // namespace Platform
