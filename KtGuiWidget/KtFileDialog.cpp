#include "KtFileDialog.h"

#include "KtDialogFolder.h"
#include "KtDialogTitleRow.h"
#include "KtGuiWidgetConstants.h"
#include "KtGuiWidgetLog.h"
#include "KtMeasuredScreen.h"
#include "KtSubClassLineEditHelper.h"

#include "platform/ProgramStarter.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QTimer>

namespace {
constexpr int kDialogCloseIconSize = 14;
} // namespace

struct KtFileDialog::Private
{
    std::unique_ptr<KtSubClassLineEditHelper> editHelper;
    // Destroying it kills a keyboard button that still runs.
    std::unique_ptr<Platform::IChildProgram> keyboard;
};

KtFileDialog::KtFileDialog(QWidget* parent, const QString& caption, const QString& directory, const QString& filter)
    : KtFramedStandardDialog<QFileDialog>(parent, caption, KtDialogFolder::startOr(directory), filter)
    , d(std::make_unique<Private>())
{
    connect(this, &QFileDialog::filesSelected, this, [](const QStringList& files) {
        if (!files.isEmpty())
            KtDialogFolder::remember(files.first());
    });
    // The widget-based dialog builds its grid once it knows it will not be the native one.
    setOptions(QFileDialog::DontUseNativeDialog);
    QHBoxLayout* titleRow = getTitleBarLayout(windowTitle());
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        KtDialogTitleRow::insertAtTop(grid, titleRow);
        grid->setContentsMargins(15, 5, 15, 10);
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
        setOptions(QFileDialog::DontUseNativeDialog);
    } else {
        KtDialogTitleRow::discard(titleRow);
    }
    subclassButtons(this);
    d->editHelper = std::make_unique<KtSubClassLineEditHelper>(this);
    d->editHelper->subclass();
    QTimer::singleShot(kKeypadLauncherDelayMs, this, &KtFileDialog::onScreenKeyboardDelay);
}

KtFileDialog::~KtFileDialog() = default;

QString KtFileDialog::chosenSavePath(const QFileDialog& dialog)
{
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return QString();
    const QString path = files.first();
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch first = pattern.match(dialog.selectedNameFilter());
    return first.hasMatch() ? path + QLatin1Char('.') + first.captured(1) : path;
}

QHBoxLayout* KtFileDialog::getTitleBarLayout(const QString& title)
{
    using KtScaleRule::scaled;
    // Qt::Dialog keeps it a window of its own: the frameless flag alone would make a dialog with a
    // parent a child widget of that parent, which a modal run never paints.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    const KtScaleRule::Factors f = KtMeasuredScreen::factors(KtScreenGroup::FileDialog);
    const QSize iconSize(scaled(kDialogCloseIconSize, f.width), scaled(kDialogCloseIconSize, f.height));
    return KtDialogTitleRow::build(
        this, title, KtDialogTitleRow::standardDialogLook(QStringLiteral(":/resources/images/close.svg"), iconSize));
}

void KtFileDialog::subClassButtons()
{
    subclassButtons(this);
}

void KtFileDialog::onScreenKeyboardDelay()
{
    if (d->keyboard && d->keyboard->isRunning())
        return;
    auto started = Platform::programStarter().startChild(QString::fromLatin1(kKeypadLauncherProgram));
    if (!started) {
        // The dialog works without the button; the user is not bothered with it.
        qCDebug(lcKtGuiWidget) << started.error();
        return;
    }
    d->keyboard = std::move(started).value();
}

void KtFileDialog::closeEvent(QCloseEvent* event)
{
    if (d->keyboard)
        d->keyboard->terminate();
    QFileDialog::closeEvent(event);
}
