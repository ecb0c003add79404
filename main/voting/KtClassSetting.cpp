/*
 * Shows a class as a table of students and moves it to and from roster files and workbooks. The
 * table model is the working copy and holds text: adding, deleting and importing change it, while
 * exporting and Go build new student objects from its rows. Go checks the rows and leaves the
 * result in m_pClassRoom before it accepts the form; initTable can instead show the room already
 * in m_pClassRoom for reading. File commands hide the tool windows and disable the buttons through
 * scope guards, so an early return undoes both.
 */
#include "voting/KtClassSetting.h"

#include "tools/KtToolsManagement.h"
#include "voting/ClassRoomXml.h"
#include "voting/KtClassRoom.h"
#include "voting/SpinBoxDelegate.h"
#include "voting/VotingConstants.h"
#include "voting/VotingLog.h"
#include "voting/VotingUi.h"

#include "KtGuiWidget/KtFileDialog.h"
#include "KtGuiWidget/KtGuiFunctions.h"
#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtProgressBar.h"
#include "KtGuiWidget/KtPushButton.h"
#include "KtGuiWidget/KtTableView.h"

#include "platform/roster/RosterWorkbookReader.h"
#include "platform/roster/XlsxRosterWorkbookWriter.h"
#include "platform/WholeFile.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardItemModel>

namespace {

// The sample rows get the device numbers 1 to 33, so they pass the duplicate check of Go as they
// stand.
constexpr int kSampleStudents = 33;
// Where the search for the lowest selected row starts (the roster's device numbers end at 400).
constexpr int kRosterRowsSearchStart = 400;

// Hides the tool programs' windows while a file command runs and shows them again when it ends,
// whichever way it ends.
class ToolWindowsHidden
{
public:
    ToolWindowsHidden() { KtToolsManagement::instance()->setToolsVisible(false); }
    // Shows the windows without looking at their earlier state and without counting, so an inner
    // guard nested in another would already show them at its own end.
    ~ToolWindowsHidden() { KtToolsManagement::instance()->setToolsVisible(true); }
    ToolWindowsHidden(const ToolWindowsHidden&) = delete;
    ToolWindowsHidden& operator=(const ToolWindowsHidden&) = delete;
};

} // namespace

// The workbook reader and writer installed here are defaults that setWorkbookReader and
// setWorkbookWriter can replace.
KtClassSetting::KtClassSetting(QWidget* parent)
    : KtWidgetBase(parent),
      m_reader(std::make_unique<Platform::RosterWorkbookReader>()),
      m_writer(std::make_unique<Platform::XlsxRosterWorkbookWriter>())
{
    buildForm();
}

// Defined here, with the reader and writer headers included, because destroying a unique_ptr needs
// the complete type.
KtClassSetting::~KtClassSetting() = default;

