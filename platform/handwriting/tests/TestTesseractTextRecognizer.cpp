// The Linux recogniser: a word in a picture is read, the language ids map to the installed data,
// and a language without data fails with the package to install.
#include "KtTestRegistry.h"

#include "platform/handwriting/TesseractTextRecognizer.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Draws the word centred, in black on white and 64 pixels high. Qt substitutes another font where
// Liberation Sans is not installed, which changes the shapes to be read.
QImage wordPicture(const QString& word)
{
    QImage picture(420, 120, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(64);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignCenter, word);
    return picture;
}

} // namespace

class TestTesseractTextRecognizer : public QObject
{
    Q_OBJECT

private slots:
    void languageIds_data();
    void languageIds();
    void readsAWord();
    void languageWithoutDataFails();
};

void TestTesseractTextRecognizer::languageIds_data()
{
    // The column names and types must match the QFETCH calls in languageIds, which runs once per
    // row.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("language");
    QTest::newRow("English (US)") << "1033" << "eng";
    QTest::newRow("English (UK)") << "2057" << "eng";
    // 2052 is 0x0804 and 1028 is 0x0404: equal in their low ten bits, so these two rows check that
    // the whole id decides for Chinese.
    QTest::newRow("simplified Chinese") << "2052" << "chi_sim";
    QTest::newRow("traditional Chinese") << "1028" << "chi_tra";
    QTest::newRow("Arabic (Saudi Arabia)") << "1025" << "ara";
    QTest::newRow("German") << "1031" << "deu";
    // 1279 is 0x4FF; its low ten bits are 0xFF, which has no entry in the language table.
    QTest::newRow("unknown id") << "1279" << "";
    QTest::newRow("not a number") << "en-US" << "";
    QTest::newRow("zero") << "0" << "";
}

void TestTesseractTextRecognizer::languageIds()
{
    QFETCH(QString, id);
    QFETCH(QString, language);
    QCOMPARE(Platform::TesseractTextRecognizer::tesseractLanguage(id), language);
}

void TestTesseractTextRecognizer::readsAWord()
{
    // Searches the default folders, so the English data must be installed where this test runs.
    Platform::TesseractTextRecognizer recognizer;
    const Result<QString> read = recognizer.recognize(wordPicture(QStringLiteral("Hello")), QStringLiteral("1033"));
    QVERIFY2(read.isOk(), qPrintable(read.error()));
    QCOMPARE(read.value(), QStringLiteral("Hello"));
    // A blank picture holds no text; the engine started once serves the next call.
    QImage blank(200, 80, QImage::Format_RGB32);
    blank.fill(Qt::white);
    // Same object and language as before, so the call skips the engine start and goes straight to
    // the picture.
    const Result<QString> none = recognizer.recognize(blank, QStringLiteral("1033"));
    QVERIFY(none.isOk());
    QCOMPARE(none.value(), QString());
}

void TestTesseractTextRecognizer::languageWithoutDataFails()
{
    QTemporaryDir empty;
    // A list of one empty folder keeps the default folders out of the search, so the result does
    // not depend on the packages installed.
    Platform::TesseractTextRecognizer recognizer({empty.path()});
    const Result<QString> read = recognizer.recognize(wordPicture(QStringLiteral("Hello")), QStringLiteral("2052"));
    QVERIFY(!read.isOk());
    // The package name has hyphens although the data file is named "chi_sim".
    QVERIFY2(read.error().contains(QStringLiteral("tesseract-ocr-chi-sim")), qPrintable(read.error()));
    // Fails earlier than the call above: the id has no tesseract name, so the message can give
    // only the id and no package.
    const Result<QString> unknown = recognizer.recognize(wordPicture(QStringLiteral("Hello")), QStringLiteral("1279"));
    QVERIFY(!unknown.isOk());
    QVERIFY(unknown.error().contains(QStringLiteral("1279")));
}

KT_TEST(TestTesseractTextRecognizer)
#include "TestTesseractTextRecognizer.moc"
