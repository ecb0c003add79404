/*
 * Shows a row of three colour swatches and writes a recoloured copy of an SVG pencil to disk. A
 * click on a swatch only reports its colour through onPenColorSignal; the mark and the remembered
 * colour change when setCurrentColor is called, so a receiver that accepts the colour has to call
 * it. Writing the pencil uses neither of them: getPencilXmlData works from its two arguments
 * alone. Its target has one fixed name, so each successful call replaces the picture of the call
 * before.
 */
#include "deskmode_two/KtPenSecondWidget.h"

#include "deskmode_two/KtColorButton.h"
#include "pen/InkLog.h"

#include "platform/Folders.h"
#include "platform/WholeFile.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QHBoxLayout>
#include <QSaveFile>
#include <QTextStream>

namespace {

constexpr int kSwatchSide = 47;
constexpr int kPenMargin = 5;
const char kPencilFile[] = "PencilSvg.svg";

// The folder of the recoloured pencil: this user's own, closed to everyone else, so that no other
// user can put a file or a link where the picture is written.
QString pencilFolder()
{
    const QString folder = Platform::cacheLocation() + QStringLiteral("/Cache/Desktop");
    if (!QDir().mkpath(folder))
        return QString();
    // Set on every call, so a folder that already existed with wider rights is narrowed too. A
    // folder needs the execute right to be entered.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

// A QDomElement is a handle to shared data, so the document changes although the element is passed
// by value. A group without the expected child arrives here as a null element and is left alone.
void recolour(QDomElement element, const QColor& colour)
{
    if (!element.isNull())
        element.setAttribute(QStringLiteral("fill"), colour.name());
}

} // namespace

KtPenSecondWidget::KtPenSecondWidget(const QString& title, QWidget* parent)
    : KtDeskModeWidgetBase(title, parent)
{
    buildSwatches();
}

KtPenSecondWidget::KtPenSecondWidget(QWidget* parent)
    : KtPenSecondWidget(QString(), parent)
{
}

void KtPenSecondWidget::buildSwatches()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPenMargin, kPenMargin, kPenMargin, kPenMargin);
    for (const QColor& colour : {QColor(Qt::black), QColor(Qt::red), QColor(Qt::yellow)}) {
        // Created without a parent; addWidget hands the button to this widget, which then deletes
        // it.
        auto* button = new KtColorButton(colour, nullptr);
        button->setIconSize(QSize(kSwatchSide, kSwatchSide));
        connect(button, &KtColorButton::clicked, this, &KtPenSecondWidget::onButtonClick_slot);
        m_buttons.append(button);
        row->addWidget(button);
    }
    adjustSize();
    setCurrentColor(Qt::black);
}

void KtPenSecondWidget::setShown(bool shown)
{
    setVisible(shown);
}

void KtPenSecondWidget::setCurrentColor(const QColor& colour)
{
    // A colour that no swatch has, such as blue, clears all the marks and is still remembered as
    // the current one.
    for (KtColorButton* button : qAsConst(m_buttons))
        button->setSelected(button->color() == colour);
    m_current = colour;
}

void KtPenSecondWidget::onButtonClick_slot()
{
    // sender() is set only while a signal is being delivered; a direct call emits nothing.
    if (auto* button = qobject_cast<KtColorButton*>(sender()))
        emit onPenColorSignal(button->color());
}

QString KtPenSecondWidget::getPencilXmlData(QString path, QColor colour)
{
    QDomDocument document;
    if (QFile::exists(path)) {
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
            qCDebug(lcInk) << "open file" << path << "failed, error:" << source.errorString();
        } else {
            QString message;
            int line = 0;
            int column = 0;
            if (!document.setContent(&source, false, &message, &line, &column))
                qCDebug(lcInk) << "parse file failed at line" << line << ",column" << column << "," << message;
        }
    }
    // The pencil is the last group: its body group starts with the body polygon, its tip group
    // holds the shadow's group and then the tip's.
    for (QDomNode node = document.documentElement().lastChildElement().firstChild(); !node.isNull();
         node = node.nextSibling()) {
        if (node.nodeName() != QLatin1String("g"))
            continue;
        // firstChild counts comments as well, so a comment placed first in a group leaves that
        // group in its old colour.
        const QDomNode first = node.firstChild();
        if (first.nodeName() == QLatin1String("polygon"))
            recolour(first.toElement(), colour);
        else if (first.nodeName() == QLatin1String("g"))
            recolour(first.nextSibling().firstChildElement(), colour);
    }
    const QString folder = pencilFolder();
    if (folder.isEmpty())
        return QString();
    const QString result = folder + QLatin1Char('/') + QLatin1String(kPencilFile);
    // Written beside and renamed over the old one: a link planted at the name is replaced, not
    // followed.
    QSaveFile file(result);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    document.save(stream, 4, QDomNode::EncodingFromTextStream);
    // The stream keeps text in its own buffer; without the flush the end of the picture could be
    // missing from the file at the commit.
    stream.flush();
    if (!Platform::commitWhole(file))
        return QString();
    return result;
}