// Called once by the constructor. The widgets, the model and the delegates have this form as their
// parent, which deletes them with itself.
void KtClassSetting::buildForm()
{
    setWindowTitle(tr("Class Setting"));
    setFixedSize(800, 578);

    m_pLabel = new KtLabel(tr("Class Name:"), this);
    m_pLabel->setFont(QFont(QStringLiteral("Arial"), 12, 75));
    m_pClassName = new KtLineEdit(tr("Sample Class"), this);

    btnKeyboard = makePictureButton(this, "btnKeyboard", kVotingKeyboardPicture);
    btnAdd = makePictureButton(this, "btnAdd", kVotingAddStudentPicture);
    btnDel = makePictureButton(this, "btnDel", kVotingRemoveStudentPicture);
    btnImport = makePictureButton(this, "btnImport", kVotingImportPicture);
    btnExport = makePictureButton(this, "btnExport", kVotingExportPicture);
    btnGo = makePictureButton(this, "btnGo", kVotingGoPicture);

    m_pTableView = new KtTableView(this);
    m_pProgress = new KtProgressBar(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(getTitleBarLayout());
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(m_pLabel);
    nameRow->addWidget(m_pClassName);
    nameRow->addWidget(btnKeyboard);
    layout->addLayout(nameRow);
    layout->addWidget(m_pTableView);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(btnAdd);
    buttonRow->addWidget(btnDel);
    buttonRow->addWidget(btnImport);
    buttonRow->addWidget(btnExport);
    buttonRow->addWidget(m_pProgress);
    buttonRow->addStretch();
    buttonRow->addWidget(btnGo);
    layout->addLayout(buttonRow);
    layout->setContentsMargins(15, 0, 15, 12);

    // Replaces the whole set of window flags, so a flag needed as well has to be added here.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    btnAdd->setToolTip(tr("Add"));
    btnDel->setToolTip(tr("Delete"));
    btnImport->setToolTip(tr("Import"));
    btnExport->setToolTip(tr("Export"));
    btnGo->setToolTip(tr("Go"));
    m_pProgress->hide();

    m_pModel = new QStandardItemModel(0, ColumnCount, this);
    const QStringList headers{tr("Student ID"), tr("First Name"), tr("Last Name"), tr("Group No."), tr("Device No.")};
    // The header texts stand in the order of the column constants. A new column needs its text in
    // the list too, or at() runs past its end.
    for (int column = 0; column < ColumnCount; ++column)
        m_pModel->setHorizontalHeaderItem(column, new QStandardItem(headers.at(column)));
    // The model comes first, because the view has no columns to size until it has one.
    m_pTableView->setModel(m_pModel);
    const int widths[] = {130, 200, 200, 125};
    // Four widths for five columns: the device column is given none here.
    for (int column = 0; column < 4; ++column)
        m_pTableView->setColumnWidth(column, widths[column]);
    applyVotingTableLook(m_pTableView);

    // A delegate works only while a cell is being edited. Values put in by appendRow do not pass
    // through it, so an imported roster can hold numbers outside these limits.
    m_pTableView->setItemDelegateForColumn(GroupColumn, new SpinBoxDelegate(1, 99, this));
    m_pTableView->setItemDelegateForColumn(DeviceColumn, new SpinBoxDelegate(1, 400, this));

    // Connected by hand. The slot names also fit Qt's connectSlotsByName pattern, so calling that
    // as well could run a slot twice for one click.
    connect(btnKeyboard, &QPushButton::clicked, this, &KtClassSetting::on_btnKeyboard_clicked);
    connect(btnAdd, &QPushButton::clicked, this, &KtClassSetting::on_btnAdd_clicked);
    connect(btnDel, &QPushButton::clicked, this, &KtClassSetting::on_btnDel_clicked);
    connect(btnImport, &QPushButton::clicked, this, &KtClassSetting::on_btnImport_clicked);
    connect(btnExport, &QPushButton::clicked, this, &KtClassSetting::on_btnExport_clicked);
    connect(btnGo, &QPushButton::clicked, this, &KtClassSetting::on_btnGo_clicked);
}

// Takes ownership and destroys the reader held before, so it must not be called while that one is
// in use.
void KtClassSetting::setWorkbookReader(std::unique_ptr<Platform::IRosterWorkbook> reader)
{
    m_reader = std::move(reader);
}

void KtClassSetting::setWorkbookWriter(std::unique_ptr<Platform::IRosterWorkbookWriter> writer)
{
    m_writer = std::move(writer);
}

// The cells go into the columns in list order, so callers have to follow the column order. The
// model takes over the new items.
void KtClassSetting::appendRow(const QStringList& cells)
{
    QList<QStandardItem*> items;
    for (const QString& cell : cells)
        items.append(new QStandardItem(cell));
    m_pModel->appendRow(items);
}

void KtClassSetting::appendStudent(const KtStudent& student)
{
    // The numbers are stored as text, and cellNumber parses them back.
    appendRow({student.Id(), student.FirstName(), student.LastName(), QString::number(student.GroupNo()),
               QString::number(student.DeviceNo())});
}

// The caller owns the new student. on_btnGo_clicked passes it on to the room, while
// exportRosterFile deletes it after writing.
KtStudent* KtClassSetting::studentFromRow(int row) const
{
    auto* student = new KtStudent;
    student->setId(cellText(row, IdColumn));
    student->setFirstName(cellText(row, FirstNameColumn));
    student->setLastName(cellText(row, LastNameColumn));
    student->setGroupNo(cellNumber(row, GroupColumn));
    student->setDeviceNo(cellNumber(row, DeviceColumn));
    return student;
}

QString KtClassSetting::cellText(int row, int column) const
{
    // A position outside the table gives an invalid index, whose data reads as an empty string.
    return m_pModel->index(row, column).data(Qt::DisplayRole).toString();
}

int KtClassSetting::cellNumber(int row, int column) const
{
    // Text that is no number gives 0, so two rows with an empty device cell count as duplicates of
    // device 0 in on_btnGo_clicked.
    return cellText(row, column).toInt();
}

void KtClassSetting::showMessage(const QString& text)
{
    showVotingMessage(text, tr("Info"));
}

// Either fills an editable table with samples or shows m_pClassRoom for reading, so in the second
// case the room has to be set before the call. Rows are appended without clearing the table; a
// second call would list them twice.
void KtClassSetting::initTable(bool withSamples)
{
    if (withSamples) {
        for (int n = 1; n <= kSampleStudents; ++n) {
            // Padded with zeros to three digits: 7 becomes "007".
            const QString number = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
            appendRow({number, tr("Student"), number, QStringLiteral("1"), QString::number(n)});
        }
        return;
    }
    // From here on the form is for viewing: the name is locked, cells cannot be edited and the
    // command buttons are hidden. Without a room the name and the table stay empty.
    m_pClassName->setEnabled(false);
    m_pClassName->setText(m_pClassRoom ? m_pClassRoom->ClassName() : QString());
    m_pTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (m_pClassRoom) {
        for (const KtStudent* student : m_pClassRoom->LstStudents())
            appendStudent(*student);
    }
    for (KtPushButton* button : {btnAdd, btnDel, btnImport, btnExport, btnGo})
        button->hide();
}

// Switches the buttons that change, transfer or submit the table; the keyboard button is left as
// it is.
void KtClassSetting::setButtonsEnabled(bool enabled)
{
    for (KtPushButton* button : {btnAdd, btnDel, btnImport, btnExport, btnGo})
        button->setEnabled(enabled);
}

void KtClassSetting::on_btnAdd_clicked()
{
    const int rows = m_pModel->rowCount();
    // Numbered by the row count, not by the highest ID. After a deletion the new ID and device
    // number can repeat existing ones, which on_btnGo_clicked then refuses.
    const int n = rows + 1;
    QString id = QString::number(n);
    // The limits are on the old row count: 8 rows give "009", 9 give "010", 98 give "099" and 99
    // give "100".
    if (rows <= 8)
        id.prepend(QLatin1String("00"));
    else if (rows <= 98)
        id.prepend(QLatin1Char('0'));
    appendRow({id, tr("Name"), tr("LastName"), QStringLiteral("1"), QString::number(n)});
    // The old row count is the index of the row just appended.
    const QModelIndex first = m_pModel->index(rows, IdColumn);
    m_pTableView->setCurrentIndex(first);
    m_pTableView->edit(first);
}

void KtClassSetting::on_btnDel_clicked()
{
    if (m_pModel->rowCount() == 0) {
        showMessage(tr("No Record"));
        return;
    }
    // Asked before anything is removed; any answer but yes leaves the table alone.
    if (!askVotingQuestion(tr("Are you sure you want to delete the selected student(s)?")))
        return;
    removeSelectedRows(m_pTableView, kRosterRowsSearchStart);
}

void KtClassSetting::on_btnKeyboard_clicked()
{
    showTabTip();
}

// Builds the room from the table and stops at the first row that breaks a rule: the ID must not be
// blank, and neither ID nor device number may repeat. The room's group count is not set here and
// stays 0.
void KtClassSetting::on_btnGo_clicked()
{
    const int rows = m_pModel->rowCount();
    if (rows == 0) {
        showMessage(tr("No Record"));
        return;
    }
    m_pClassRoom = new KtClassRoom;
    m_pClassRoom->setClassName(m_pClassName->text());
    QList<KtStudent*> students;
    // The room does not have the students yet, so those built so far are deleted here. The lambda
    // cannot end the method: each call needs its own return.
    auto stop = [&students, this](const QString& message) {
        qDeleteAll(students);
        showMessage(message);
    };
    QStringList ids;
    QList<int> devices;
    for (int row = 0; row < rows; ++row) {
        const QString id = cellText(row, IdColumn);
        const int device = cellNumber(row, DeviceColumn);
        // Trimmed for this test only. IDs are compared as typed, so "1" and "001" count as
        // different.
        if (id.trimmed().isEmpty()) {
            stop(tr("ID Cannot Empty"));
            return;
        }
        if (ids.contains(id)) {
            stop(QStringLiteral("%0:  %1").arg(tr("DuplicateStudentID"), id));
            return;
        }
        if (devices.contains(device)) {
            stop(QStringLiteral("%0:  %1").arg(tr("DuplicateDeviceNo")).arg(device));
            return;
        }
        ids.append(id);
        devices.append(device);
        // Created after the row has passed its checks, so a refused row leaves no student of its
        // own behind.
        students.append(studentFromRow(row));
    }
    // From here on the students belong with the room. The list is handed over before accept(), so
    // that whoever reacts to it finds the room filled.
    m_pClassRoom->setLstStudents(students);
    accept();
}

std::optional<QString> KtClassSetting::chooseImportPath()
{
    KtFileDialog dialog(nullptr, tr("Import"), QString(), QLatin1String(kRosterImportFilter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.subClassButtons();
    // The list is tested as well, because first() must not be called on an empty one.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

// Returns the chosen name filter with the path, because on_btnExport_clicked picks the format by
// the filter.
std::optional<KtClassSetting::ExportChoice> KtClassSetting::chooseExportPath()
{
    KtFileDialog dialog(nullptr, tr("Export"), QString(), QString());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QLatin1String(kRosterExportWorkbookFilter), QLatin1String(kRosterExportFileFilter)});
    dialog.subClassButtons();
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ExportChoice{dialog.selectedFiles().first(), dialog.selectedNameFilter()};
}

void KtClassSetting::on_btnImport_clicked()
{
    // Declared first and so destroyed last: the tool windows stay hidden through the dialog and
    // the messages, and return after the buttons are enabled again.
    const ToolWindowsHidden toolsHidden;
    const std::optional<QString> chosen = underModalScope([this] { return chooseImportPath(); });
    if (!chosen)
        return;
    const QString path = *chosen;
    setButtonsEnabled(false);
    // The guard needs a name: an unnamed one would be destroyed at once and enable the buttons
    // before the import has run.
    const auto enableAgain = qScopeGuard([this] { setButtonsEnabled(true); });
    // The suffix has to match in case too. A file that ends in anything else, even the same
    // letters in another case, is read as a workbook.
    if (!path.endsWith(QLatin1String(kRosterFileSuffix), Qt::CaseSensitive)) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        onImportExcel(path);
        return;
    }
    importRosterFile(path);
}

// Reads the whole file into a separate room first and touches the table only when that succeeded,
// so a broken file leaves the user's rows in place.
void KtClassSetting::importRosterFile(const QString& path)
{
    // Text mode turns CR LF into LF while reading.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(lcVoting) << "Could not open the roster file" << path << file.errorString();
        showMessage(QLatin1String(kRosterOpenFailed));
        return;
    }
    // Set after the file is open, so the return above has no cursor to restore. Each way out below
    // restores it before its message appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString text = rosterTextFromBytes(file.readAll());
    file.close();
    QString error;
    KtClassRoom* read = classRoomFromXml(text, &error);
    // classRoomFromXml returns a room even after a fault, with whatever it had read. This frees it
    // and its students on both ways out.
    const auto dropRead = qScopeGuard([read] { deleteClassRoom(read); });
    if (!error.isEmpty()) {
        qCWarning(lcVoting) << "The roster file" << path << "is broken:" << error;
        QApplication::restoreOverrideCursor();
        showMessage(tr("The roster file '%1' could not be read: %2. The table was left as it was.")
                        .arg(QFileInfo(path).fileName(), error));
        return;
    }
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pClassName->setText(read->ClassName());
    // The rows are text copies, so the table does not depend on the room that is deleted at the
    // end.
    for (const KtStudent* student : read->LstStudents())
        appendStudent(*student);
    m_pTableView->setCurrentIndex(m_pModel->index(0, 0));
    // IDs are sorted as text: "009" comes before "010", but without the zeros "10" would come
    // before "9".
    m_pTableView->sortByColumn(IdColumn, Qt::AscendingOrder);
    QApplication::restoreOverrideCursor();
    showMessage(tr("Import Successful"));
}

