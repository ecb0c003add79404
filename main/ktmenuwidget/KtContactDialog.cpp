/*
 * Builds the whole About dialog in its constructor. The version text is put together once there
 * and kept only in the label, from which versionLine() reads it back. okFontPointSize() is static
 * and is worked out when the OK button is made, so the size can be checked without a dialog.
 */
#include "ktmenuwidget/KtContactDialog.h"

#include "core/IApplication.h"
#include "core/SettingsFiles.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtHBoxLayout.h"
#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtSToolButton.h"
#include "KtGuiWidget/KtVBoxLayout.h"

#include <QVBoxLayout>

namespace {

// The About box names release 2.1, while the program's own name says 2.0.
constexpr char kProductTitle[] = "Sprel Pro V2.1";

} // namespace

KtContactDialog::KtContactDialog(IApplication* app, const QString& title, QWidget* parent)
    : KtDialog(title, parent)
    , m_pApp(app)
{
    resize4K(400, 226);
    setTitleHeight(30);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    // The parts are joined without separators, and a null application adds an empty string. With
    // "0415" as the language version the line is "Sprel Pro V2.1", the application's version, then
    // "0415".
    const QString version = QLatin1String(kProductTitle) + (m_pApp ? m_pApp->getVersion() : QString())
                            + SettingsFiles::langConfigVersion();
    m_pVersionLabel = new KtLabel;
    m_pVersionLabel->setText(version);
    m_pVersionLabel->setFont(KtFont(QStringLiteral("Arial"), 10, 50, false));

    auto* ok = new KtSToolButton;
    ok->setTextName(tr("OK"));
    ok->set4KFixedSize(91, 34);
    ok->setBlackBackGround(true);
    QFont okFont(QStringLiteral("Arial"));
    okFont.setWeight(75);
    okFont.setItalic(false);
    okFont.setPointSize(okFontPointSize());
    ok->set4KFont(okFont);
    // Closing the dialog also ends the exec() that KtMenuWidget::runModal() waits in.
    connect(ok, &QAbstractButton::clicked, this, &QWidget::close);

    auto* buttons = new KtHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->add4KSpacing(15);

    auto* body = new KtVBoxLayout;
    body->set4KContentsMargins(20, 0, 0, 0);
    body->addStretch(0);
    body->addWidget(m_pVersionLabel);
    body->addStretch(0);
    body->addLayout(buttons);
    body->add4KSpacing(8);

    // Giving the layout the dialog as parent makes the label and the button its children, so they
    // are deleted with it.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(getTitleLayout());
    outer->addLayout(body);
}

KtContactDialog::~KtContactDialog() = default;

QString KtContactDialog::versionLine() const
{
    return m_pVersionLabel->text();
}

int KtContactDialog::okFontPointSize()
{
    return dialogButtonPointSize();
}
