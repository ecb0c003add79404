/*
 * Keys arrive as custom events, are kept by keypad number and are drawn into a paged table.
 * customEvent hands each one to onKeypadKey, which shows a teacher key in a label and stores a
 * student key in m_keyTexts. showPage redraws a whole page from that list, while setKeyCell fills
 * the single cell of a key that belongs to the page in view. setSDK starts the flow of keys, and
 * stopTest, called on both ways of rejecting the dialog, ends it.
 */
#include "hotkey/gui/setremoteiddialog/testdialog.h"
#include "ui_testdialog.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/KrivoSDK/CustomEvent.h"
#include "hotkey/KrivoSDK/KrivoConstants.h"
#include "hotkey/KrivoSDK/krivosdk.h"
#include "hotkey/UIBase/MySubClassButtonsHelper.h"
#include "hotkey/UIBase/PageScaling.h"
#include "hotkey/gui/SvgPixmap.h"

#include "ScaleRule.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>

using Vorin::Common::ScaleRule::scaled;

namespace {

constexpr int kPageCount = 4;
// A page is kColumns / 2 groups of kRows keypads, a number column and a key column each: 5 x 20 =
// 100. kPerPage has to change together with these two.
constexpr int kRows = 20;
constexpr int kColumns = 10;
constexpr int kPerPage = 100;
constexpr char kMinimiseIcon[] = ":/res/UIBase/min.svg";
constexpr char kCloseIcon[] = ":/res/UIBase/close.svg";
constexpr char kTitleButtonStyle[] = "QToolButton{background-color: transparent; border: none;}";

} // namespace

TestDialog::TestDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TestDialog>())
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    initTable();

    // The form was laid out for 1920 x 1080; push buttons keep their geometry, every widget takes
    // the dialog's font.
    const ServerScreenFactors f = screenScaleFactors();
    resize(scaled(width(), f.width), scaled(height(), f.height));
    PageScaling::scaleInside(this, f.width, f.height,
                             [](const QWidget* child) { return !qobject_cast<const QPushButton*>(child); });
    PageScaling::forEachInside(this, [this](QWidget* child) { child->setFont(font()); });
    MySubClassButtonsHelper::instance()->subclassButtons(this);

    // Inserted after the passes above, so the row, whose sizes createTitleBar has already scaled,
    // is not scaled twice and the title keeps its own font.
    m_ui->verticalLayout_2->insertLayout(0, createTitleBar(this));
    m_ui->verticalLayout_2->setContentsMargins(scaled(38, f.single), 0, scaled(38, f.single), scaled(38, f.single));
}

// Also clears the receiver when the dialog goes without being rejected. m_sdk is kept after
// stopTest, so the facade has to outlive the dialog.
TestDialog::~TestDialog()
{
    if (m_sdk)
        m_sdk->setTestReceiver(nullptr);
}

QHBoxLayout* TestDialog::createTitleBar(QWidget* window)
{
    const ServerScreenFactors f = screenScaleFactors();
    // The window has its layout already: the caller inserts the row into it.
    m_titleLayout = new QHBoxLayout;
    m_titleLayout->setContentsMargins(scaled(10, f.width), scaled(10, f.width), 0, 0);
    m_titleLayout->setSpacing(0);

    m_titleLabel = new QLabel(window->windowTitle(), window);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setStyleSheet(QStringLiteral("QLabel { color:white; }"));
    m_titleLabel->setFont(QFont(QStringLiteral("Arial"), 12));

    const QSize iconSize(scaled(20, f.single), scaled(20, f.single));
    const auto titleButton = [window, iconSize](const char* name, const char* icon) {
        auto* b = new QToolButton(window);
        b->setObjectName(QLatin1String(name));
        b->setStyleSheet(QLatin1String(kTitleButtonStyle));
        b->setIcon(QIcon(svgPixmap(QLatin1String(icon), iconSize)));
        b->setIconSize(iconSize);
        return b;
    };
    m_minimiseButton = titleButton("titleMinimiseButton", kMinimiseIcon);
    connect(m_minimiseButton, &QToolButton::clicked, window, &QWidget::showMinimized);
    m_closeButton = titleButton("titleCloseButton", kCloseIcon);
    // close() on a visible dialog makes QDialog call the virtual reject(), so this button ends the
    // test too.
    connect(m_closeButton, &QToolButton::clicked, window, &QWidget::close);

    m_titleLayout->addSpacing(scaled(10, f.single));
    m_titleLayout->addWidget(m_titleLabel);
    m_titleLayout->addStretch();
    m_titleLayout->addWidget(m_minimiseButton);
    m_titleLayout->addSpacing(scaled(10, f.single));
    m_titleLayout->addWidget(m_closeButton);
    return m_titleLayout;
}

void TestDialog::setSDK(KrivoSDK* sdk)
{
    m_sdk = sdk;
    if (!m_sdk)
        return;
    // The receiver is in place before test mode starts, so the first key already has somewhere to
    // go.
    m_sdk->setTestReceiver(this);
    m_ui->labelChannelNum->setText(QString::number(m_sdk->channel()));
    m_sdk->StartTest();
    // An unset property reads as 0, which is Qt::LeftToRight.
    setLayoutDirection(Qt::LayoutDirection(qApp->property("_Direction").toInt()));
}