void KtClassSetting::on_btnExport_clicked()
{
    // Checked before the tool windows are hidden, so an empty table causes no flicker of windows
    // and opens no dialog.
    if (m_pModel->rowCount() == 0) {
        showMessage(tr("No Record"));
        return;
    }
    const ToolWindowsHidden toolsHidden;
    const std::optional<ExportChoice> chosen = underModalScope([this] { return chooseExportPath(); });
    if (!chosen)
        return;
    setButtonsEnabled(false);
    const auto enableAgain = qScopeGuard([this] { setButtonsEnabled(true); });
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The filter picked in the dialog decides the format, not the suffix of the name typed.
    const bool rosterFile = chosen->nameFilter == QLatin1String(kRosterExportFileFilter);
    const Status written = rosterFile ? exportRosterFile(chosen->path) : onExportExcel(chosen->path);
    // Restored before the result is looked at, so neither message is shown under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!written) {
        qCWarning(lcVoting) << "The roster was not exported:" << written.error();
        showMessage(written.error());
        return;
    }
    showMessage(tr("Export Successful"));
}

Status KtClassSetting::exportRosterFile(const QString& path)
{
    // Written beside the old file, which is replaced only once the new one is complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCWarning(lcVoting) << "Could not open the roster file" << path << file.errorString();
        return Status::fail(QLatin1String(kRosterOpenFailed));
    }
    KtClassRoom room;
    room.setClassName(m_pClassName->text());
    QList<KtStudent*> students;
    // The room never deletes its students, so they are freed here on each return. The list is
    // captured by reference because it is filled later.
    const auto dropStudents = qScopeGuard([&students] { qDeleteAll(students); });
    int groups = 0;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        students.append(studentFromRow(row));
        // The group count is the highest group number: groups 1, 3 and 2 give 3, even if a number
        // in between has no student.
        groups = std::max(groups, students.last()->GroupNo());
    }
    room.setGroups(groups);
    // Set after the loop, because the room keeps its own copy of the list and would not see
    // students added later.
    room.setLstStudents(students);
    const QByteArray bytes = classRoomToXml(room).toUtf8();
    // The commit is tried only when all bytes were accepted, so a short write never replaces the
    // old file.
    if (file.write(bytes) != bytes.size() || !Platform::commitWhole(file)) {
        // The reason is copied before cancelWriting, so that giving up the file cannot change it.
        const QString why = file.errorString();
        file.cancelWriting();
        return Status::fail(tr("The roster could not be written to '%1': %2. Nothing was changed.")
                                .arg(QFileInfo(path).fileName(), why));
    }
    return Status::ok();
}
