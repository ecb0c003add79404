#pragma once
// The About box: one version line ("Sprel Pro V2.1", the build suffix and the "version" of
// Lang/Config.ini as they were at start-up) and an OK button. The main menu creates one without
// parent and runs it modally. GUI thread only.

#include "widget/KtDialog.h"

class IApplication;
class KtLabel;

class KtContactDialog : public KtDialog
{
    Q_OBJECT

public:
    KtContactDialog(IApplication* app, const QString& title, QWidget* parent = nullptr);
    ~KtContactDialog() override;

    QString versionLine() const;
    // The OK button's point size: 12 by the single factor on screens above the design size, 12
    // otherwise, then by 96 / the desktop's DPI, truncated.
    static int okFontPointSize();

private:
    IApplication* m_pApp;
    KtLabel* m_pVersionLabel;
};
