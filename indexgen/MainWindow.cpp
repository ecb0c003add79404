/*
 * Builds the generator's window, wires its buttons and choosers, and runs a generation from the
 * chosen folder to the finished message. The folder is held in the scan's program-wide setting,
 * shown in the folder line and kept in the settings file, so that the next start begins with it.
 * Both generate buttons end in onGen: one directly, the other through onGenUsingTrans, which
 * switches translation on around the call. Results reach the user through virtual dialogs and the
 * status bar, while details go to the log.
 */
#include "MainWindow.h"

#include "IndexGenConstants.h"
#include "IndexGenLog.h"
#include "ResourceScan.h"

#include "platform/FileManagerReveal.h"
#include "platform/SettingsFile.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace IndexGen {

namespace {

// A caption or message of IndexGenConstants.h in the teacher's language.
QString text(const char* fixed)
{
    // The context is spelled out because a free function has no tr(); it equals the qualified
    // class name tr() uses, so both find the same catalogue entries.
    return QCoreApplication::translate("IndexGen::MainWindow", fixed);
}

// Rows 3 and 4 and the two columns of row 4.
void tighten(QBoxLayout* layout)
{
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(text(IndexGen::kWindowTitle));
    statusBar();
    resize(600, 30);
    // Must come before the settings are read: the lines below write into m_folderLine and
    // m_generateButton, which are null until then.
    buildWidgets();

    const std::unique_ptr<QSettings> config = Platform::openSettingsFile(configFilePath());
    // Without a stored key value() gives an invalid variant and the folder becomes "", which
    // leaves the line empty and the button disabled.
    setResourceFolder(config->value(QLatin1String(IndexGen::kResourceFolderKey)).toString());
    m_folderLine->setText(resourceFolder());
    // Whether the folder still exists is seen when generating.
    m_generateButton->setEnabled(!resourceFolder().isEmpty());
}

MainWindow::~MainWindow() = default;

void MainWindow::buildWidgets()
{
    // Layouts and widgets start without a parent; setLayout at the end gives them to the central
    // widget, which the window owns, so nothing here is deleted by hand.
    auto* rows = new QVBoxLayout;

    auto* folderRow = new QHBoxLayout;
    m_folderLine = new QLineEdit;
    m_folderLine->setReadOnly(true);
    auto* browse = new QPushButton(QLatin1String(IndexGen::kBrowseCaption));
    m_generateButton = new QPushButton(text(IndexGen::kGenerateCaption));
    m_generateButton->setEnabled(false);
    folderRow->addWidget(new QLabel(text(IndexGen::kChooseFolderCaption)));
    folderRow->addWidget(m_folderLine);
    folderRow->addWidget(browse);
    folderRow->addWidget(m_generateButton);
    rows->addLayout(folderRow);

    auto* translationRow = new QHBoxLayout;
    m_translationLine = new QLineEdit;
    m_translationLine->setReadOnly(true);
    auto* browseTranslation = new QPushButton(QLatin1String(IndexGen::kBrowseCaption));
    translationRow->addWidget(new QLabel(text(IndexGen::kChooseTranslationCaption)));
    translationRow->addWidget(m_translationLine);
    translationRow->addWidget(browseTranslation);
    rows->addLayout(translationRow);

    auto* sheetRow = new QHBoxLayout;
    sheetRow->setObjectName(QStringLiteral("horizontalLayout"));
    tighten(sheetRow);
    auto* sheetLabel = new QLabel(text(IndexGen::kChooseSheetCaption));
    sheetLabel->setObjectName(QStringLiteral("label_3"));
    m_sheetChooser = new QComboBox;
    m_sheetChooser->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    sheetRow->addWidget(sheetLabel);
    sheetRow->addWidget(m_sheetChooser);
    sheetRow->addStretch();
    rows->addLayout(sheetRow);

    auto* columnsRow = new QHBoxLayout;
    columnsRow->setObjectName(QStringLiteral("xlTableViewLayout"));
    tighten(columnsRow);
    // Stacks one label, chooser and table into a new column and stores the two widgets in the
    // members passed by reference, so both calls below must run before the connections use them.
    auto column = [&](const char* layoutName, const char* labelName, const char* caption, const char* chooserName,
                      QComboBox*& chooser, const char* tableName, QTableWidget*& table) {
        auto* layout = new QVBoxLayout;
        layout->setObjectName(QLatin1String(layoutName));
        tighten(layout);
        auto* label = new QLabel(text(caption));
        label->setObjectName(QLatin1String(labelName));
        chooser = new QComboBox;
        chooser->setObjectName(QLatin1String(chooserName));
        table = new QTableWidget;
        table->setObjectName(QLatin1String(tableName));
        layout->addWidget(label);
        layout->addWidget(chooser);
        layout->addWidget(table);
        columnsRow->addLayout(layout);
    };
    column("verticalLayout", "label", IndexGen::kChooseKeysCaption, "cbbSelectKeys", cbbSelectKeys, "tblKeys", tblKeys);
    column("verticalLayout_2", "label_2", IndexGen::kChooseValuesCaption, "cbbSelectValues", cbbSelectValues,
           "tblValues", tblValues);
    rows->addLayout(columnsRow);

    auto* generateRow = new QHBoxLayout;
    m_generateTranslatedButton = new QPushButton(text(IndexGen::kGenerateCaption));
    // Needs both a folder and a workbook: onBrowse or onBrowseTrans enables it, whichever supplies
    // the second of the two.
    m_generateTranslatedButton->setEnabled(false);
    generateRow->addStretch();
    generateRow->addWidget(m_generateTranslatedButton);
    rows->addLayout(generateRow);

    connect(browse, &QPushButton::clicked, this, &MainWindow::onBrowse);
    connect(m_generateButton, &QPushButton::clicked, this, &MainWindow::onGen);
    connect(browseTranslation, &QPushButton::clicked, this, &MainWindow::onBrowseTrans);
    connect(m_generateTranslatedButton, &QPushButton::clicked, this, &MainWindow::onGenUsingTrans);
    // The three chooser signals also fire when code changes a chooser, with -1 once it is cleared,
    // so their slots must cope with having no current item.
    connect(m_sheetChooser, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::onSelectSheetIndexChanged);
    connect(cbbSelectKeys, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::onSelectKeysIndexChanged);
    connect(cbbSelectValues, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::onSelectValuesIndexChanged);

    auto* central = new QWidget;
    central->setLayout(rows);
    setCentralWidget(central);
}

void MainWindow::onBrowse()
{
    const QString folder = chooseFolder();
    // Stored before it is tested, so a cancelled dialog empties the program-wide folder and onGen
    // then asks for one.
    setResourceFolder(folder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        // The line keeps the folder chosen before; generating with translation still can, and
        // then scans what was chosen now.
        m_generateButton->setEnabled(false);
        return;
    }
    m_folderLine->setText(folder);
    m_generateButton->setEnabled(true);
    if (!m_translationLine->text().isEmpty())
        m_generateTranslatedButton->setEnabled(true);
    const std::unique_ptr<QSettings> config = Platform::openSettingsFile(configFilePath());
    config->setValue(QLatin1String(IndexGen::kResourceFolderKey), folder);
    // Written at once, so that status() below speaks of this very change; otherwise the write
    // would happen later and a failure would go unseen.
    config->sync();
    if (config->status() != QSettings::NoError)
        qCWarning(lcIndexGen).noquote() << QStringLiteral("The resource folder could not be kept in '%1'.").arg(configFilePath());
}

void MainWindow::onGen()
{
    if (resourceFolder().isEmpty()) {
        showMessage(QMessageBox::Warning, text(IndexGen::kErrorTitle), text(IndexGen::kChooseFolderFirst));
        return;
    }
    // An empty optional means that both files were committed; otherwise the failure names the file
    // it struck, which picks the path and the message below.
    const std::optional<IndexWriteFailure> failed = writeIndexFiles(categoryIndexPath(), resourceIndexPath());
    if (failed) {
        const bool categories = failed->file == IndexWriteFailure::File::CategoryIndex;
        const QString path = categories ? categoryIndexPath() : resourceIndexPath();
        // Passing both strings to one arg() call fills the markers in a single pass, so a "%2"
        // inside the path is not taken for the place of the reason.
        qCWarning(lcIndexGen).noquote()
            << QStringLiteral("Could not write '%1': %2. The index files were left as they were.").arg(path, failed->reason);
        showMessage(QMessageBox::Warning, text(IndexGen::kErrorTitle),
                    text(categories ? IndexGen::kCannotWriteCategoryIndex : IndexGen::kCannotWriteResourceIndex));
        return;
    }
    qCDebug(lcIndexGen).noquote() << "wrote" << categoryIndexPath() << "and" << resourceIndexPath() << "from"
                                  << resourceFolder();
    // A failure here is only logged: the index files are already written, so the finished message
    // follows all the same.
    const Status shown = Platform::fileManagerReveal().showItems(QDir::currentPath(), {categoryIndexPath(), resourceIndexPath()});
    if (!shown)
        qCWarning(lcIndexGen).noquote() << shown.error();
    const QString done = doneText();
    // The status bar gets only the part before the first line feed: of "A\nB" it shows "A", while
    // the box shows both.
    statusBar()->showMessage(done.section(QLatin1Char('\n'), 0, 0));
    showMessage(QMessageBox::Information, text(IndexGen::kDoneTitle), done);
}

// Reads the report of the last generation, which writeIndexFiles resets as it starts, so the text
// must be built before another run begins.
QString MainWindow::doneText()
{
    const GenerationReport& report = lastGeneration();
    QString done = text(IndexGen::kDoneText).arg(QDir::toNativeSeparators(QDir::currentPath())).arg(report.resources);
    if (!report.lines.isEmpty())
        done += QLatin1Char('\n') + text(IndexGen::kReportHeading) + QLatin1Char('\n')
                + report.lines.join(QLatin1Char('\n'));
    return done;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing is never refused and asks nothing: the workbook is only read, so there are no
    // changes to save.
    closeWorkbook();
    event->accept();
}

QString MainWindow::chooseFolder()
{
    return QFileDialog::getExistingDirectory(this, QString(), QString(), QFileDialog::ShowDirsOnly);
}

QString MainWindow::chooseWorkbook()
{
    return QFileDialog::getOpenFileName(this, text(IndexGen::kChooseTranslationCaption), QString(),
                                        text(IndexGen::kWorkbookFilter));
}

void MainWindow::showMessage(QMessageBox::Icon icon, const QString& title, const QString& message)
{
    // exec() runs its own event loop and returns once the box is closed, so the caller goes on
    // only after the answer and the box can live on the stack.
    QMessageBox box(icon, title, message, QMessageBox::Ok, this);
    box.exec();
}

} // namespace IndexGen