void TestDialog::initTable()
{
    m_pageCount = kPageCount;
    m_currentPage = 1;
    m_ui->tableWidget->setColumnCount(kColumns);
    QStringList labels;
    for (int column = 0; column < kColumns; column += 2)
        labels << QString() << tr("Key");
    m_ui->tableWidget->setHorizontalHeaderLabels(labels);
    for (int column = 0; column < kColumns; column += 2)
        m_ui->tableWidget->setColumnWidth(column, 50);
    for (int row = 0; row < kRows; ++row)
        m_ui->tableWidget->insertRow(row);
    showPage();
}

// Rebuilds the page in view: clearContents drops the old items but keeps the headers, then the
// numbers go into the even columns and the stored keys into the odd ones. Page 2 has base 100, so
// row 3 of group 2 gets 100 + 1 + 40 + 3 = 144.
void TestDialog::showPage()
{
    const int base = kPerPage * (m_currentPage - 1);
    QTableWidget* table = m_ui->tableWidget;
    table->clearContents();
    for (int row = 0; row < kRows; ++row) {
        for (int group = 0; group < kColumns / 2; ++group)
            table->setItem(row, 2 * group, new QTableWidgetItem(QString::number(base + 1 + kRows * group + row)));
    }
    // The list may end before the page does. A keypad below its end that sent nothing has an empty
    // text and so an empty cell.
    for (int n = base + 1; n <= kPerPage * m_currentPage && n <= m_keyTexts.size(); ++n)
        setKeyCell(n % kPerPage, m_keyTexts.at(n - 1));
    m_ui->pushButtonPrevious->setEnabled(m_currentPage > 1);
    m_ui->pushButtonNext->setEnabled(m_currentPage < m_pageCount);
}

void TestDialog::setKeyCell(int position, const QString& text)
{
    // Position 0 is the hundredth keypad of a page.
    const int k = position == 0 ? kPerPage - 1 : position - 1;
    // Must mirror the numbering in showPage. Keypad 144 has position 44, so k is 43: row 3, column
    // 5, right beside its number in column 4.
    m_ui->tableWidget->setItem(k % kRows, 2 * (k / kRows) + 1, new QTableWidgetItem(text));
}

void TestDialog::onKeypadKey(int keypad, const QString& text)
{
    // Keypad 0 is the teacher's, and its text is a decimal code that indexes the table: "3" shows
    // OK, "11" shows Run. A text that is no number, a code out of range or a null entry such as 10
    // empties the label.
    if (keypad == 0) {
        static const char* const kTeacherKeys[] = {nullptr, QT_TR_NOOP("F1"), QT_TR_NOOP("F2"), QT_TR_NOOP("OK"),
                                                   QT_TR_NOOP("Previous"), QT_TR_NOOP("Next"), QT_TR_NOOP("Start"),
                                                   QT_TR_NOOP("Stop"), QT_TR_NOOP("Report"), QT_TR_NOOP("Result"),
                                                   nullptr, QT_TR_NOOP("Run")};
        bool ok = false;
        const int code = text.toInt(&ok);
        const bool known = ok && code >= 0 && code < int(std::size(kTeacherKeys)) && kTeacherKeys[code];
        m_ui->labelValue->setText(known ? tr(kTeacherKeys[code]) : QString());
        return;
    }
    if (keypad < 0)
        return;
    // Keypad n lives at index n - 1. The list grows only up to the highest keypad heard, with
    // empty texts for those skipped.
    if (m_keyTexts.size() < keypad)
        m_keyTexts.resize(keypad);
    m_keyTexts[keypad - 1] = text;
    // Rounds up, so keypad 100 is still on page 1 and 101 opens page 2. A key of another page is
    // only stored; showPage draws it when that page is opened.
    const int page = keypad / kPerPage + (keypad % kPerPage != 0 ? 1 : 0);
    if (page == m_currentPage)
        setKeyCell(keypad % kPerPage, text);
}

void TestDialog::on_pushButtonPrevious_clicked()
{
    // Needs no range check because showPage disables this button on the first page, and Next on
    // the last.
    --m_currentPage;
    showPage();
}

void TestDialog::on_pushButtonNext_clicked()
{
    ++m_currentPage;
    showPage();
}

void TestDialog::on_pushButtonClear_clicked()
{
    m_ui->labelValue->clear();
    m_keyTexts.clear();
    showPage();
}

void TestDialog::on_pushButtonCancel_clicked()
{
    stopTest();
    // Names the base class so that the override below does not run and stop the test a second
    // time.
    QDialog::reject();
}

void TestDialog::reject()
{
    stopTest();
    QDialog::reject();
}

void TestDialog::stopTest()
{
    if (!m_sdk)
        return;
    m_sdk->StopTest();
    m_sdk->setTestReceiver(nullptr);
}

void TestDialog::customEvent(QEvent* event)
{
    // The cast below is unchecked, so the type test has to come first.
    if (event->type() != QEvent::Type(Krivo::kEventTestKey))
        return;
    const auto* key = static_cast<CustomEvent*>(event);
    onKeypadKey(key->value, key->text);
}

void TestDialog::mousePressEvent(QMouseEvent* event)
{
    onMousePress(event);
    QDialog::mousePressEvent(event);
}

void TestDialog::mouseReleaseEvent(QMouseEvent* event)
{
    onMouseRelease();
    QDialog::mouseReleaseEvent(event);
}

void TestDialog::mouseMoveEvent(QMouseEvent* event)
{
    onMouseMove(event, this);
    QDialog::mouseMoveEvent(event);
}

// The background is translucent and the window frameless, so what is drawn here is all there is
// behind the child widgets.
void TestDialog::paintEvent(QPaintEvent*)
{
    paintFrame(this);
}
